#pragma once

// What an inbox's server provider holds of the game server: the registered client (taken from
// its source at configure), the connection state that follows the client's account, and the
// upload of the player's data before each fetch. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "host/framework/logger.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama {
class IAccount;
class INakamaClient;
class IUserDataProvider;
}  // namespace Loomwork::Nakama

namespace Loomwork::Inbox {

class ServerInboxLink {
public:
    using ClientSource = std::function<std::shared_ptr<Nakama::INakamaClient>()>;
    using AccountChanged = std::function<void(const std::shared_ptr<Nakama::IAccount>&)>;

    ServerInboxLink(ClientSource clientSource,
                    std::shared_ptr<Nakama::IUserDataProvider> userDataProvider);
    ~ServerInboxLink();
    ServerInboxLink(const ServerInboxLink&) = delete;
    ServerInboxLink& operator=(const ServerInboxLink&) = delete;

    // Takes the client from its source; none is "Service not ready.". The id and logger name
    // the provider in the upload's log lines.
    void Configure(std::string providerId, std::shared_ptr<Loggers::ILogger> logger);

    // "Service not ready." before a client.
    const std::shared_ptr<Nakama::INakamaClient>& Client() const;

    // Follows the client's account from now on: `changed` hears the current one at once and
    // then every change, after the connection state has followed. The subscription is the
    // link's, so `changed` must not hold the link's owner.
    void FollowAccount(AccountChanged changed);

    bool IsConnected() const { return _isConnected; }

    // "No connection to server." unless connected; at Warning when `withLogLevel`.
    void AssertConnection(bool withLogLevel) const;

    // Uploads the player's data under the provider's id. A missing data provider is a warning
    // and a failed upload an error: neither stops the fetch that follows.
    Runtime::Task<> TryWriteUserDataAsync(Runtime::CancellationToken token);

    const std::shared_ptr<Nakama::IUserDataProvider>& UserDataProvider() const {
        return _userDataProvider;
    }

private:
    void Log(Loggers::LogLevel level, const std::string& message) const;

    ClientSource _clientSource;
    std::shared_ptr<Nakama::IUserDataProvider> _userDataProvider;
    std::shared_ptr<Nakama::INakamaClient> _client;
    std::string _providerId;
    std::shared_ptr<Loggers::ILogger> _logger;
    bool _isConnected = false;
    Runtime::ScopedSubscription _accountSubscription;
};

}  // namespace Loomwork::Inbox
