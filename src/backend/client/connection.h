#pragma once

// The player's connection to the game server. It owns the session: it reopens the one whose
// tokens the device kept (after checking it with the server), or signs in afresh through its
// ordered authenticators; links the other sign-in methods after each open or login; refreshes or
// re-creates a session the server rejects (one restore at a time, shared by every caller);
// writes the tokens through its data whenever the session changes; and, while its owner wants
// the connection kept, reconnects by itself with growing delays. Backend requests run through
// ExecuteAsync, which waits for Open, retries once after a rejected token and closes the
// connection when the server cannot be reached.
//
// Main thread only. Every operation runs with a cancellation source of its own, which a newer
// operation or a move to Closed cancels, so an overtaken operation changes no status. Its
// background work (operations, linking, restores, the reconnect cycle) holds the connection, so
// none of it outlives the connection's memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "backend/client/i_nakama_authenticator.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"

namespace Halden::Threading {
class EngineCancellationTokenSource;
}

namespace Loomwork::Nakama {

enum class ConnectionStatus : std::int32_t {
    Opening = 0,
    LoggingIn = 1,
    Open = 2,
    Closing = 3,
    LoggingOut = 4,
    Closed = 5,
};

RUNTIME_TYPE_NAME(ConnectionStatus, "Loomwork.Nakama.ConnectionStatus")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ConnectionStatus);

// How the connection comes back by itself; the values of the client's start-up modes.
enum class ReconnectingMode : std::int32_t {
    None = 0,
    Open = 1,
    Login = 2,
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Authenticators = std::vector<std::shared_ptr<INakamaAuthenticator>>;
    using ClientAction =
        std::function<Runtime::Task<>(ClientPtr, SessionPtr, Runtime::CancellationToken)>;
    using UnauthorizedAction =
        std::function<Runtime::Task<>(ClientPtr, Runtime::CancellationToken)>;
    using SocketPtr = ::Nakama::SocketPtr;
    using SocketAction =
        std::function<Runtime::Task<>(SocketPtr, SessionPtr, Runtime::CancellationToken)>;

    // Without data the tokens live in memory only (ConnectionDataStub).
    [[nodiscard]] static std::shared_ptr<Connection>
    Create(ClientPtr client, Authenticators authenticators, DataPtr data, LoggerPtr logger);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Raised after each change. A subscriber that throws is reported on the console; the
    // subscribers after it miss this change, which goes on all the same.
    Runtime::Event<ConnectionStatus> StatusChanged;

    ConnectionStatus Status() const { return _status; }

    ReconnectingMode Mode() const { return _reconnectingMode; }

    // The current operation's token; the global token when there is none.
    Runtime::CancellationToken ConnectionCancellationToken() const;

    bool HasSessionData() const;

    bool HasSession() const { return _session != nullptr; }

    const SessionPtr& Session() const { return _session; }

    bool KeepConnected() const { return _keepConnected; }

    void SetKeepConnected(bool keepConnected);

    bool IsReconnectingRequired() const {
        return _keepConnected && _reconnectingMode != ReconnectingMode::None;
    }

    // Each gives the running operation's task, a completed task or starts the operation, by the
    // status; each raises the cancellation error at once while the current operation's source is
    // cancelled.
    [[nodiscard]] Runtime::Task<> OpenAsync();
    [[nodiscard]] Runtime::Task<> LoginAsync();
    // Sets the reconnecting mode to reopen (`shouldReopen`) or to none first, whatever follows.
    [[nodiscard]] Runtime::Task<> CloseAsync(bool shouldReopen = false);
    [[nodiscard]] Runtime::Task<> LogoutAsync();

    // Runs `action` once the connection is Open, with the session and a token that the
    // connection's close or a newer operation cancels (linked to `token`); reruns it once after
    // a rejected token and a restore; closes the connection (to reopen) when the server cannot
    // be reached. Fails at once with "Connection has invalid state ({0})." while closing or
    // closed.
    [[nodiscard]] Runtime::Task<> ExecuteAsync(ClientAction action,
                                               Runtime::CancellationToken token = {});

    template <class T>
    [[nodiscard]] Runtime::Task<T> ExecuteAsync(
        std::function<Runtime::Task<T>(ClientPtr, SessionPtr, Runtime::CancellationToken)> action,
        Runtime::CancellationToken token = {}) {
        auto result = std::make_shared<std::optional<T>>();
        // Built apart from the co_await: this compiler mishandles temporaries inside one.
        ClientAction storing = [action = std::move(action),
                                result](ClientPtr client, SessionPtr session,
                                        Runtime::CancellationToken callToken) {
            return Store(action(std::move(client), std::move(session), callToken), result);
        };
        co_await ExecuteForValueAsync(std::move(storing), token);
        co_return std::move(**result);
    }

    // The run of the forms that give a value: the token is checked before each run as well.
    // `storing` keeps the value where its caller reads it.
    [[nodiscard]] Runtime::Task<> ExecuteForValueAsync(ClientAction storing,
                                                       Runtime::CancellationToken token = {}) {
        return ExecuteCoreAsync(std::move(storing), true, token);
    }

    // As ExecuteAsync, with the connection's realtime socket in place of the client: made from
    // the client on the first such request, shared until the connection's close or logout drops
    // it. The connection never connects it; the action does when it needs to.
    [[nodiscard]] Runtime::Task<> ExecuteSocketAsync(SocketAction action,
                                                     Runtime::CancellationToken token = {});

    template <class T>
    [[nodiscard]] Runtime::Task<T> ExecuteSocketAsync(
        std::function<Runtime::Task<T>(SocketPtr, SessionPtr, Runtime::CancellationToken)> action,
        Runtime::CancellationToken token = {}) {
        auto result = std::make_shared<std::optional<T>>();
        SocketAction storing = [action = std::move(action),
                                result](SocketPtr socket, SessionPtr session,
                                        Runtime::CancellationToken callToken) {
            return Store(action(std::move(socket), std::move(session), callToken), result);
        };
        co_await ExecuteOnSocketAsync(std::move(storing), true, token);
        co_return std::move(**result);
    }

    // The realtime socket, none before the first socket request.
    const SocketPtr& GetSocket() const { return _socket; }

    // At once, with the client and `token` (the global token when none): no wait, no retry.
    [[nodiscard]] Runtime::Task<> ExecuteUnauthorizedAsync(UnauthorizedAction action,
                                                           Runtime::CancellationToken token = {});

    template <class T>
    [[nodiscard]] Runtime::Task<T> ExecuteUnauthorizedAsync(
        std::function<Runtime::Task<T>(ClientPtr, Runtime::CancellationToken)> action,
        Runtime::CancellationToken token = {}) {
        return action(_client, token.CanBeCanceled() ? token : GlobalToken());
    }

    // One restore at a time: refresh, else re-authenticate, else "Session lost."; a failed
    // restore closes the connection (to reopen, unless the user is gone or banned).
    [[nodiscard]] Runtime::Task<SessionPtr> RestoreSessionAsync(SessionPtr session,
                                                                Runtime::CancellationToken token);

    // The waits of the reconnect cycle in milliseconds: 100, 1000, 2500, then 5000 doubled up
    // to 320000, then 600000.
    static int GetDelayTime(int attempt);

    static bool IsAuthTokenInvalidException(const std::exception_ptr& error);
    static bool IsRefreshTokenInvalidException(const std::exception_ptr& error);
    static bool IsUserNotFoundException(const std::exception_ptr& error);
    static bool IsUserBannedException(const std::exception_ptr& error);
    static bool IsConnectionRefusedException(const std::exception_ptr& error);

private:
    using Body = Runtime::Task<> (Connection::*)(Runtime::CancellationToken);

    Connection(ClientPtr client, Authenticators authenticators, DataPtr data, LoggerPtr logger);

    template <class T>
    static Runtime::Task<> Store(Runtime::Task<T> task, std::shared_ptr<std::optional<T>> result) {
        *result = co_await task;
    }

    static Runtime::CancellationToken GlobalToken();

    Runtime::Task<> StartOperation(ConnectionStatus status, Body body);
    Runtime::Task<> OpenBody(Runtime::CancellationToken token);
    Runtime::Task<> LoginBody(Runtime::CancellationToken token);
    Runtime::Task<> CloseBody(Runtime::CancellationToken token);
    Runtime::Task<> LogoutBody(Runtime::CancellationToken token);

    void SetStatus(ConnectionStatus status);
    bool TrySetStatus(ConnectionStatus before, ConnectionStatus after,
                      bool cancelOperation = false);
    void CallStatusChanged(ConnectionStatus status);
    void CancelTokenSourceAndRemove();

    SessionPtr LoadSessionData() const;
    void SetSession(SessionPtr session);

    Runtime::Task<SessionPtr> ValidateSessionAsync(SessionPtr session,
                                                   Runtime::CancellationToken token);
    Runtime::Task<std::optional<::Nakama::ApiAccount>>
    GetAccountAsync(SessionPtr session, Runtime::CancellationToken token);
    Runtime::Task<bool> IsAppropriateAccountAsync(::Nakama::ApiAccount account,
                                                  Runtime::CancellationToken token);
    Runtime::Task<SessionPtr> RefreshTokenAsync(SessionPtr session,
                                                Runtime::CancellationToken token);
    Runtime::Task<SessionPtr> AuthenticateAsync(Runtime::CancellationToken token);
    Runtime::Task<SessionPtr> ReAuthenticateAsync(Runtime::CancellationToken token);
    Runtime::Task<SessionPtr> RestoreBody(SessionPtr session, Runtime::CancellationToken token);
    Runtime::Task<> TryLinkAccountsAsync(SessionPtr session, bool save,
                                         Runtime::CancellationToken token);
    void TryLinkAccountsInBackground(SessionPtr session, Runtime::CancellationToken token);

    void StartReconnectingIfRequired();
    void StartReconnecting(ReconnectingMode mode);
    void StopReconnecting();
    Runtime::Task<> ReconnectingCycleAsync(ReconnectingMode mode,
                                           Runtime::CancellationToken stopped);

    // The four forms of ExecuteAsync; `checkBeforeEachRun` for the forms that give a value.
    Runtime::Task<> ExecuteCoreAsync(ClientAction action, bool checkBeforeEachRun,
                                     Runtime::CancellationToken token);
    Runtime::Task<> ExecuteOnSocketAsync(SocketAction action, bool checkBeforeEachRun,
                                         Runtime::CancellationToken token);
    const SocketPtr& Socket();
    // Closes the socket and forgets it.
    void DropSocket();
    Runtime::Task<std::pair<SessionPtr, Runtime::CancellationToken>>
    WaitForConnectionOpenAsync(Runtime::CancellationToken callerToken);
    Runtime::Task<> ExecuteWithRetryAsync(SessionPtr session, ClientAction action,
                                          Runtime::CancellationToken connectionToken,
                                          Runtime::CancellationToken callToken,
                                          bool checkBeforeEachRun);

    ConnectionStatus _status = ConnectionStatus::Closed;
    Runtime::Task<> _connectionTask;
    // Which operation started last, so that a body that ended inside its own start leaves a
    // newer operation's task in place.
    std::uint64_t _operationNumber = 0;
    Runtime::Task<> _reconnectingTask;
    Runtime::Task<SessionPtr> _restoreSessionTask;
    std::unique_ptr<Halden::Threading::EngineCancellationTokenSource> _cancellationTokenSource;
    std::unique_ptr<Halden::Threading::EngineCancellationTokenSource>
        _reconnectingCancellationTokenSource;
    bool _keepConnected = false;
    ReconnectingMode _reconnectingMode = ReconnectingMode::None;
    SessionPtr _session;
    ClientPtr _client;
    SocketPtr _socket;
    DataPtr _data;
    Authenticators _authenticators;
    LoggerPtr _logger;
};

}  // namespace Loomwork::Nakama
