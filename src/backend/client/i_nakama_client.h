#pragma once

// The one way the system talks to the game server: the connection's controls and status, the
// signed-in account, and actions run over the connection with its session and retry rules.
// Guarded operations fail their task with "Service not ready." before the client has started,
// and those that need the player's user id with "No account." while none is loaded.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/connection.h"
#include "backend/client/i_chat_socket.h"
#include "backend/client/nakama_http_request.h"
#include "platform/gameserver/api_account.h"
#include "platform/gameserver/api_group.h"
#include "platform/gameserver/api_leaderboard.h"
#include "platform/gameserver/api_realtime.h"
#include "platform/gameserver/api_storage.h"
#include "platform/gameserver/web_request.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama {

class IAccount;

// The protocol's storage permission numbers, passed unchanged.
enum class ReadPermissions : std::int32_t {
    Nobody = 0,
    Owner = 1,
    Anybody = 2,
};

enum class WritePermissions : std::int32_t {
    Nobody = 0,
    Owner = 1,
};

class INakamaClient {
public:
    virtual ~INakamaClient() = default;

    // Raised after each status change of the connection. A subscriber that raises is reported
    // on the console and the subscribers after it miss that change.
    virtual Runtime::Event<ConnectionStatus>& ConnectionStatusChanged() = 0;
    // The connection exists and is open.
    virtual bool Connected() const = 0;
    // Closed before the start.
    virtual ConnectionStatus GetConnectionStatus() const = 0;
    [[nodiscard]] virtual Runtime::Task<> OpenAsync() = 0;
    [[nodiscard]] virtual Runtime::Task<> CloseAsync() = 0;
    [[nodiscard]] virtual Runtime::Task<> LoginAsync() = 0;
    [[nodiscard]] virtual Runtime::Task<> LogoutAsync() = 0;

    // Raised with each newly loaded account and with none after a reset, as the status event is.
    virtual Runtime::Event<std::shared_ptr<IAccount>>& AccountChanged() = 0;
    virtual std::shared_ptr<IAccount> Account() const = 0;
    virtual bool HasAccount() const = 0;

    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiAccount>
    GetAccountAsync(Runtime::CancellationToken token = {}) = 0;

    // The loaded account's metadata text, as the server gives it now (A).
    [[nodiscard]] virtual Runtime::Task<std::string>
    GetUserMetadataJsonAsync(Runtime::CancellationToken token = {}) = 0;

    // The metadata read into a record (A); a text that does not read leaves the defaults.
    template <Runtime::Record T>
    [[nodiscard]] Runtime::Task<T> GetUserMetadataAsync(Runtime::CancellationToken token = {}) {
        const std::string text = co_await GetUserMetadataJsonAsync(token);
        T value{};
        if (!text.empty()) {
            Runtime::PopulateFromJsonText(text, Runtime::RecordRef(value));
        }
        co_return value;
    }

    // Users by ids, usernames and external ids (A).
    [[nodiscard]] virtual Runtime::Task<std::vector<::Nakama::ApiUser>>
    GetUsersAsync(std::vector<std::string> ids, std::vector<std::string> usernames = {},
                  std::vector<std::string> facebookIds = {},
                  Runtime::CancellationToken token = {}) = 0;
    // None for an unknown id (A).
    [[nodiscard]] virtual Runtime::Task<std::optional<::Nakama::ApiUser>>
    GetUserAsync(std::string userId, Runtime::CancellationToken token = {}) = 0;

    // Storage objects of the loaded account's user (A) or of any user. A list through this
    // interface without a limit asks for one object, as the server's own default does.
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiStorageObjectList>
    ListStorageObjectsAsync(std::string collection, int limit = 1, std::string cursor = {},
                            Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiStorageObjectList>
    ListUsersStorageObjectsAsync(std::string userId, std::string collection, int limit = 1,
                                 std::string cursor = {},
                                 Runtime::CancellationToken token = {}) = 0;
    // None when the object is missing (A).
    [[nodiscard]] virtual Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
    ReadStorageObjectAsync(std::string collection, std::string key,
                           Runtime::CancellationToken token = {}) = 0;
    // One read for all keys, in their order; no keys send nothing (A).
    [[nodiscard]] virtual Runtime::Task<std::vector<::Nakama::ApiStorageObject>>
    ReadStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                            Runtime::CancellationToken token = {}) = 0;
    // Written without a version, so it replaces what is stored.
    [[nodiscard]] virtual Runtime::Task<>
    WriteStorageObjectAsync(std::string collection, std::string key, std::string value,
                            ReadPermissions readPermission = ReadPermissions::Owner,
                            WritePermissions writePermission = WritePermissions::Owner,
                            Runtime::CancellationToken token = {}) = 0;
    // One request; none sends nothing.
    [[nodiscard]] virtual Runtime::Task<>
    WriteStorageObjectsAsync(std::vector<::Nakama::ApiWriteStorageObject> objects,
                             Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    DeleteStorageObjectAsync(std::string collection, std::string key,
                             Runtime::CancellationToken token = {}) = 0;
    // One delete for all keys; no keys send nothing (A).
    [[nodiscard]] virtual Runtime::Task<>
    DeleteStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                              Runtime::CancellationToken token = {}) = 0;

    // The session user's notifications.
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiNotificationList>
    ListNotificationsAsync(int limit = 100, std::string cacheableCursor = {},
                           Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    DeleteNotificationsAsync(std::vector<std::string> ids,
                             Runtime::CancellationToken token = {}) = 0;

    // The protocol's own group calls; a state is passed as its number.
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiGroupList>
    ListGroupsAsync(std::string name = {}, int limit = 10, std::string cursor = {},
                    std::string langTag = {}, std::optional<int> members = std::nullopt,
                    std::optional<bool> open = std::nullopt,
                    Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiGroupUserList> ListGroupUsersAsync(
        std::string groupId, std::optional<::Nakama::GroupUserState> state = std::nullopt,
        int limit = 10, std::string cursor = {}, Runtime::CancellationToken token = {}) = 0;
    // The session user's groups.
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiUserGroupList>
    ListUserGroupsAsync(std::optional<::Nakama::GroupUserState> state = std::nullopt,
                        int limit = 10, std::string cursor = {},
                        Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiUserGroupList> ListUserGroupsAsync(
        std::string userId, std::optional<::Nakama::GroupUserState> state = std::nullopt,
        int limit = 10, std::string cursor = {}, Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiGroup>
    CreateGroupAsync(std::string name, std::string description = {}, std::string avatarUrl = {},
                     std::string langTag = {}, bool open = true, int maxCount = 100,
                     Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    UpdateGroupAsync(std::string groupId, std::string name, bool open,
                     std::optional<std::string> description = std::nullopt,
                     std::optional<std::string> avatarUrl = std::nullopt,
                     std::optional<std::string> langTag = std::nullopt,
                     Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    DeleteGroupAsync(std::string groupId, Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<> JoinGroupAsync(std::string groupId,
                                                         Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    LeaveGroupAsync(std::string groupId, Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    AddGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                       Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    BanGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                       Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    KickGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                        Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    PromoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                           Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    DemoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                          Runtime::CancellationToken token = {}) = 0;

    // Joins the channel on the connection's realtime socket (connecting it first when needed),
    // persisted and not hidden; gives the channel and a chat handle over that socket.
    [[nodiscard]] virtual Runtime::Task<std::pair<::Nakama::Channel, std::shared_ptr<IChatSocket>>>
    JoinChatAsync(std::string channelId, ::Nakama::ChannelType type,
                  Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<> LeaveChatAsync(std::string channelId,
                                                         Runtime::CancellationToken token = {}) = 0;

    // The base address for an empty path, else the base and the path joined by one '/'. Raises
    // "Service not ready." before the start.
    virtual std::string GetUrl(const std::string& path) const = 0;

    // The board's records and the owners' (A); without a limit it asks for 50.
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiLeaderboardRecordList>
    ListLeaderboardRecordsAsync(std::string leaderboardId, std::vector<std::string> ownerIds = {},
                                std::optional<std::int64_t> expiry = std::nullopt,
                                std::optional<int> limit = std::nullopt, std::string cursor = {},
                                Runtime::CancellationToken token = {}) = 0;

    // The records around the owner's (A); without a limit it asks for 50.
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiLeaderboardRecordList>
    ListLeaderboardRecordsAroundOwnerAsync(std::string leaderboardId, std::string ownerId,
                                           std::optional<std::int64_t> expiry = std::nullopt,
                                           std::optional<int> limit = std::nullopt,
                                           std::string cursor = {},
                                           Runtime::CancellationToken token = {}) = 0;
    // The session user's record (A); `op` is the protocol's operator (0: no override).
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiLeaderboardRecord>
    WriteLeaderboardRecordAsync(std::string leaderboardId, std::int64_t score,
                                std::int64_t subscore = 0, std::string metadata = {}, int op = 0,
                                Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<>
    DeleteLeaderboardRecordAsync(std::string leaderboardId,
                                 Runtime::CancellationToken token = {}) = 0;

    // A remote procedure over the connection, without or with a payload.
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiRpc>
    RpcAsync(std::string id, Runtime::CancellationToken token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<::Nakama::ApiRpc>
    RpcAsync(std::string id, std::string payload, Runtime::CancellationToken token = {}) = 0;

    // A custom web call run over the connection with its session; gives the answer's body.
    [[nodiscard]] virtual Runtime::Task<std::string>
    SendHttpRequestAsync(::Nakama::WebRequest request, Runtime::CancellationToken token = {}) = 0;
    // A new web call whose send goes through this client's SendHttpRequestAsync.
    [[nodiscard]] virtual NakamaHttpRequest CreateHttpRequest() = 0;

    // Runs `action` over the connection (its wait for Open, session and retry rules).
    [[nodiscard]] virtual Runtime::Task<> ExecuteAsync(Connection::ClientAction action,
                                                       Runtime::CancellationToken token = {}) = 0;

    template <class T>
    [[nodiscard]] Runtime::Task<T> ExecuteAsync(
        std::function<Runtime::Task<T>(ClientPtr, SessionPtr, Runtime::CancellationToken)> action,
        Runtime::CancellationToken token = {}) {
        auto result = std::make_shared<std::optional<T>>();
        // Built apart from the co_await: this compiler mishandles temporaries inside one.
        Connection::ClientAction storing = [action = std::move(action),
                                            result](ClientPtr client, SessionPtr session,
                                                    Runtime::CancellationToken callToken) {
            return Store(action(std::move(client), std::move(session), callToken), result);
        };
        co_await ExecuteForValueAsync(std::move(storing), token);
        co_return std::move(**result);
    }

    // The run behind the forms that give a value (Connection::ExecuteForValueAsync).
    [[nodiscard]] virtual Runtime::Task<>
    ExecuteForValueAsync(Connection::ClientAction storing, Runtime::CancellationToken token) = 0;

private:
    template <class T>
    static Runtime::Task<> Store(Runtime::Task<T> task, std::shared_ptr<std::optional<T>> result) {
        *result = co_await task;
    }
};

RUNTIME_TYPE_NAME(INakamaClient, "Loomwork.Nakama.INakamaClient")

}  // namespace Loomwork::Nakama
