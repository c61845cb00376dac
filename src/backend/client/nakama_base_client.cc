/*
 * Sends requests to the game server through one connection and keeps the loaded account in step
 * with that connection's status. RunInternalAsync has to succeed first, since it creates the
 * connection that the other calls use and then sets the ready flag they test. A request packs its
 * arguments into an action taking a client, a session and a token, and the connection runs that
 * action. Status changes come back through OnConnectionStatusChanged, which starts the account
 * loading or drops the account. The account is the shared state between the two paths: some
 * requests are refused while there is none.
 */
#include "backend/client/nakama_base_client.h"

#include <functional>
#include <optional>
#include <utility>

#include "backend/client/chat_channel_holds.h"
#include "backend/client/device_id_authenticator.h"
#include "backend/client/nakama_service_utils.h"
#include "host/framework/logger_utils.h"
#include "host/storage/storage_service.h"
#include "platform/gameserver/client.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

RUNTIME_ENUM_MEMBERS(StartupConnectionMode, None, Open, Login)

namespace {

constexpr int kAccountRetryMilliseconds = 1000;
// Used when the caller gives no limit; an explicit limit, even 0, is passed on as it is.
constexpr int kLeaderboardLimit = 50;

// A subscriber that raises is reported; the ones after it miss this raise.
template <class Event, class Value>
void RaiseReported(const Event& event, const Value& value) {
    // Catching here keeps a subscriber's exception from cutting short the status handling or the
    // account loading that raised the event.
    try {
        event.Raise(value);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

}  // namespace

NakamaBaseClient::NakamaBaseClient() : _chatHolds(std::make_shared<ChatChannelHolds>()) {}

// Disposes the account without raising AccountChanged, unlike ResetAccount.
NakamaBaseClient::~NakamaBaseClient() {
    if (_account) {
        _account->Dispose();
    }
}

// Returns the error instead of throwing it, so that CheckServiceReadyAndAccount can combine two
// checks and the caller decides where to rethrow.
std::exception_ptr NakamaBaseClient::CheckServiceReady() const {
    return _isReady
               ? nullptr
               : std::make_exception_ptr(Runtime::InvalidOperationException("Service not ready."));
}

std::exception_ptr NakamaBaseClient::CheckHasAccount() const {
    return _account ? nullptr
                    : std::make_exception_ptr(Runtime::InvalidOperationException("No account."));
}

// Readiness is tested first, so a call made before the start reports "Service not ready." although
// the account is missing as well.
std::exception_ptr NakamaBaseClient::CheckServiceReadyAndAccount() const {
    std::exception_ptr error = CheckServiceReady();
    return error ? error : CheckHasAccount();
}

bool NakamaBaseClient::Connected() const {
    return _connection && _connection->Status() == ConnectionStatus::Open;
}

// Before the start there is no connection object, and the status reads as Closed rather than as an
// error.
ConnectionStatus NakamaBaseClient::GetConnectionStatus() const {
    return _connection ? _connection->Status() : ConnectionStatus::Closed;
}

Runtime::Task<> NakamaBaseClient::OpenAsync() {
    // The ready flag is set only after the connection has been created, so passing this check also
    // means that the pointer used below is not null. The close, login and logout calls rely on the
    // same rule.
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    co_await _connection->OpenAsync();
}

Runtime::Task<> NakamaBaseClient::CloseAsync() {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    co_await _connection->CloseAsync();
}

Runtime::Task<> NakamaBaseClient::LoginAsync() {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    co_await _connection->LoginAsync();
}

Runtime::Task<> NakamaBaseClient::LogoutAsync() {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    co_await _connection->LogoutAsync();
}

Runtime::Task<::Nakama::ApiAccount>
NakamaBaseClient::GetAccountAsync(Runtime::CancellationToken token) {
    // Only readiness is checked, not the account: LoadAccountAsync uses this call to get the first
    // account, so demanding one here would mean that none could ever load.
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    // Built apart from the co_await: this compiler mishandles temporaries inside one.
    std::function<Runtime::Task<::Nakama::ApiAccount>(ClientPtr, SessionPtr,
                                                      Runtime::CancellationToken)>
        get = [](ClientPtr client, SessionPtr session, Runtime::CancellationToken callToken) {
            return client->GetAccountAsync(std::move(session), callToken);
        };
    co_return co_await _connection->ExecuteAsync(std::move(get), token);
}

Runtime::Task<std::string>
NakamaBaseClient::GetUserMetadataJsonAsync(Runtime::CancellationToken token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    // Asks the server again instead of reading the loaded account, so the metadata is as current
    // as this reply. The account check above only decides whether the call is allowed.
    const ::Nakama::ApiAccount account = co_await GetAccountAsync(token);
    co_return account.user.metadata;
}

Runtime::Task<std::vector<::Nakama::ApiUser>>
NakamaBaseClient::GetUsersAsync(std::vector<std::string> ids, std::vector<std::string> usernames,
                                std::vector<std::string> facebookIds,
                                Runtime::CancellationToken token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    std::function<Runtime::Task<std::vector<::Nakama::ApiUser>>(ClientPtr, SessionPtr,
                                                                Runtime::CancellationToken)>
        get = [ids = std::move(ids), usernames = std::move(usernames),
               facebookIds = std::move(facebookIds)](ClientPtr client, SessionPtr session,
                                                     Runtime::CancellationToken callToken) {
            return client->GetUsersAsync(std::move(session), ids, usernames, facebookIds,
                                         callToken);
        };
    co_return co_await ExecuteAsync(std::move(get), token);
}

Runtime::Task<std::optional<::Nakama::ApiUser>>
NakamaBaseClient::GetUserAsync(std::string userId, Runtime::CancellationToken token) {
    std::vector<std::string> ids{std::move(userId)};
    std::vector<::Nakama::ApiUser> users = co_await GetUsersAsync(std::move(ids), {}, {}, token);
    // An id that brings back no user is not an error; the caller gets an empty optional.
    if (users.empty()) {
        co_return std::nullopt;
    }
    co_return std::move(users.front());
}

std::string NakamaBaseClient::GetUrl(const std::string& path) const {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    if (path.empty()) {
        return _baseUrl;
    }
    // Puts a slash between base and path only when the path lacks one: "v2/info" and "/v2/info"
    // both give the base followed by "/v2/info". The base itself is not examined, so it should
    // come without a trailing slash.
    return path.front() == '/' ? _baseUrl + path : _baseUrl + "/" + path;
}

Runtime::Task<::Nakama::ApiLeaderboardRecordList> NakamaBaseClient::ListLeaderboardRecordsAsync(
    std::string leaderboardId, std::vector<std::string> ownerIds,
    std::optional<std::int64_t> expiry, std::optional<int> limit, std::string cursor,
    Runtime::CancellationToken token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    std::function<Runtime::Task<::Nakama::ApiLeaderboardRecordList>(ClientPtr, SessionPtr,
                                                                    Runtime::CancellationToken)>
        list = [leaderboardId = std::move(leaderboardId), ownerIds = std::move(ownerIds), expiry,
                limit = limit.value_or(kLeaderboardLimit), cursor = std::move(cursor)](
                   ClientPtr client, SessionPtr session, Runtime::CancellationToken callToken) {
            return client->ListLeaderboardRecordsAsync(std::move(session), leaderboardId, ownerIds,
                                                       expiry, limit, cursor, callToken);
        };
    co_return co_await ExecuteAsync(std::move(list), token);
}

// Asks for no loaded account, unlike the user and leaderboard calls, so a request can be sent
// while the account is still loading.
Runtime::Task<std::string>
NakamaBaseClient::SendHttpRequestAsync(::Nakama::WebRequest request,
                                       Runtime::CancellationToken token) {
    std::function<Runtime::Task<std::string>(ClientPtr, SessionPtr, Runtime::CancellationToken)>
        send = [request = std::move(request)](ClientPtr client, SessionPtr session,
                                              Runtime::CancellationToken callToken) {
            return client->SendWebRequestAsync(std::move(session), request, callToken);
        };
    co_return co_await ExecuteAsync(std::move(send), token);
}

NakamaHttpRequest NakamaBaseClient::CreateHttpRequest() {
    // Requires the client to be owned by a shared_ptr; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    return NakamaHttpRequest(shared_from_this());
}

Runtime::Task<> NakamaBaseClient::ExecuteAsync(Connection::ClientAction action,
                                               Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    co_await _connection->ExecuteAsync(std::move(action), token);
}

Runtime::Task<> NakamaBaseClient::ExecuteForValueAsync(Connection::ClientAction storing,
                                                       Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    co_await _connection->ExecuteForValueAsync(std::move(storing), token);
}

Runtime::Task<> NakamaBaseClient::RunInternalAsync(
    std::shared_ptr<NakamaClientConfig> config, std::string baseUrl,
    std::shared_ptr<Halden::Storage::IDataProvider<NakamaClientData>> dataProvider,
    Runtime::CancellationToken token) {
    // The arguments are all checked before anything is registered or stored, so a start refused
    // here leaves the storage service and this client's members untouched.
    if (!config) {
        throw Runtime::ArgumentNullException("config");
    }
    if (!dataProvider) {
        throw Runtime::ArgumentNullException("dataProvider");
    }
    // A host part with a port, path or user info would make malformed addresses: the port
    // comes from the configuration only.
    const auto [scheme, host] = NakamaServiceUtils::ParseServerUrl(config->ServerUrl);
    if (config->ServerUrl.empty() || scheme.empty() || !NakamaServiceUtils::IsPlainHost(host)) {
        throw Runtime::ArgumentException("Server url is invalid '" + config->ServerUrl + "'");
    }
    Halden::Storage::StorageService::Instance().AddDataProvider(
        DataProviderId, dataProvider, Halden::Storage::DataProviderOptions::Autosave);
    _baseUrl = std::move(baseUrl);
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config->Loggers, false);
    std::shared_ptr<NakamaClientData> data = dataProvider->Data();
    // The provider may have no data; the connection is then created with a null data pointer.
    if (data) {
        data->SetDataProvider(dataProvider);
    }

    auto serverClient =
        std::make_shared<::Nakama::Client>(scheme, host, config->Port, config->ServerKey);
    serverClient->SetCompression(config->UseGZip);
    if (config->EnableHttpLogging) {
        serverClient->SetTrafficLogger(
            [](const std::string& line) { Runtime::Console::Log(line); });
    }
    if (config->Authenticators.empty()) {
        LogWarning(_logger, "Missing authenticators. Added DeviceIdAuthenticator by default.");
        // The default is added to the caller's own configuration object, so whoever shares that
        // object sees it too, and a later start with it finds a non-empty list and logs no
        // warning.
        config->Authenticators.push_back(std::make_shared<DeviceIdAuthenticator>());
    }
    _connection = Connection::Create(std::move(serverClient), config->Authenticators,
                                     std::move(data), _logger);
    _connection->SetKeepConnected(true);
    // Subscribed before the start-up connection begins, because a change to Open that came earlier
    // would be missed and no account would load for it.
    _connectionSubscription =
        _connection->StatusChanged.Subscribe(this, &NakamaBaseClient::OnConnectionStatusChanged);
    [[maybe_unused]] Runtime::Task<> startup = TryOpenConnectionAsync(config->StartupMode, token);
    // Reached only if nothing above threw. Ready means that the connection object exists, not that
    // it is open or that an account is loaded.
    _isReady = true;
    co_return;
}

// None does nothing. Open tries only a stored session, and without session data makes no attempt.
// Login tries the stored session first and logs in if the connection is still not open. With Login
// and no session data, for example, the first block is skipped and LoginAsync is the only call
// made.
Runtime::Task<> NakamaBaseClient::TryOpenConnectionAsync(StartupConnectionMode mode,
                                                         Runtime::CancellationToken token) {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        if (mode == StartupConnectionMode::Open || mode == StartupConnectionMode::Login) {
            token.ThrowIfCancellationRequested();
            if (_connection->HasSessionData()) {
                try {
                    co_await _connection->OpenAsync();
                } catch (...) {
                    // Kept instead of thrown, so that in Login mode a failed open still leads on
                    // to the login attempt below.
                    failure = std::current_exception();
                }
            }
        }
        if (mode == StartupConnectionMode::Login) {
            // Checked again because the host may have been cancelled while the open was awaited;
            // no login should start after that.
            token.ThrowIfCancellationRequested();
            if (_connection->Status() != ConnectionStatus::Open) {
                try {
                    co_await _connection->LoginAsync();
                } catch (...) {
                    failure = std::current_exception();
                }
            }
        }
    } catch (const Runtime::OperationCanceledException&) {
        // A start cancelled with its host: the connection's own reconnecting is off too.
        co_return;
    }
    if (failure) {
        // The connection's reconnecting takes over.
        LogError(_logger, "Failed to open connection (Mode = " + Runtime::EnumName(mode) + ").\n"
                              + Runtime::ExceptionText(failure));
    }
}

// The account is dealt with before the status is passed on. On Closed, subscribers therefore
// already find no account. On Open the load has only been started, so code that needs the account
// should wait for AccountChanged. Other statuses leave the account as it is.
void NakamaBaseClient::OnConnectionStatusChanged(ConnectionStatus status) {
    LogDebug(_logger, "ConnectionStatusChanged to '" + Runtime::EnumName(status) + "'");
    if (status == ConnectionStatus::Closed) {
        ResetAccount();
    } else if (status == ConnectionStatus::Open) {
        [[maybe_unused]] Runtime::Task<> loading = LoadAccountAsync();
    }
    RaiseReported(_connectionStatusChanged, status);
}

Runtime::Task<> NakamaBaseClient::LoadAccountAsync() {
    const auto self = shared_from_this();
    // Taken once, before the first wait, so this load stays tied to the connection it was started
    // for, and a later connection does not keep it going.
    const Runtime::CancellationToken token = _connection->ConnectionCancellationToken();
    std::optional<::Nakama::ApiAccount> record;
    while (!record) {
        bool failed = false;
        try {
            record = co_await GetAccountAsync(token);
        } catch (...) {
            // A co_await is not allowed inside a catch handler, so the flag carries the failure
            // out to where the delay can be awaited.
            failed = true;
        }
        // Checked after a success too: a record that arrives once the connection has ended is
        // dropped, as it would otherwise bring back an account that ResetAccount had already
        // cleared.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        if (failed) {
            bool cancelled = false;
            try {
                // Waits only after a failure. Two failed requests followed by a good one mean two
                // waits of 1000 ms, and the loop ends with the third record. Cancelling the token
                // ends the wait early and gives up the load.
                co_await Runtime::Delay(kAccountRetryMilliseconds, token);
            } catch (const Runtime::OperationCanceledException&) {
                cancelled = true;
            }
            if (cancelled) {
                co_return;
            }
        }
    }
    // The client owns the account, so the account gets a weak pointer back; a shared one held
    // there would form a cycle and neither would be freed.
    SetAccount(Account::Create(weak_from_this(), *record, _logger, token));
}

// The new account must not be null, as its id and name are read for the log. An account still
// present is disposed and replaced, and subscribers get one AccountChanged with the new account,
// with no empty one in between.
void NakamaBaseClient::SetAccount(std::shared_ptr<Nakama::Account> account) {
    if (_account) {
        _account->Dispose();
    }
    _account = std::move(account);
    LogInfo(_logger, "Account loaded. Id = '" + _account->UserId() + "', Name = '"
                         + _account->UserName() + "'");
    RaiseReported(_accountChanged, std::shared_ptr<IAccount>(_account));
}

void NakamaBaseClient::ResetAccount() {
    // Closing with no account loaded raises no AccountChanged, so subscribers hear of a loss only
    // if there was an account to lose.
    if (!_account) {
        return;
    }
    _account->Dispose();
    // Cleared before the event is raised, so a subscriber that asks the client for its account
    // gets null, the same value the event carries.
    _account.reset();
    LogInfo(_logger, "Account reset.");
    RaiseReported(_accountChanged, std::shared_ptr<IAccount>());
}

}  // namespace Loomwork::Nakama
