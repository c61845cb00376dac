/*
 * Drives a game-server session through its statuses, one operation at a time. Open, login, close
 * and logout go through `StartOperation` unless the current status already answers them; it sets
 * the new status, cancels the operation before it and runs a body, which moves the status on when
 * it ends. Sessions come from the stored tokens or from the authenticators, tried in list order,
 * and `SetSession` writes them back. A status change also decides on reconnecting: on Closed, a
 * cycle may call open or login again with growing delays. `_reconnectingMode` joins the two sides,
 * written by the operations and read when a cycle starts.
 */
#include "backend/client/connection.h"

#include <string>

#include "backend/client/connection_data.h"
#include "backend/client/nakama_service_utils.h"
#include "backend/results/nakama_errors_handler.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/engine/application.h"
#include "platform/gameserver/api_response_exception.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

RUNTIME_ENUM_MEMBERS(ConnectionStatus, Opening, LoggingIn, Open, Closing, LoggingOut, Closed)

namespace {

using Halden::Threading::EngineCancellationTokenSource;
using Sunmeadow::Nakama::NakamaErrorsHandler;

// "No session to open.": nothing to reopen, so a reconnect cycle that meets it ends.
class NoSessionToOpenException final : public Runtime::InvalidOperationException {
public:
    NoSessionToOpenException() : Runtime::InvalidOperationException("No session to open.") {}
};

// `holder` keeps the exception found in the chain alive, and the returned pointer leads into that
// exception, so it must not be used once `holder` is gone. Null means the chain has no API error.
const ::Nakama::ApiResponseException* FindApiError(const std::exception_ptr& error,
                                                   std::exception_ptr& holder) {
    holder = NakamaErrorsHandler::FindInnerException<::Nakama::ApiResponseException>(error);
    if (!holder) {
        return nullptr;
    }
    try {
        std::rethrow_exception(holder);
    } catch (const ::Nakama::ApiResponseException& api) {
        return &api;
    }
}

// Whether the API error in the chain passes `test`; false without one.
template <class Test>
bool ApiErrorIs(const std::exception_ptr& error, Test test) {
    std::exception_ptr holder;
    const ::Nakama::ApiResponseException* api = FindApiError(error, holder);
    return api != nullptr && test(*api);
}

// `text` brings the opening parenthesis and the label, as in "Login successful. (User ID = "; the
// id and the closing parenthesis are added here. `session` must not be null.
std::string UserIdLine(const char* text, const SessionPtr& session) {
    return std::string(text) + session->UserId() + ")";
}

}  // namespace

// The operation bodies call `shared_from_this()`, so a connection has to be owned by a
// `shared_ptr` from the start. Null data is replaced by a stub, because the code below uses
// `_data` without testing it.
std::shared_ptr<Connection> Connection::Create(ClientPtr client, Authenticators authenticators,
                                               DataPtr data, LoggerPtr logger) {
    return std::shared_ptr<Connection>(new Connection(
        std::move(client), std::move(authenticators),
        data ? std::move(data) : std::make_shared<ConnectionDataStub>(), std::move(logger)));
}

Connection::Connection(ClientPtr client, Authenticators authenticators, DataPtr data,
                       LoggerPtr logger)
    : _client(std::move(client))
    , _data(std::move(data))
    , _authenticators(std::move(authenticators))
    , _logger(std::move(logger)) {}

Connection::~Connection() = default;

Runtime::CancellationToken Connection::GlobalToken() {
    return EngineCancellationTokenSource::GlobalToken();
}

Runtime::CancellationToken Connection::ConnectionCancellationToken() const {
    // Without an operation's source, as after a close, callers get the global token and not a
    // cancelled one.
    return _cancellationTokenSource ? _cancellationTokenSource->Token() : GlobalToken();
}

bool Connection::HasSessionData() const {
    const std::optional<std::string>& token = _data->AuthToken();
    // An empty stored token counts as none, the same as an absent one.
    return token && !token->empty();
}

// --- Status ---

void Connection::CallStatusChanged(ConnectionStatus status) {
    // A subscriber that throws is logged and goes no further; otherwise it would skip the
    // reconnect decision below and fail the operation that changed the status.
    try {
        StatusChanged.Raise(status);
    } catch (...) {
        Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
    }
    StartReconnectingIfRequired();
}

void Connection::SetStatus(ConnectionStatus status) {
    if (_status != status) {
        _status = status;
        CallStatusChanged(status);
    }
}

bool Connection::TrySetStatus(ConnectionStatus before, ConnectionStatus after,
                              bool cancelOperation) {
    // A body that was replaced while suspended must not overwrite its successor's status. When a
    // login starts during an open, the status is LoggingIn, so the open's later step from Opening
    // to Open or Closed does nothing and returns false.
    if (_status != before) {
        return false;
    }
    _status = after;
    // Done before subscribers are told: background work under the old token is asked to stop, and
    // a subscriber that starts a new operation does not meet a cancelled source in the field.
    if (cancelOperation) {
        CancelTokenSourceAndRemove();
    }
    CallStatusChanged(_status);
    return true;
}

void Connection::CancelTokenSourceAndRemove() {
    // Moved out of the field before the cancel, so that anything the cancel runs finds no source
    // here. `StartOperation` would throw on a cancelled one.
    if (auto source = std::move(_cancellationTokenSource)) {
        source->Cancel();
    }
}

// --- Starting operations ---

Runtime::Task<> Connection::StartOperation(ConnectionStatus status, Body body) {
    // The places here that cancel this source take it out of the field first, so one found
    // cancelled was cancelled from elsewhere. The exception goes straight to the caller, not into
    // a task, and the status stays as it was.
    if (_cancellationTokenSource && _cancellationTokenSource->IsCancellationRequested()) {
        throw Runtime::OperationCanceledException();
    }
    // Set before the previous operation is cancelled: when that body then fails, it finds a status
    // other than its own and does not move the connection to Closed.
    SetStatus(status);
    if (auto previous = std::move(_cancellationTokenSource)) {
        previous->Cancel();
    }
    _cancellationTokenSource = std::make_unique<EngineCancellationTokenSource>();
    // The body may finish inside the call below, and a subscriber to its last status may start a
    // further operation. Say a close is number 1 and its subscriber opens as number 2: back here
    // the counter is 2, not 1, so the open's task stays in `_connectionTask` and is not
    // overwritten by the finished close.
    const std::uint64_t number = ++_operationNumber;
    Runtime::Task<> task = (this->*body)(_cancellationTokenSource->Token());
    if (_operationNumber == number) {
        _connectionTask = task;
    }
    return task;
}

Runtime::Task<> Connection::OpenAsync() {
    switch (_status) {
    // A login under way also leads to an open connection, so an open asked for meanwhile shares
    // its task.
    case ConnectionStatus::Opening:
    case ConnectionStatus::LoggingIn:
        return _connectionTask;
    case ConnectionStatus::Open:
        return Runtime::Task<>::CompletedTask();
    default:
        return StartOperation(ConnectionStatus::Opening, &Connection::OpenBody);
    }
}

Runtime::Task<> Connection::LoginAsync() {
    switch (_status) {
    // Opening is not listed: a login replaces an open under way, as it goes to the authenticators
    // and does not use the stored session.
    case ConnectionStatus::LoggingIn:
        return _connectionTask;
    case ConnectionStatus::Open:
        return Runtime::Task<>::CompletedTask();
    default:
        return StartOperation(ConnectionStatus::LoggingIn, &Connection::LoginBody);
    }
}

Runtime::Task<> Connection::CloseAsync(bool shouldReopen) {
    // Written before the status is looked at, so it takes effect even when a close is already
    // running or done, and before Closed is reported, when the mode is read. A mode of Login
    // becomes Open here: the reopening starts from the stored session.
    _reconnectingMode = shouldReopen ? ReconnectingMode::Open : ReconnectingMode::None;
    switch (_status) {
    case ConnectionStatus::Closing:
    case ConnectionStatus::LoggingOut:
        return _connectionTask;
    case ConnectionStatus::Closed:
        return Runtime::Task<>::CompletedTask();
    default:
        return StartOperation(ConnectionStatus::Closing, &Connection::CloseBody);
    }
}

Runtime::Task<> Connection::LogoutAsync() {
    // Cleared ahead of the change to Closed, so that a logout is not followed by a reconnect.
    _reconnectingMode = ReconnectingMode::None;
    switch (_status) {
    case ConnectionStatus::LoggingOut:
        return _connectionTask;
    case ConnectionStatus::Closed:
        return Runtime::Task<>::CompletedTask();
    default:
        return StartOperation(ConnectionStatus::LoggingOut, &Connection::LogoutBody);
    }
}

// --- Operation bodies ---

Runtime::Task<> Connection::OpenBody(Runtime::CancellationToken token) {
    // Keeps the connection alive while the body is suspended, even if its last outside owner lets
    // go.
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        LogInfo(_logger, "Open connection...");
        SessionPtr session = LoadSessionData();
        if (!session) {
            throw NoSessionToOpenException();
        }
        // Set only once a stored session is found. From here on a failure such as a lost network
        // leaves the mode at Open, and the reconnect cycle can try again.
        _reconnectingMode = ReconnectingMode::Open;
        session = co_await ValidateSessionAsync(session, token);
        // Null means that the session was turned down or does not fit the authenticators. Other
        // failures are thrown and skip the re-authentication.
        if (!session) {
            session = co_await ReAuthenticateAsync(token);
        }
        if (!session) {
            _reconnectingMode = ReconnectingMode::None;
            throw Runtime::InvalidOperationException("Session lost.");
        }
        LogInfo(_logger, UserIdLine("Connection open. (User ID = ", session));
        // Stored before the status becomes Open, so that subscribers to Open already find the new
        // session.
        SetSession(session);
        TryLinkAccountsInBackground(session, token);
        TrySetStatus(ConnectionStatus::Opening, ConnectionStatus::Open);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (token.IsCancellationRequested()) {
            LogInfo(_logger, "Open connection cancelled.");
        } else {
            LogError(_logger, "Failed to open connection.", failure);
        }
        // The `true` also cancels this operation's token and removes its source, so the next
        // operation starts without one.
        TrySetStatus(ConnectionStatus::Opening, ConnectionStatus::Closed, true);
        std::rethrow_exception(failure);
    }
}

Runtime::Task<> Connection::LoginBody(Runtime::CancellationToken token) {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        LogInfo(_logger, "Login...");
        // Set before the first attempt, so a login that fails is retried as a login.
        // `AuthenticateAsync` clears it when the account is banned or not found.
        _reconnectingMode = ReconnectingMode::Login;
        SessionPtr session = co_await AuthenticateAsync(token);
        if (!session) {
            throw Runtime::InvalidOperationException("Failed to start new session.");
        }
        LogInfo(_logger, UserIdLine("Login successful. (User ID = ", session));
        SetSession(session);
        TryLinkAccountsInBackground(session, token);
        // The source is not cancelled on success: its token goes on serving the background linking
        // until the next operation or a close.
        TrySetStatus(ConnectionStatus::LoggingIn, ConnectionStatus::Open);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (token.IsCancellationRequested()) {
            LogInfo(_logger, "Login cancelled.");
        } else {
            LogError(_logger, "Failed to login.", failure);
        }
        TrySetStatus(ConnectionStatus::LoggingIn, ConnectionStatus::Closed, true);
        std::rethrow_exception(failure);
    }
}

Runtime::Task<> Connection::CloseBody(Runtime::CancellationToken) {
    // The session and the stored tokens stay, for a later open.
    DropSocket();
    LogInfo(_logger, "Connection closed.");
    // This body never suspends, so Closed is reported before `CloseAsync` returns to its caller.
    TrySetStatus(ConnectionStatus::Closing, ConnectionStatus::Closed, true);
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> Connection::LogoutBody(Runtime::CancellationToken token) {
    const auto self = shared_from_this();
    LogInfo(_logger, "Logout...");
    DropSocket();
    // Copied first, because the next line empties the field and the stored tokens while the server
    // call still needs the session. Clearing before the call means that a failed or cancelled
    // logout forgets them too.
    SessionPtr session = _session;
    SetSession(nullptr);
    if (session) {
        try {
            co_await _client->SessionLogoutAsync(session, token);
        } catch (...) {
            // The tokens are forgotten here whatever the server says.
        }
    }
    LogInfo(_logger, "Logout successful.");
    TrySetStatus(ConnectionStatus::LoggingOut, ConnectionStatus::Closed, true);
}

// --- Session ---

SessionPtr Connection::LoadSessionData() const {
    if (!HasSessionData()) {
        return nullptr;
    }
    // An expired session is returned as well; whether it can still be used is settled by the
    // validation, which may refresh it. A missing refresh token is passed on as an empty string.
    SessionPtr session =
        ::Nakama::Session::Restore(*_data->AuthToken(), _data->RefreshToken().value_or(""));
    if (session) {
        LogInfo(_logger, "Session loaded from data. (User Id = " + session->UserId()
                             + "; Expired = " + (session->IsExpired() ? "True" : "False") + ")");
    }
    return session;
}

void Connection::SetSession(SessionPtr session) {
    // The field and the stored tokens change together, so a later start can restore what is in use
    // now. Null erases both tokens.
    _session = std::move(session);
    _data->SetAuthToken(_session ? std::optional<std::string>(_session->AuthToken())
                                 : std::nullopt);
    _data->SetRefreshToken(_session ? std::optional<std::string>(_session->RefreshToken())
                                    : std::nullopt);
    _data->Save(false);
}

Runtime::Task<SessionPtr> Connection::ValidateSessionAsync(SessionPtr session,
                                                           Runtime::CancellationToken token) {
    LogInfo(_logger, "Validate session.");
    std::optional<::Nakama::ApiAccount> account = co_await GetAccountAsync(session, token);
    if (!account) {
        LogWarning(_logger, "Session invalid.");
        // One refresh is tried. If the server turns down the refreshed session too, the result is
        // null and the caller goes on to re-authenticate.
        session = co_await RefreshTokenAsync(session, token);
        if (!session) {
            co_return nullptr;
        }
        LogInfo(_logger, "Validate session again.");
        account = co_await GetAccountAsync(session, token);
        if (!account) {
            co_return nullptr;
        }
    }
    LogInfo(_logger, "Validate user account.");
    const bool appropriate = co_await IsAppropriateAccountAsync(*account, token);
    co_return appropriate ? session : nullptr;
}

Runtime::Task<std::optional<::Nakama::ApiAccount>>
Connection::GetAccountAsync(SessionPtr session, Runtime::CancellationToken token) {
    std::exception_ptr failure;
    try {
        co_return co_await _client->GetAccountAsync(session, token);
    } catch (...) {
        failure = std::current_exception();
    }
    // These three answers speak against the session or its user and become an empty result. Any
    // other error, such as a failed transfer, is rethrown, so that a network fault is not mistaken
    // for a bad session.
    if (IsAuthTokenInvalidException(failure) || IsUserNotFoundException(failure)
        || IsUserBannedException(failure)) {
        co_return std::nullopt;
    }
    std::rethrow_exception(failure);
}

Runtime::Task<bool> Connection::IsAppropriateAccountAsync(::Nakama::ApiAccount account,
                                                          Runtime::CancellationToken token) {
    // All authenticators have to accept the account; the first that does not ends the check, and
    // an empty list accepts it. One that throws counts as not accepting, because `appropriate` is
    // still false, unless the token was cancelled, which is thrown instead.
    for (const auto& authenticator : _authenticators) {
        bool appropriate = false;
        std::exception_ptr failure;
        try {
            appropriate =
                co_await authenticator->IsAppropriateAccountAsync(account, _data, _logger, token);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            token.ThrowIfCancellationRequested();
            LogError(_logger,
                     "Failed validate user account via '" + std::string(authenticator->Name())
                         + "'.",
                     failure);
        }
        if (!appropriate) {
            co_return false;
        }
        token.ThrowIfCancellationRequested();
    }
    co_return true;
}

Runtime::Task<SessionPtr> Connection::RefreshTokenAsync(SessionPtr session,
                                                        Runtime::CancellationToken token) {
    std::exception_ptr failure;
    try {
        SessionPtr refreshed = co_await _client->SessionRefreshAsync(session, token);
        if (refreshed) {
            LogInfo(_logger, UserIdLine("Token refreshed. (User ID = ", refreshed));
        }
        co_return refreshed;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!token.IsCancellationRequested()) {
        LogWarning(_logger, "Failed to refresh token.", failure);
    }
    // Null tells the caller that the session cannot be refreshed and that re-authenticating is the
    // next step. Other errors are rethrown, so an unreachable server does not lead there.
    if (IsRefreshTokenInvalidException(failure) || IsUserNotFoundException(failure)
        || IsUserBannedException(failure)) {
        co_return nullptr;
    }
    std::rethrow_exception(failure);
}

Runtime::Task<SessionPtr> Connection::AuthenticateAsync(Runtime::CancellationToken token) {
    SessionPtr result;
    bool bannedOrNotFound = false;
    // The first authenticator that yields a session wins. One that returns null without an error
    // is passed over silently.
    for (const auto& authenticator : _authenticators) {
        const std::string name(authenticator->Name());
        std::exception_ptr failure;
        try {
            result = co_await authenticator->AuthenticateAsync(_client, _data, _logger, token);
        } catch (...) {
            failure = std::current_exception();
        }
        if (result) {
            // A later success outweighs an earlier refusal: if the first authenticator reports a
            // ban and the second signs in, the mode stays as it was and reconnecting remains
            // possible.
            bannedOrNotFound = false;
            LogInfo(_logger, "Authenticated via '" + name + "'.");
            break;
        }
        if (failure && !token.IsCancellationRequested()) {
            LogError(_logger, "Failed to authenticate via '" + name + "'.", failure);
            bannedOrNotFound = bannedOrNotFound || IsUserBannedException(failure)
                               || IsUserNotFoundException(failure);
        }
        token.ThrowIfCancellationRequested();
    }
    // One such refusal is enough when nobody signed in, even if the other authenticators failed
    // for other reasons; repeating the login is then given up.
    if (bannedOrNotFound) {
        _reconnectingMode = ReconnectingMode::None;
    }
    co_return result;
}

Runtime::Task<SessionPtr> Connection::ReAuthenticateAsync(Runtime::CancellationToken token) {
    SessionPtr result;
    bool banned = false;
    bool notFound = false;
    // Goes through the list as `AuthenticateAsync` does, but keeps banned and not found apart,
    // because they are treated differently at the end.
    for (const auto& authenticator : _authenticators) {
        const std::string name(authenticator->Name());
        std::exception_ptr failure;
        try {
            result = co_await authenticator->ReauthenticateAsync(_client, _data, _logger, token);
        } catch (...) {
            failure = std::current_exception();
        }
        if (result) {
            banned = notFound = false;
            LogInfo(_logger, "Re-authenticated via '" + name + "'.");
            break;
        }
        if (failure && !token.IsCancellationRequested()) {
            if (IsUserNotFoundException(failure)) {
                LogInfo(_logger, "Failed to re-authenticate via '" + name + "'. User not found.");
                notFound = true;
            } else if (IsUserBannedException(failure)) {
                LogInfo(_logger, "Failed to re-authenticate via '" + name + "'. User banned.");
                banned = true;
            } else {
                LogError(_logger, "Failed to re-authenticate via '" + name + "'.", failure);
            }
        }
        token.ThrowIfCancellationRequested();
    }
    // Both outcomes end reconnecting, but only a missing user loses the stored session. When
    // different authenticators report both, the ban decides and the session stays.
    if (banned) {
        _reconnectingMode = ReconnectingMode::None;
    } else if (notFound) {
        _reconnectingMode = ReconnectingMode::None;
        SetSession(nullptr);
    }
    co_return result;
}

Runtime::Task<SessionPtr> Connection::RestoreSessionAsync(SessionPtr session,
                                                          Runtime::CancellationToken token) {
    // Callers that arrive while a restore is running share its task; their own session and token
    // are not used. A finished task is replaced by a new attempt.
    if (!_restoreSessionTask || _restoreSessionTask.IsCompleted()) {
        _restoreSessionTask = RestoreBody(std::move(session), token);
    }
    return _restoreSessionTask;
}

Runtime::Task<SessionPtr> Connection::RestoreBody(SessionPtr session,
                                                  Runtime::CancellationToken token) {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        LogInfo(_logger, "Try refresh token.");
        SessionPtr restored = co_await RefreshTokenAsync(session, token);
        if (!restored) {
            LogInfo(_logger, "Try re-authenticate.");
            restored = co_await ReAuthenticateAsync(token);
        }
        if (restored) {
            SetSession(restored);
            co_return restored;
        }
        throw Runtime::InvalidOperationException("Session lost.");
    } catch (...) {
        // Kept for after the handler, since C++ does not allow `co_await` inside a catch block and
        // the close below is awaited.
        failure = std::current_exception();
    }
    if (token.IsCancellationRequested()) {
        LogInfo(_logger, "Restore session cancelled.");
    } else {
        LogError(_logger, "Failed to restore session.", failure);
    }
    // A cancelled restore leaves here without closing the connection.
    token.ThrowIfCancellationRequested();
    // A user that is gone or banned is not reopened: the re-authentication left no mode.
    co_await CloseAsync(_reconnectingMode != ReconnectingMode::None);
    // The close comes first; the caller then receives the failure that caused it.
    std::rethrow_exception(failure);
}

// --- Linking ---

Runtime::Task<> Connection::TryLinkAccountsAsync(SessionPtr session, bool save,
                                                 Runtime::CancellationToken token) {
    if (!session) {
        co_return;
    }
    const auto self = shared_from_this();
    std::optional<::Nakama::ApiAccount> account;
    std::exception_ptr failure;
    try {
        account = co_await _client->GetAccountAsync(session, token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Not fatal: the authenticators are then called with an empty `account`.
    if (failure && !token.IsCancellationRequested()) {
        LogWarning(_logger, "Failed to get account for selective linking.", failure);
    }
    int linked = 0;
    // Each authenticator gets its turn, whatever became of the one before; only a cancelled token
    // ends the loop early.
    for (const auto& authenticator : _authenticators) {
        std::exception_ptr linkFailure;
        try {
            co_await authenticator->LinkAsync(_client, session, account, _data, _logger, token);
            ++linked;
        } catch (...) {
            linkFailure = std::current_exception();
        }
        if (linkFailure && !token.IsCancellationRequested()) {
            LogWarning(_logger, "Failed to link '" + std::string(authenticator->Name()) + "'.",
                       linkFailure);
        }
        token.ThrowIfCancellationRequested();
    }
    // One save covers all the links made, and none is done when every link failed.
    if (save && linked > 0) {
        _data->Save(false);
    }
}

void Connection::TryLinkAccountsInBackground(SessionPtr session, Runtime::CancellationToken token) {
    // Not awaited: its outcome never changes the status; a cancelled link ends as cancelled.
    [[maybe_unused]] Runtime::Task<> linking =
        TryLinkAccountsAsync(std::move(session), true, token);
}

// --- Reconnecting ---

void Connection::SetKeepConnected(bool keepConnected) {
    if (_keepConnected == keepConnected) {
        return;
    }
    _keepConnected = keepConnected;
    // Turning this on while the connection is not Closed starts nothing yet; the next change to
    // Closed comes back to the same decision.
    if (keepConnected) {
        StartReconnectingIfRequired();
    } else {
        StopReconnecting();
    }
}

void Connection::StartReconnectingIfRequired() {
    if (IsReconnectingRequired()) {
        if (_status == ConnectionStatus::Closed) {
            StartReconnecting(_reconnectingMode);
        }
    } else {
        StopReconnecting();
    }
}

void Connection::StartReconnecting(ReconnectingMode mode) {
    if (!Engine::Application::IsPlaying()) {
        return;
    }
    // A failed attempt inside the cycle sets Closed and so comes back here. The running cycle is
    // left to go on; a new one for each failure would begin again at the shortest delay.
    if (_reconnectingTask && !_reconnectingTask.IsCompleted()) {
        return;
    }
    if (auto previous = std::move(_reconnectingCancellationTokenSource)) {
        previous->Cancel();
    }
    _reconnectingCancellationTokenSource = std::make_unique<EngineCancellationTokenSource>();
    _reconnectingTask = ReconnectingCycleAsync(mode, _reconnectingCancellationTokenSource->Token());
}

void Connection::StopReconnecting() {
    if (auto source = std::move(_reconnectingCancellationTokenSource)) {
        source->Cancel();
    }
}

int Connection::GetDelayTime(int attempt) {
    // In milliseconds: 100, 1000 and 2500 for attempts 0 to 2, then doubling from 5000 at attempt
    // 3 to 5000 << 6 = 320000 at attempt 9. From attempt 10 it stays at 600000, which also keeps
    // the shift small enough for an `int`.
    if (attempt <= 0) {
        return 100;
    }
    if (attempt == 1) {
        return 1000;
    }
    if (attempt == 2) {
        return 2500;
    }
    if (attempt >= 10) {
        return 600000;
    }
    return 5000 << (attempt - 3);
}

Runtime::Task<> Connection::ReconnectingCycleAsync(ReconnectingMode mode,
                                                   Runtime::CancellationToken stopped) {
    const auto self = shared_from_this();
    // The end of the process stops the cycle too: a cycle left waiting would keep its frame, and
    // with it the connection, alive.
    const Runtime::CancellationTokenSource linked =
        Runtime::CancellationTokenSource::CreateLinkedTokenSource(
            stopped, Halden::Threading::EngineCancellationTokenSource::GlobalToken());
    const Runtime::CancellationToken token = linked.Token();
    for (int attempt = 0;; ++attempt) {
        co_await Runtime::Delay(GetDelayTime(attempt), token);
        co_await NakamaServiceUtils::WaitForInternetReachableAsync(token);
        // The delay and the wait for the network may have taken long, so everything is tested
        // again: the user may have opened the connection meanwhile, or reconnecting may no longer
        // be wanted.
        if (!Engine::Application::IsPlaying() || _status != ConnectionStatus::Closed
            || !IsReconnectingRequired()) {
            co_return;
        }
        token.ThrowIfCancellationRequested();
        bool nothingToOpen = false;
        try {
            if (mode == ReconnectingMode::Login) {
                co_await LoginAsync();
            } else {
                co_await OpenAsync();
            }
        } catch (const NoSessionToOpenException&) {
            nothingToOpen = true;
        } catch (...) {
            // Logged by the operation; the next attempt follows.
        }
        if (nothingToOpen) {
            co_return;
        }
        // If the attempt itself ended the wish to reconnect, for example on a banned user, the
        // change to Closed has cancelled this token and the cycle stops here, without another
        // delay.
        token.ThrowIfCancellationRequested();
        if (_status == ConnectionStatus::Open) {
            co_return;
        }
    }
}

// --- Error classification ---

bool Connection::IsAuthTokenInvalidException(const std::exception_ptr& error) {
    // One of the three marks is enough: HTTP 401, gRPC 16 (unauthenticated) or the exact message.
    // The refresh test below shares the first two, so what tells the cases apart is which call
    // failed, not the error.
    return ApiErrorIs(error, [](const ::Nakama::ApiResponseException& api) {
        return api.StatusCode() == 401 || api.GrpcStatusCode() == 16
               || api.Message() == "Auth token invalid";
    });
}

bool Connection::IsRefreshTokenInvalidException(const std::exception_ptr& error) {
    return ApiErrorIs(error, [](const ::Nakama::ApiResponseException& api) {
        return api.StatusCode() == 401 || api.GrpcStatusCode() == 16
               || api.Message() == "Refresh token invalid or expired.";
    });
}

bool Connection::IsUserNotFoundException(const std::exception_ptr& error) {
    // A 404 alone is not enough, as other missing things may give it too; the message must match
    // exactly. The second message counts with any status code.
    return ApiErrorIs(error, [](const ::Nakama::ApiResponseException& api) {
        return (api.StatusCode() == 404 && api.Message() == "User not found")
               || api.Message() == "repo user. user: not found";
    });
}

bool Connection::IsUserBannedException(const std::exception_ptr& error) {
    // Both parts are required: a 403 with another message is not taken for a ban.
    return ApiErrorIs(error, [](const ::Nakama::ApiResponseException& api) {
        return api.StatusCode() == 403 && api.Message() == "User account banned.";
    });
}

bool Connection::IsConnectionRefusedException(const std::exception_ptr& error) {
    if (NakamaErrorsHandler::FindInnerException<::Nakama::WebTransferException>(error)) {
        return true;
    }
    // Without a transfer error in the chain, the answer depends on the network at the moment of
    // the call, not on `error`: while offline, any error counts as refused.
    return !NakamaServiceUtils::IsInternetReachable();
}

}  // namespace Loomwork::Nakama
