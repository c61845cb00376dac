#pragma once

// The game-server client every backend service derives from. Its start builds the server
// client from the configuration, registers the persisted connection data with the storage
// service, creates the connection (kept connected) and opens or logs it in as the start-up mode
// says, without waiting for the network. It follows the connection from then on: each change to
// Open loads a fresh Account (retrying every second while the connection's token lives), each
// change to Closed disposes the account.
//
// Main thread only. Its background work (the start-up connection, the account loading) holds
// the client, so none of it outlives it.

#include <exception>
#include <memory>
#include <string>

#include "backend/client/account.h"
#include "backend/client/i_nakama_client.h"
#include "backend/client/nakama_client_config.h"
#include "backend/client/nakama_client_data.h"
#include "host/storage/data_provider.h"

namespace Loomwork::Nakama {

class ChatChannelHolds;

class NakamaBaseClient : public INakamaClient,
                         public std::enable_shared_from_this<NakamaBaseClient> {
public:
    ~NakamaBaseClient() override;
    NakamaBaseClient(const NakamaBaseClient&) = delete;
    NakamaBaseClient& operator=(const NakamaBaseClient&) = delete;

    // The storage id of the client's connection data; one client per process may hold it.
    static constexpr const char* DataProviderId = "bw-nakama-service";

    Runtime::Event<ConnectionStatus>& ConnectionStatusChanged() override {
        return _connectionStatusChanged;
    }

    bool Connected() const override;
    ConnectionStatus GetConnectionStatus() const override;
    Runtime::Task<> OpenAsync() override;
    Runtime::Task<> CloseAsync() override;
    Runtime::Task<> LoginAsync() override;
    Runtime::Task<> LogoutAsync() override;

    Runtime::Event<std::shared_ptr<IAccount>>& AccountChanged() override { return _accountChanged; }

    std::shared_ptr<IAccount> Account() const override { return _account; }

    bool HasAccount() const override { return _account != nullptr; }

    Runtime::Task<::Nakama::ApiAccount>
    GetAccountAsync(Runtime::CancellationToken token = {}) override;

    Runtime::Task<std::string>
    GetUserMetadataJsonAsync(Runtime::CancellationToken token = {}) override;
    Runtime::Task<std::vector<::Nakama::ApiUser>>
    GetUsersAsync(std::vector<std::string> ids, std::vector<std::string> usernames = {},
                  std::vector<std::string> facebookIds = {},
                  Runtime::CancellationToken token = {}) override;
    Runtime::Task<std::optional<::Nakama::ApiUser>>
    GetUserAsync(std::string userId, Runtime::CancellationToken token = {}) override;

    // The base client's own lists ask for ten objects without a limit (the interface's ask for
    // one): callers see the defaults of the type they call through.
    Runtime::Task<::Nakama::ApiStorageObjectList>
    ListStorageObjectsAsync(std::string collection, int limit = 10, std::string cursor = {},
                            Runtime::CancellationToken token = {}) override;
    Runtime::Task<::Nakama::ApiStorageObjectList>
    ListUsersStorageObjectsAsync(std::string userId, std::string collection, int limit = 10,
                                 std::string cursor = {},
                                 Runtime::CancellationToken token = {}) override;
    Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
    ReadStorageObjectAsync(std::string collection, std::string key,
                           Runtime::CancellationToken token = {}) override;
    Runtime::Task<std::vector<::Nakama::ApiStorageObject>>
    ReadStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                            Runtime::CancellationToken token = {}) override;
    Runtime::Task<>
    WriteStorageObjectAsync(std::string collection, std::string key, std::string value,
                            ReadPermissions readPermission = ReadPermissions::Owner,
                            WritePermissions writePermission = WritePermissions::Owner,
                            Runtime::CancellationToken token = {}) override;
    Runtime::Task<> WriteStorageObjectsAsync(std::vector<::Nakama::ApiWriteStorageObject> objects,
                                             Runtime::CancellationToken token = {}) override;
    Runtime::Task<> DeleteStorageObjectAsync(std::string collection, std::string key,
                                             Runtime::CancellationToken token = {}) override;
    Runtime::Task<> DeleteStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                                              Runtime::CancellationToken token = {}) override;

    Runtime::Task<::Nakama::ApiNotificationList>
    ListNotificationsAsync(int limit = 100, std::string cacheableCursor = {},
                           Runtime::CancellationToken token = {}) override;
    Runtime::Task<> DeleteNotificationsAsync(std::vector<std::string> ids,
                                             Runtime::CancellationToken token = {}) override;
    Runtime::Task<::Nakama::ApiGroupList>
    ListGroupsAsync(std::string name = {}, int limit = 10, std::string cursor = {},
                    std::string langTag = {}, std::optional<int> members = std::nullopt,
                    std::optional<bool> open = std::nullopt,
                    Runtime::CancellationToken token = {}) override;
    Runtime::Task<::Nakama::ApiGroupUserList> ListGroupUsersAsync(
        std::string groupId, std::optional<::Nakama::GroupUserState> state = std::nullopt,
        int limit = 10, std::string cursor = {}, Runtime::CancellationToken token = {}) override;
    Runtime::Task<::Nakama::ApiUserGroupList>
    ListUserGroupsAsync(std::optional<::Nakama::GroupUserState> state = std::nullopt,
                        int limit = 10, std::string cursor = {},
                        Runtime::CancellationToken token = {}) override;
    Runtime::Task<::Nakama::ApiUserGroupList> ListUserGroupsAsync(
        std::string userId, std::optional<::Nakama::GroupUserState> state = std::nullopt,
        int limit = 10, std::string cursor = {}, Runtime::CancellationToken token = {}) override;
    Runtime::Task<::Nakama::ApiGroup>
    CreateGroupAsync(std::string name, std::string description = {}, std::string avatarUrl = {},
                     std::string langTag = {}, bool open = true, int maxCount = 100,
                     Runtime::CancellationToken token = {}) override;
    Runtime::Task<> UpdateGroupAsync(std::string groupId, std::string name, bool open,
                                     std::optional<std::string> description = std::nullopt,
                                     std::optional<std::string> avatarUrl = std::nullopt,
                                     std::optional<std::string> langTag = std::nullopt,
                                     Runtime::CancellationToken token = {}) override;
    Runtime::Task<> DeleteGroupAsync(std::string groupId,
                                     Runtime::CancellationToken token = {}) override;
    Runtime::Task<> JoinGroupAsync(std::string groupId,
                                   Runtime::CancellationToken token = {}) override;
    Runtime::Task<> LeaveGroupAsync(std::string groupId,
                                    Runtime::CancellationToken token = {}) override;
    Runtime::Task<> AddGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                       Runtime::CancellationToken token = {}) override;
    Runtime::Task<> BanGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                       Runtime::CancellationToken token = {}) override;
    Runtime::Task<> KickGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                        Runtime::CancellationToken token = {}) override;
    Runtime::Task<> PromoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                           Runtime::CancellationToken token = {}) override;
    Runtime::Task<> DemoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                          Runtime::CancellationToken token = {}) override;
    Runtime::Task<std::pair<::Nakama::Channel, std::shared_ptr<IChatSocket>>>
    JoinChatAsync(std::string channelId, ::Nakama::ChannelType type,
                  Runtime::CancellationToken token = {}) override;
    Runtime::Task<> LeaveChatAsync(std::string channelId,
                                   Runtime::CancellationToken token = {}) override;

    std::string GetUrl(const std::string& path) const override;

    Runtime::Task<::Nakama::ApiLeaderboardRecordList>
    ListLeaderboardRecordsAsync(std::string leaderboardId, std::vector<std::string> ownerIds = {},
                                std::optional<std::int64_t> expiry = std::nullopt,
                                std::optional<int> limit = std::nullopt, std::string cursor = {},
                                Runtime::CancellationToken token = {}) override;

    Runtime::Task<::Nakama::ApiLeaderboardRecordList> ListLeaderboardRecordsAroundOwnerAsync(
        std::string leaderboardId, std::string ownerId,
        std::optional<std::int64_t> expiry = std::nullopt, std::optional<int> limit = std::nullopt,
        std::string cursor = {}, Runtime::CancellationToken token = {}) override;
    Runtime::Task<::Nakama::ApiLeaderboardRecord>
    WriteLeaderboardRecordAsync(std::string leaderboardId, std::int64_t score,
                                std::int64_t subscore = 0, std::string metadata = {}, int op = 0,
                                Runtime::CancellationToken token = {}) override;
    Runtime::Task<> DeleteLeaderboardRecordAsync(std::string leaderboardId,
                                                 Runtime::CancellationToken token = {}) override;
    Runtime::Task<::Nakama::ApiRpc> RpcAsync(std::string id,
                                             Runtime::CancellationToken token = {}) override;
    Runtime::Task<::Nakama::ApiRpc> RpcAsync(std::string id, std::string payload,
                                             Runtime::CancellationToken token = {}) override;

    // AddGroupUsersAsync with that one user.
    [[nodiscard]] Runtime::Task<> AddGroupUserAsync(std::string groupId, std::string userId,
                                                    Runtime::CancellationToken token = {});

    Runtime::Task<std::string> SendHttpRequestAsync(::Nakama::WebRequest request,
                                                    Runtime::CancellationToken token = {}) override;
    NakamaHttpRequest CreateHttpRequest() override;

    Runtime::Task<> ExecuteAsync(Connection::ClientAction action,
                                 Runtime::CancellationToken token) override;
    using INakamaClient::ExecuteAsync;
    Runtime::Task<> ExecuteForValueAsync(Connection::ClientAction storing,
                                         Runtime::CancellationToken token) override;

    // True once the start has run; never reset.
    bool IsReady() const { return _isReady; }

    // The connection, once started; for the derived clients' calls and for tests.
    const std::shared_ptr<Connection>& GetConnection() const { return _connection; }

protected:
    NakamaBaseClient();

    // The start, once. `dataProvider` holds the connection data and saves it. Fails with an
    // argument error for a missing configuration or provider or an unusable server address, and
    // with the storage service's error when another client holds the data's id; the client then
    // stays not ready.
    [[nodiscard]] Runtime::Task<>
    RunInternalAsync(std::shared_ptr<NakamaClientConfig> config, std::string baseUrl,
                     std::shared_ptr<Halden::Storage::IDataProvider<NakamaClientData>> dataProvider,
                     Runtime::CancellationToken token);

    // The readiness error ("Service not ready."), or none once started.
    std::exception_ptr CheckServiceReady() const;
    // The account error ("No account."), or none while an account is loaded.
    std::exception_ptr CheckHasAccount() const;
    // The first of the two.
    std::exception_ptr CheckServiceReadyAndAccount() const;

    const LoggerPtr& Logger() const { return _logger; }

private:
    // One group call of the protocol that takes only the group's id.
    Runtime::Task<>
    GroupAsync(std::string groupId,
               Runtime::Task<> (::Nakama::IClient::*call)(SessionPtr, std::string,
                                                          Runtime::CancellationToken),
               Runtime::CancellationToken token);
    // The membership calls on several users ("add", "ban", "kick", "promote", "demote").
    Runtime::Task<> GroupUsersAsync(std::string groupId, std::string operation,
                                    std::vector<std::string> userIds,
                                    Runtime::CancellationToken token);
    Runtime::Task<::Nakama::ApiRpc> CallRpcAsync(std::string id, std::optional<std::string> payload,
                                                 Runtime::CancellationToken token);
    Runtime::Task<> TryOpenConnectionAsync(StartupConnectionMode mode,
                                           Runtime::CancellationToken token);
    void OnConnectionStatusChanged(ConnectionStatus status);
    Runtime::Task<> LoadAccountAsync();
    void ResetAccount();
    void SetAccount(std::shared_ptr<Nakama::Account> account);

    std::string _baseUrl;
    LoggerPtr _logger;
    std::shared_ptr<Nakama::Account> _account;
    std::shared_ptr<Connection> _connection;
    // Shared with the socket actions, which may outlive a call.
    std::shared_ptr<ChatChannelHolds> _chatHolds;
    Runtime::ScopedSubscription _connectionSubscription;
    Runtime::Event<ConnectionStatus> _connectionStatusChanged;
    Runtime::Event<std::shared_ptr<IAccount>> _accountChanged;
    bool _isReady = false;
};

}  // namespace Loomwork::Nakama
