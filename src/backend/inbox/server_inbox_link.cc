/*
 * Ties an inbox provider to the game server by holding its client, following the client's account
 * and sending user data ahead of a fetch. Configure has to succeed before FollowAccount, which
 * needs the client. From then on account events drive the connection flag that AssertConnection
 * reads.
 */
#include "backend/inbox/server_inbox_link.h"

#include <exception>
#include <utility>

#include "backend/client/account.h"
#include "backend/client/i_nakama_client.h"
#include "backend/userdata/storage_user_data_provider.h"
#include "host/framework/logger_extensions.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Inbox {

ServerInboxLink::ServerInboxLink(ClientSource clientSource,
                                 std::shared_ptr<Nakama::IUserDataProvider> userDataProvider)
    : _clientSource(std::move(clientSource))
    , _userDataProvider(std::move(userDataProvider)) {}

ServerInboxLink::~ServerInboxLink() = default;

void ServerInboxLink::Configure(std::string providerId, std::shared_ptr<Loggers::ILogger> logger) {
    _providerId = std::move(providerId);
    _logger = std::move(logger);
    // An empty source gives no client instead of being called, which would throw
    // std::bad_function_call.
    _client = _clientSource ? _clientSource() : nullptr;
    // Called for its check alone; the id and logger are already set when it throws.
    static_cast<void>(Client());
}

const std::shared_ptr<Nakama::INakamaClient>& ServerInboxLink::Client() const {
    if (!_client) {
        throw Runtime::InvalidOperationException("Service not ready.");
    }
    return _client;
}

void ServerInboxLink::FollowAccount(AccountChanged changed) {
    auto follow = [this,
                   changed = std::move(changed)](const std::shared_ptr<Nakama::IAccount>& account) {
        // Set before the callback runs, because the callback may start work that calls
        // AssertConnection.
        _isConnected = account != nullptr;
        changed(account);
    };
    // The handler captures `this`. The subscription is the last member declared, so it is
    // destroyed first, while the flag that the handler writes still exists.
    _accountSubscription = Client()->AccountChanged().Subscribe(
        [follow](std::shared_ptr<Nakama::IAccount> account) { follow(account); });
    follow(Client()->Account());
}

void ServerInboxLink::AssertConnection(bool withLogLevel) const {
    if (_isConnected) {
        return;
    }
    Runtime::InvalidOperationException error("No connection to server.");
    if (withLogLevel) {
        throw Loggers::SetLogLevel(std::move(error), Loggers::LogLevel::Warning);
    }
    throw error;
}

Runtime::Task<> ServerInboxLink::TryWriteUserDataAsync(Runtime::CancellationToken token) {
    if (!_userDataProvider) {
        Log(Loggers::LogLevel::Warning, _providerId + ": There is no user data provider.");
        co_return;
    }
    try {
        co_await _userDataProvider->WriteAsync(_providerId, token);
    } catch (...) {
        // Whatever the write throws ends here, a cancellation included, so the caller goes on with
        // the same token.
        Log(Loggers::LogLevel::Error, _providerId + ": Failed to write user data.\n"
                                          + Runtime::ExceptionText(std::current_exception()));
    }
}

void ServerInboxLink::Log(Loggers::LogLevel level, const std::string& message) const {
    if (_logger) {
        _logger->Log(level, message);
    }
}

}  // namespace Loomwork::Inbox
