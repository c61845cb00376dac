#pragma once

// The game server's client over HTTP: JSON bodies, the server key (Basic) for sign-ins and
// refresh, the session's bearer token for the rest. It keeps no session of its own and never
// refreshes one by itself: its callers decide when to.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gameserver/i_client.h"

namespace Nakama {

class Client final : public IClient {
public:
    // Answers past `bodyLimit` bytes fail the call as a transfer error.
    static constexpr std::size_t DefaultBodyLimit = 64 * 1024 * 1024;

    Client(std::string scheme, std::string host, int port, std::string serverKey,
           int timeoutMilliseconds = 30'000);

    // Gets one line per request sent and per answer, with the authorization, the server key and
    // the session tokens of bodies replaced by "***".
    using TrafficLogger = std::function<void(const std::string&)>;

    void SetTrafficLogger(TrafficLogger logger) { _trafficLogger = std::move(logger); }

    // Bodies go gzip-compressed both ways (the server inflates requests and compresses answers
    // for a client that takes gzip).
    void SetCompression(bool gzip) { _gzip = gzip; }

    const std::string& Scheme() const override { return _scheme; }

    const std::string& Host() const override { return _host; }

    int Port() const override { return _port; }

    Runtime::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, bool create,
                                                      Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> AuthenticateCustomAsync(std::string id, bool create,
                                                      Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr> AuthenticateGoogleAsync(std::string userToken, bool create,
                                                      Runtime::CancellationToken token) override;
    Runtime::Task<SessionPtr>
    AuthenticateGameCenterAsync(GameCenterIdentity identity, bool create,
                                Runtime::CancellationToken token) override;

    Runtime::Task<> LinkDeviceAsync(SessionPtr session, std::string id,
                                    Runtime::CancellationToken token) override;
    Runtime::Task<> LinkCustomAsync(SessionPtr session, std::string id,
                                    Runtime::CancellationToken token) override;
    Runtime::Task<> LinkGoogleAsync(SessionPtr session, std::string userToken,
                                    Runtime::CancellationToken token) override;
    Runtime::Task<> LinkGameCenterAsync(SessionPtr session, GameCenterIdentity identity,
                                        Runtime::CancellationToken token) override;

    Runtime::Task<SessionPtr> SessionRefreshAsync(SessionPtr session,
                                                  Runtime::CancellationToken token) override;
    Runtime::Task<> SessionLogoutAsync(SessionPtr session,
                                       Runtime::CancellationToken token) override;
    Runtime::Task<ApiAccount> GetAccountAsync(SessionPtr session,
                                              Runtime::CancellationToken token) override;
    Runtime::Task<> UpdateAccountAsync(SessionPtr session, ApiAccountUpdate update,
                                       Runtime::CancellationToken token) override;
    // The users found by any of the three kinds of id; unknown ones are left out.
    Runtime::Task<std::vector<ApiUser>> GetUsersAsync(SessionPtr session,
                                                      std::vector<std::string> ids,
                                                      std::vector<std::string> usernames,
                                                      std::vector<std::string> facebookIds,
                                                      Runtime::CancellationToken token) override;

    // The objects found, in the server's order; objects that are missing or not readable are
    // left out.
    Runtime::Task<std::vector<ApiStorageObject>>
    ReadStorageObjectsAsync(SessionPtr session, std::vector<ApiReadStorageObjectId> ids,
                            Runtime::CancellationToken token) override;
    // One request, one transaction; the query carries the publisher's storage-write fields.
    Runtime::Task<std::vector<ApiStorageObjectAck>>
    WriteStorageObjectsAsync(SessionPtr session, std::vector<ApiWriteStorageObject> objects,
                             Runtime::CancellationToken token) override;
    Runtime::Task<> DeleteStorageObjectsAsync(SessionPtr session,
                                              std::vector<ApiDeleteStorageObjectId> ids,
                                              Runtime::CancellationToken token) override;
    // The objects of `collection` owned by `userId` that the session may read.
    Runtime::Task<ApiStorageObjectList>
    ListUsersStorageObjectsAsync(SessionPtr session, std::string collection, std::string userId,
                                 int limit, std::string cursor,
                                 Runtime::CancellationToken token) override;
    // The board's records (best first) and those of `ownerIds`; `expiry` selects an earlier run.
    Runtime::Task<ApiLeaderboardRecordList>
    ListLeaderboardRecordsAsync(SessionPtr session, std::string leaderboardId,
                                std::vector<std::string> ownerIds,
                                std::optional<std::int64_t> expiry, int limit, std::string cursor,
                                Runtime::CancellationToken token) override;

    // A new realtime socket on the server's address, not yet connected.
    SocketPtr NewSocket() const override;

    Runtime::Task<ApiNotificationList>
    ListNotificationsAsync(SessionPtr session, int limit, std::string cacheableCursor,
                           Runtime::CancellationToken token) override;
    Runtime::Task<> DeleteNotificationsAsync(SessionPtr session, std::vector<std::string> ids,
                                             Runtime::CancellationToken token) override;

    // Groups whose name matches (the server's '%' wildcard), with the given filters.
    Runtime::Task<ApiGroupList> ListGroupsAsync(SessionPtr session, std::string name,
                                                std::string cursor, int limit, std::string langTag,
                                                std::optional<int> members,
                                                std::optional<bool> open,
                                                Runtime::CancellationToken token) override;
    Runtime::Task<ApiGroupUserList> ListGroupUsersAsync(SessionPtr session, std::string groupId,
                                                        std::optional<int> state, int limit,
                                                        std::string cursor,
                                                        Runtime::CancellationToken token) override;
    Runtime::Task<ApiUserGroupList> ListUserGroupsAsync(SessionPtr session, std::string userId,
                                                        std::optional<int> state, int limit,
                                                        std::string cursor,
                                                        Runtime::CancellationToken token) override;
    Runtime::Task<ApiGroup> CreateGroupAsync(SessionPtr session, std::string name,
                                             std::string description, std::string avatarUrl,
                                             std::string langTag, bool open, int maxCount,
                                             Runtime::CancellationToken token) override;
    Runtime::Task<> UpdateGroupAsync(SessionPtr session, std::string groupId, ApiGroupUpdate update,
                                     Runtime::CancellationToken token) override;
    Runtime::Task<> DeleteGroupAsync(SessionPtr session, std::string groupId,
                                     Runtime::CancellationToken token) override;
    Runtime::Task<> JoinGroupAsync(SessionPtr session, std::string groupId,
                                   Runtime::CancellationToken token) override;
    Runtime::Task<> LeaveGroupAsync(SessionPtr session, std::string groupId,
                                    Runtime::CancellationToken token) override;
    // The membership calls on several users at once: "add", "ban", "kick", "promote", "demote".
    Runtime::Task<> GroupUsersAsync(SessionPtr session, std::string groupId, std::string operation,
                                    std::vector<std::string> ids,
                                    Runtime::CancellationToken token) override;

    // The records around the owner's.
    Runtime::Task<ApiLeaderboardRecordList>
    ListLeaderboardRecordsAroundOwnerAsync(SessionPtr session, std::string leaderboardId,
                                           std::string ownerId, std::optional<std::int64_t> expiry,
                                           int limit, std::string cursor,
                                           Runtime::CancellationToken token) override;
    // `op` is the protocol's operator number (0 no override).
    Runtime::Task<ApiLeaderboardRecord>
    WriteLeaderboardRecordAsync(SessionPtr session, std::string leaderboardId, std::int64_t score,
                                std::int64_t subscore, std::string metadata, int op,
                                Runtime::CancellationToken token) override;
    Runtime::Task<> DeleteLeaderboardRecordAsync(SessionPtr session, std::string leaderboardId,
                                                 Runtime::CancellationToken token) override;

    // Without a payload a GET, else a POST carrying the payload as a JSON string.
    Runtime::Task<ApiRpc> RpcAsync(SessionPtr session, std::string id,
                                   std::optional<std::string> payload,
                                   Runtime::CancellationToken token) override;

    // A page of a channel's stored messages, oldest first when `forward`.
    Runtime::Task<ApiChannelMessageList>
    ListChannelMessagesAsync(SessionPtr session, std::string channelId, int limit, bool forward,
                             std::string cursor, Runtime::CancellationToken token) override;

    // A custom web call; `session` may be none (an open request, without authorization). Gives
    // the answer's body.
    Runtime::Task<std::string> SendWebRequestAsync(SessionPtr session, WebRequest request,
                                                   Runtime::CancellationToken token) override;
    Runtime::Task<WebResponse>
    SendWebRequestWithStatusAsync(SessionPtr session, WebRequest request,
                                  Runtime::CancellationToken token) override;

private:
    // The answer's body on success; raises the library's failures otherwise.
    // No "Authorization" header when `authorization` is empty; `extraHeaders` follow the rest.
    Runtime::Task<std::string>
    SendAsync(std::string method, std::string pathAndQuery, std::string authorization,
              std::string body, Runtime::CancellationToken token,
              std::vector<std::pair<std::string, std::string>> extraHeaders = {}) const;
    // The same, with a not-modified answer as a result.
    Runtime::Task<WebResponse>
    SendForStatusAsync(std::string method, std::string pathAndQuery, std::string authorization,
                       std::string body, Runtime::CancellationToken token,
                       std::vector<std::pair<std::string, std::string>> extraHeaders) const;
    // The web call's authorization, headers and target.
    struct PreparedWebRequest;
    static PreparedWebRequest Prepare(const SessionPtr& session, WebRequest request);

    Runtime::Task<SessionPtr> AuthenticateAsync(std::string kind, std::string body, bool create,
                                                Runtime::CancellationToken token) const;
    Runtime::Task<> LinkAsync(SessionPtr session, std::string kind, std::string body,
                              Runtime::CancellationToken token) const;

    std::string BasicAuthorization() const;

    std::string _scheme;
    std::string _host;
    int _port;
    std::string _serverKey;
    int _timeoutMilliseconds;
    TrafficLogger _trafficLogger;
    bool _gzip = false;
};

}  // namespace Nakama
