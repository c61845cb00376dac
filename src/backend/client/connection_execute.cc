// Backend requests over the connection: the wait for Open and the one retry after a rejected
// token.

#include <string>
#include <utility>

#include "backend/client/connection.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"

namespace Loomwork::Nakama {

// Polls the status with one yield between looks instead of subscribing to it. Opening and
// LoggingIn keep the call waiting, Open ends the wait, and the other statuses fail it. The
// cancellation checks come first, so a cancelled caller sees the cancellation even if the status
// is already Open.
Runtime::Task<std::pair<SessionPtr, Runtime::CancellationToken>>
Connection::WaitForConnectionOpenAsync(Runtime::CancellationToken callerToken) {
    // Taken once: a call that waits while the connection opens holds the open's token, so the
    // open's failure ends the call as cancelled.
    const Runtime::CancellationToken connectionToken = ConnectionCancellationToken();
    for (;;) {
        if (callerToken.CanBeCanceled()) {
            callerToken.ThrowIfCancellationRequested();
        }
        if (connectionToken.CanBeCanceled()) {
            connectionToken.ThrowIfCancellationRequested();
        }
        switch (_status) {
        case ConnectionStatus::Opening:
        case ConnectionStatus::LoggingIn:
            co_await Runtime::Yield();
            break;
        case ConnectionStatus::Open:
            co_return std::pair{_session, ConnectionCancellationToken()};
        default:
            throw Runtime::InvalidOperationException("Connection has invalid state ("
                                                     + Runtime::EnumName(_status) + ").");
        }
    }
}

Runtime::Task<> Connection::ExecuteAsync(ClientAction action, Runtime::CancellationToken token) {
    return ExecuteCoreAsync(std::move(action), false, token);
}

Runtime::Task<> Connection::ExecuteCoreAsync(ClientAction action, bool checkBeforeEachRun,
                                             Runtime::CancellationToken token) {
    // Keeps the connection alive across the awaits below, which use its members through this.
    const auto self = shared_from_this();
    const auto [session, connectionToken] = co_await WaitForConnectionOpenAsync(token);
    if (token.CanBeCanceled()) {
        // The linked source stays in this frame until the run ends, because the action's token
        // depends on it. connectionToken is passed beside it so that the restore and the close
        // answer to the connection alone and not to one caller's cancellation.
        Runtime::CancellationTokenSource linked =
            Runtime::CancellationTokenSource::CreateLinkedTokenSource(connectionToken, token);
        co_await ExecuteWithRetryAsync(session, std::move(action), connectionToken, linked.Token(),
                                       checkBeforeEachRun);
    } else {
        co_await ExecuteWithRetryAsync(session, std::move(action), connectionToken, connectionToken,
                                       checkBeforeEachRun);
    }
}

// Runs the action at most twice. The first pass leaves attemptsLeft at 1, so a rejected token
// leads to a restore and a rerun; the second leaves it at 0, so the same rejection goes to the
// caller.
Runtime::Task<> Connection::ExecuteWithRetryAsync(SessionPtr session, ClientAction action,
                                                  Runtime::CancellationToken connectionToken,
                                                  Runtime::CancellationToken callToken,
                                                  bool checkBeforeEachRun) {
    for (int attemptsLeft = 2;;) {
        --attemptsLeft;
        if (checkBeforeEachRun) {
            callToken.ThrowIfCancellationRequested();
        }
        // The failure is carried out of the handler because C++ allows no co_await inside a catch
        // block, and both recoveries below must await.
        std::exception_ptr failure;
        try {
            co_await action(_client, session, callToken);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        if (attemptsLeft > 0 && IsAuthTokenInvalidException(failure)) {
            LogWarning(_logger, "Session token invalid.");
            connectionToken.ThrowIfCancellationRequested();
            session = co_await RestoreSessionAsync(session, connectionToken);
        } else if (IsConnectionRefusedException(failure)) {
            LogWarning(_logger, "Connection closed.");
            // A connection that was closed or overtaken while the action ran ends the call as
            // cancelled here, so a late failure cannot close the newer operation.
            connectionToken.ThrowIfCancellationRequested();
            co_await CloseAsync(true);
            std::rethrow_exception(failure);
        } else {
            std::rethrow_exception(failure);
        }
        // Forms that check before each run do so at the top of the loop; the others check here,
        // between the restore and the rerun.
        if (!checkBeforeEachRun) {
            callToken.ThrowIfCancellationRequested();
        }
    }
}

Runtime::Task<> Connection::ExecuteSocketAsync(SocketAction action,
                                               Runtime::CancellationToken token) {
    return ExecuteOnSocketAsync(std::move(action), false, token);
}

Runtime::Task<> Connection::ExecuteOnSocketAsync(SocketAction action, bool checkBeforeEachRun,
                                                 Runtime::CancellationToken token) {
    // The run holds the connection (ExecuteCoreAsync), so the action may reach it.
    ClientAction onSocket = [this,
                             action = std::move(action)](ClientPtr, SessionPtr session,
                                                         Runtime::CancellationToken callToken) {
        // The socket is looked up at each run, not when the request is made, so one dropped while
        // the request waited is replaced by a new one.
        return action(Socket(), std::move(session), callToken);
    };
    return ExecuteCoreAsync(std::move(onSocket), checkBeforeEachRun, token);
}

const Connection::SocketPtr& Connection::Socket() {
    if (!_socket) {
        _socket = _client->NewSocket();
    }
    return _socket;
}

void Connection::DropSocket() {
    if (_socket) {
        // The member is cleared before Close runs, so code reached from Close finds no socket
        // here.
        std::exchange(_socket, nullptr)->Close();
    }
}

Runtime::Task<> Connection::ExecuteUnauthorizedAsync(UnauthorizedAction action,
                                                     Runtime::CancellationToken token) {
    // This is no coroutine: an exception the action throws before it returns its task reaches the
    // caller directly.
    return action(_client, token.CanBeCanceled() ? token : GlobalToken());
}

}  // namespace Loomwork::Nakama
