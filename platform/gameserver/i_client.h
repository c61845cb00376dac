#pragma once

// The game server's client as the connection and the sign-in methods use it: sign-ins with a
// create flag, links, refresh, logout, the account and its update. Failures raise
// ApiResponseException for an answer other than success, WebTransferException when no answer came,
// and the cancellation error when the token ends the call.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameserver/api_account.h"
#include "platform/gameserver/api_group.h"
#include "platform/gameserver/api_leaderboard.h"
#include "platform/gameserver/api_realtime.h"
#include "platform/gameserver/api_storage.h"
#include "platform/gameserver/session.h"
#include "platform/gameserver/socket.h"
#include "platform/gameserver/web_request.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Nakama {

class IClient {
public:
    virtual ~IClient() = default;

    virtual const std::string& Scheme() const = 0;
    virtual const std::string& Host() const = 0;
    virtual int Port() const = 0;

    virtual Runtime::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, bool create,
                                                              Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<SessionPtr> AuthenticateCustomAsync(std::string id, bool create,
                                                              Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<SessionPtr> AuthenticateGoogleAsync(std::string userToken, bool create,
                                                              Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<SessionPtr>
    AuthenticateGameCenterAsync(GameCenterIdentity identity, bool create,
                                Runtime::CancellationToken token) = 0;

    virtual Runtime::Task<> LinkDeviceAsync(SessionPtr session, std::string id,
                                            Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> LinkCustomAsync(SessionPtr session, std::string id,
                                            Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> LinkGoogleAsync(SessionPtr session, std::string userToken,
                                            Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> LinkGameCenterAsync(SessionPtr session, GameCenterIdentity identity,
                                                Runtime::CancellationToken token) = 0;

    virtual Runtime::Task<SessionPtr> SessionRefreshAsync(SessionPtr session,
                                                          Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> SessionLogoutAsync(SessionPtr session,
                                               Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<ApiAccount> GetAccountAsync(SessionPtr session,
                                                      Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> UpdateAccountAsync(SessionPtr session, ApiAccountUpdate update,
                                               Runtime::CancellationToken token) = 0;
    // The users found by any of the three kinds of id; unknown ones are left out.
    virtual Runtime::Task<std::vector<ApiUser>> GetUsersAsync(SessionPtr session,
                                                              std::vector<std::string> ids,
                                                              std::vector<std::string> usernames,
                                                              std::vector<std::string> facebookIds,
                                                              Runtime::CancellationToken token) = 0;

    // The objects found, in the server's order; objects that are missing or not readable are
    // left out.
    virtual Runtime::Task<std::vector<ApiStorageObject>>
    ReadStorageObjectsAsync(SessionPtr session, std::vector<ApiReadStorageObjectId> ids,
                            Runtime::CancellationToken token) = 0;
    // One request, one transaction; the query carries the publisher's storage-write fields.
    virtual Runtime::Task<std::vector<ApiStorageObjectAck>>
    WriteStorageObjectsAsync(SessionPtr session, std::vector<ApiWriteStorageObject> objects,
                             Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> DeleteStorageObjectsAsync(SessionPtr session,
                                                      std::vector<ApiDeleteStorageObjectId> ids,
                                                      Runtime::CancellationToken token) = 0;
    // The objects of `collection` owned by `userId` that the session may read.
    virtual Runtime::Task<ApiStorageObjectList>
    ListUsersStorageObjectsAsync(SessionPtr session, std::string collection, std::string userId,
                                 int limit, std::string cursor,
                                 Runtime::CancellationToken token) = 0;
    // The board's records (best first) and those of `ownerIds`; `expiry` selects an earlier run.
    virtual Runtime::Task<ApiLeaderboardRecordList>
    ListLeaderboardRecordsAsync(SessionPtr session, std::string leaderboardId,
                                std::vector<std::string> ownerIds,
                                std::optional<std::int64_t> expiry, int limit, std::string cursor,
                                Runtime::CancellationToken token) = 0;

    // A new realtime socket on the server's address, not yet connected.
    virtual SocketPtr NewSocket() const = 0;

    virtual Runtime::Task<ApiNotificationList>
    ListNotificationsAsync(SessionPtr session, int limit, std::string cacheableCursor,
                           Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> DeleteNotificationsAsync(SessionPtr session,
                                                     std::vector<std::string> ids,
                                                     Runtime::CancellationToken token) = 0;

    // Groups whose name matches (the server's '%' wildcard), with the given filters.
    virtual Runtime::Task<ApiGroupList>
    ListGroupsAsync(SessionPtr session, std::string name, std::string cursor, int limit,
                    std::string langTag, std::optional<int> members, std::optional<bool> open,
                    Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<ApiGroupUserList>
    ListGroupUsersAsync(SessionPtr session, std::string groupId, std::optional<int> state,
                        int limit, std::string cursor, Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<ApiUserGroupList>
    ListUserGroupsAsync(SessionPtr session, std::string userId, std::optional<int> state, int limit,
                        std::string cursor, Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<ApiGroup> CreateGroupAsync(SessionPtr session, std::string name,
                                                     std::string description, std::string avatarUrl,
                                                     std::string langTag, bool open, int maxCount,
                                                     Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> UpdateGroupAsync(SessionPtr session, std::string groupId,
                                             ApiGroupUpdate update,
                                             Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> DeleteGroupAsync(SessionPtr session, std::string groupId,
                                             Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> JoinGroupAsync(SessionPtr session, std::string groupId,
                                           Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> LeaveGroupAsync(SessionPtr session, std::string groupId,
                                            Runtime::CancellationToken token) = 0;
    // The membership calls on several users at once: "add", "ban", "kick", "promote", "demote".
    virtual Runtime::Task<> GroupUsersAsync(SessionPtr session, std::string groupId,
                                            std::string operation, std::vector<std::string> ids,
                                            Runtime::CancellationToken token) = 0;

    // The records around the owner's.
    virtual Runtime::Task<ApiLeaderboardRecordList>
    ListLeaderboardRecordsAroundOwnerAsync(SessionPtr session, std::string leaderboardId,
                                           std::string ownerId, std::optional<std::int64_t> expiry,
                                           int limit, std::string cursor,
                                           Runtime::CancellationToken token) = 0;
    // `op` is the protocol's operator number (0 no override).
    virtual Runtime::Task<ApiLeaderboardRecord>
    WriteLeaderboardRecordAsync(SessionPtr session, std::string leaderboardId, std::int64_t score,
                                std::int64_t subscore, std::string metadata, int op,
                                Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> DeleteLeaderboardRecordAsync(SessionPtr session,
                                                         std::string leaderboardId,
                                                         Runtime::CancellationToken token) = 0;

    // Without a payload a GET, else a POST carrying the payload as a JSON string.
    virtual Runtime::Task<ApiRpc> RpcAsync(SessionPtr session, std::string id,
                                           std::optional<std::string> payload,
                                           Runtime::CancellationToken token) = 0;

    // A page of a channel's stored messages, oldest first when `forward`.
    virtual Runtime::Task<ApiChannelMessageList>
    ListChannelMessagesAsync(SessionPtr session, std::string channelId, int limit, bool forward,
                             std::string cursor, Runtime::CancellationToken token) = 0;

    // A custom web call; `session` may be none (an open request, without authorization). Gives
    // the answer's body.
    virtual Runtime::Task<std::string> SendWebRequestAsync(SessionPtr session, WebRequest request,
                                                           Runtime::CancellationToken token) = 0;
    // The same call, giving the status and the entity tag with the body: a not-modified answer
    // (304) is a result here, not a failure.
    virtual Runtime::Task<WebResponse>
    SendWebRequestWithStatusAsync(SessionPtr session, WebRequest request,
                                  Runtime::CancellationToken token) = 0;
};

}  // namespace Nakama
