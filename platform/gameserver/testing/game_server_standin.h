#pragma once

// The project's own game server for tests: it speaks the game server's HTTP protocol on
// 127.0.0.1 (a free port) with state in memory, so that the backend client runs over a real
// socket against answers a test can shape. It serves sign-ins by device, custom, Google and Game
// Center identities with a create flag, signed session tokens with lifetimes on its own clock,
// refresh, logout, links, the account and its update, storage objects, the publisher's routes;
// fault controls script a route's next answers, ban or delete users and change the user-not-found
// text. Every request is logged. Routes of further server areas join in files of their own (see
// AddRoute).
//
// Members are safe to call from the test's thread while the server answers on its own.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/net/testing/loopback_http_server.h"

namespace Nakama::Testing {

class GameServerStandin {
public:
    static constexpr const char* DefaultServerKey = "standin-server-key";
    static constexpr const char* DefaultUserNotFoundText = "User not found";

    struct User {
        std::string id;
        std::string username;
        std::string customId;
        std::vector<std::string> devices;
        std::string googleId;
        std::string gameCenterId;
        bool banned = false;
        // The profile the account update changes.
        std::string displayName;
        std::string avatarUrl;
        std::string langTag;
        std::string location;
        std::string timezone;
        // As the account record gives it, any text.
        std::string createTime = "2026-01-01T00:00:00Z";
        // JSON object text the publisher's user call writes.
        std::string metadata;
        // The player's open resource request (JSON object text), empty when none.
        std::string resourceRequest;
    };

    // A storage object; the version changes with every write.
    struct StoredObject {
        std::string userId;
        std::string collection;
        std::string key;
        std::string value;
        std::string version;
        int permissionRead = 1;
        int permissionWrite = 1;
        // Unix seconds on the server's clock; 0 (an object put by a test) answers the fixed
        // times "2026-01-01T00:00:00Z" and "2026-01-02T00:00:00Z".
        std::int64_t createTime = 0;
        std::int64_t updateTime = 0;
    };

    struct Answer {
        int status = 200;
        std::string body = "{}";
        std::vector<std::pair<std::string, std::string>> headers = {};
    };

    struct LoggedRequest {
        std::string method;
        std::string path;
        // Path and query as sent, undecoded.
        std::string target;
        // Decoded, repeated keys in order.
        std::vector<std::pair<std::string, std::string>> query;
        std::map<std::string, std::string> headers;
        std::string body;

        std::optional<std::string> QueryValue(const std::string& key) const;
    };

    explicit GameServerStandin(std::string serverKey = DefaultServerKey);
    ~GameServerStandin();
    GameServerStandin(const GameServerStandin&) = delete;
    GameServerStandin& operator=(const GameServerStandin&) = delete;

    const std::string& ServerKey() const { return _serverKey; }

    int Port() const;

    // "http://127.0.0.1:<port>".
    std::string Url() const;

    // Adds a user (an id is made when none is given) and gives its id.
    std::string AddUser(User user);
    std::optional<User> FindUser(const std::string& id) const;
    void SetBanned(const std::string& id, bool banned);
    void DeleteUser(const std::string& id);
    std::size_t UserCount() const;
    // Every user, in the order added.
    std::vector<User> Users() const;

    // The Google user tokens the server accepts, each standing for a Google account id.
    void AddGoogleToken(std::string userToken, std::string googleId);
    // The Game Center players the server accepts, by player id and signature.
    void AddGameCenterPlayer(std::string playerId, std::string signature);

    // Lifetimes of new tokens in seconds, on the server's clock.
    void SetTokenLifetimes(std::int64_t authSeconds, std::int64_t refreshSeconds);
    // Moves the server's clock, which starts at the device's time.
    void AdvanceClock(std::int64_t seconds);
    void SetUserNotFoundText(std::string text);

    std::optional<StoredObject> FindObject(const std::string& userId, const std::string& collection,
                                           const std::string& key) const;
    // Stores (or replaces) an object as a write would; a version is made when none is given.
    void PutObject(StoredObject object);
    // Every stored object, in the order first stored.
    std::vector<StoredObject> Objects() const;

    // A group (its JSON object, an id made when it has none) with its members' states by user id
    // (0 owner, 1 officer, 2 member, 3 join request, 4 banned); gives its id.
    std::string AddGroup(std::string groupJson, std::vector<std::pair<std::string, int>> members);

    // Players who ask to join every group made after this call as soon as it is made: an open
    // group takes them in as members, a closed one holds their requests.
    void SetGroupApplicants(std::vector<std::string> userIds);

    // A member of the group who gives `amount` to every resource request made in the group's
    // chat as soon as it is made.
    void SetRequestHelper(const std::string& groupId, const std::string& helperId, int amount);

    // The channel id of a group's chat.
    static std::string GroupChannelId(const std::string& groupId) { return "3." + groupId + ".."; }

    // Stores a message of the sender in the channel (a create time in RFC 3339, the server's now
    // when empty) and sends it to every socket joined to it; gives its id.
    std::string AddChannelMessage(const std::string& channelId, const std::string& senderId,
                                  int code, std::string content, std::string createTime = {});

    // A record of the board, written as the owner's best score.
    void AddLeaderboardRecord(const std::string& leaderboardId, const std::string& ownerId,
                              std::int64_t score);

    // The publisher's routes under "/api/" + key: the key and the headers they require.
    static constexpr const char* DefaultAppKey = "standin-app-key";
    static constexpr const char* PublisherSdkVersion = "1.0.57";
    void SetAppKey(std::string appKey);
    // The game's custom configuration texts by id; an unknown id answers "null".
    void SetGameConfig(std::string id, std::string text);

    // The publisher's leaderboards (a JSON array of leaderboard objects, each with "id" and
    // "name"), the quest profiles (a JSON array) and each profile's quests (a JSON array of quest
    // objects with "id"), which a subject takes, declines and completes. A leaderboard with
    // "enrolsClans": true answers every player's owner state as competing, in a competing clan.
    // A leaderboard's "stages" script its season as a player reads it: each stage
    // {"running_state": n, "next_tick": RFC 3339, "reads": n} answers that many of the player's
    // owner-state reads with its state (2 when absent) and tick (none when absent), the last stage
    // every read after, as the server moves from a season to its pause or the next one.
    void SetPublisherLeaderboards(std::string leaderboards);
    void SetQuestProfiles(std::string profiles);
    void SetProfileQuests(std::string profileId, std::string quests);
    // The entity tag the static leaderboards are answered with.
    std::string PublisherLeaderboardsTag() const;

    // The offers generated for every player and the letters of every player (JSON arrays, as
    // the routes answer them); read and claimed flags are kept per user.
    void SetOffers(std::string offers);
    void SetLetters(std::string letters);

    // A notification for the user, kept for the notification list and pushed to the user's open
    // sockets; gives its id.
    std::string AddNotification(const std::string& userId, std::string subject, std::string content,
                                int code);
    // The remote procedure `id` answers `payload` (the server lower-cases ids).
    void SetRpc(std::string id, std::string payload);
    // The realtime sockets open now.
    int OpenSockets() const;
    // Holds back the answer of each socket's first group chat join until the socket's next
    // join has been answered, as a slow answer overtaken by the client's retry; the socket is in
    // the channel at once.
    void HoldFirstGroupChatJoins(bool hold);

    // A player's socket coming into a channel (a join while in it changes nothing) or leaving it
    // (a closed socket's channels are not counted as left).
    struct ChannelEvent {
        std::string channelId;
        std::string userId;
        bool joined = false;
    };

    // Every channel event so far, oldest first.
    std::vector<ChannelEvent> ChannelEvents() const;
    // Closes every open socket with the code, as a server going away would.
    void CloseSockets(int code = 1000);

    // Signed tokens for the user, as a sign-in would give them: {auth, refresh}.
    std::pair<std::string, std::string> IssueTokens(const std::string& userId);

    // The next requests of `method` `path` get these answers, in order, before normal handling.
    void ScriptNext(const std::string& method, const std::string& path, Answer answer);

    std::vector<LoggedRequest> Requests() const;
    // The requests but the reads of the account ("GET /v2/account"): a sign-in's account load
    // and its account linking each send one, on their own time, so they may come after the call
    // that a test makes next.
    std::vector<LoggedRequest> RequestsButAccountReads() const;
    int CountRequests(const std::string& method, const std::string& path) const;
    void ClearRequests();

    // A route's answer; runs on the server's thread under the state's lock.
    using RouteHandler = std::function<Answer(GameServerStandin&, const LoggedRequest&)>;

private:
    struct Tokens;

    // `path` is exact, or a prefix when it ends in '/'.
    void AddRoute(std::string method, std::string path, RouteHandler handler);
    void AddAccountRoutes();
    void AddStorageRoutes();
    void AddPublisherRoutes();
    void AddLeaderboardRoutes();
    // Groups, notifications, remote procedures and channel history
    // (game_server_standin_social.cc), and the realtime socket (game_server_standin_realtime.cc).
    void AddSocialRoutes();
    void AddRealtime();
    Answer GroupCall(const LoggedRequest& request);
    Answer WriteLeaderboardRecord(const LoggedRequest& request);
    Answer DeleteLeaderboardRecord(const LoggedRequest& request);
    struct SocketSession;
    void OnSocketText(const std::shared_ptr<SocketSession>& session, const std::string& text);
    void OnSocketClosed(const std::shared_ptr<SocketSession>& session);
    // With the state's lock held: sends the envelope to every socket joined to the channel.
    void Broadcast(const std::string& channelId, const std::string& envelope);
    // With the state's lock held: AddChannelMessage.
    std::string PostChannelMessageLocked(const std::string& channelId, const std::string& senderId,
                                         int code, std::string content, std::string createTime);
    Answer ListLeaderboardRecords(const LoggedRequest& request);

    Net::Testing::LoopbackHttpServer::Response
    Serve(const Net::Testing::LoopbackHttpServer::Request& request);

    // The answers of the account routes (game_server_standin_account.cc).
    Answer Authenticate(const LoggedRequest& request);
    Answer Refresh(const LoggedRequest& request);
    Answer Logout(const LoggedRequest& request);
    Answer Link(const LoggedRequest& request);
    Answer GetAccount(const LoggedRequest& request);
    Answer UpdateAccount(const LoggedRequest& request);
    Answer GetUsers(const LoggedRequest& request);

    // The answers of the storage routes (game_server_standin_storage.cc).
    Answer ReadStorage(const LoggedRequest& request);
    Answer WriteStorage(const LoggedRequest& request);
    Answer DeleteStorage(const LoggedRequest& request);
    Answer ListStorage(const LoggedRequest& request);
    // The answers of the publisher's routes (game_server_standin_publisher.cc).
    Answer Publisher(const LoggedRequest& request);
    Answer PublisherCall(const std::string& route, User& user, const LoggedRequest& request);
    // The leaderboard, quest and room-design routes (game_server_standin_publisher_boards.cc);
    // none for another route.
    std::optional<Answer> PublisherBoardsCall(const std::string& route, User& user,
                                              const LoggedRequest& request);
    // The offers and mail routes (game_server_standin_offers_mail.cc); none for another route.
    std::optional<Answer> OffersMailCall(const std::string& route, User& user,
                                         const LoggedRequest& request);
    // A group made by the caller from a create request's body (name, description, language,
    // avatar, openness, size, filters; "exclusive" refuses a caller who is a member elsewhere).
    Answer CreateGroup(const User& caller, const std::string& requestBody);
    // The user is a member, officer or owner of a group; with the state's lock held.
    bool IsGroupMemberLocked(const std::string& userId) const;
    struct Group;
    // An owner's or officer's add, promotion or demotion of the body's users, or the owner's
    // hand-over to the body's target (who becomes owner, the owner an officer).
    Answer ChangeGroupMembersLocked(Group& group, int callerState, const std::string& action,
                                    const std::string& body);
    // The publisher's group routes, one group per player (game_server_standin_groups.cc); none
    // for another route.
    std::optional<Answer> PublisherGroupsCall(const std::string& route, User& user,
                                              const LoggedRequest& request);
    StoredObject* FindObjectLocked(const std::string& userId, const std::string& collection,
                                   const std::string& key);

    bool HasServerKey(const LoggedRequest& request) const;
    // The signed-in user of a bearer token, or the error answer.
    std::variant<User*, Answer> BearerUser(const LoggedRequest& request);
    User* FindByIdentity(const std::string& kind, const std::string& identity);
    // With the state's lock held.
    const User& AddUserLocked(User user);
    std::string NewSession(const User& user, bool created);
    // The user id of a valid, unexpired and not logged-out token of that kind, else none.
    std::optional<std::string> TokenUser(const std::string& token, bool refresh) const;
    std::int64_t Now() const;

    std::string _serverKey;
    std::unique_ptr<Tokens> _tokens;
    mutable std::mutex _mutex;
    std::vector<User> _users;
    std::vector<StoredObject> _storage;
    std::int64_t _nextVersion = 1;
    // Best score by owner, by board.
    std::map<std::string, std::map<std::string, std::int64_t>> _leaderboards;
    std::string _appKey = DefaultAppKey;
    std::map<std::string, std::string> _gameConfigs;
    std::string _publisherLeaderboards = "[]";
    // Users that joined a publisher leaderboard, by board name.
    std::map<std::string, std::set<std::string>> _joinedBoards;
    // Owner-state reads so far, by board name and user, which pick the board's season stage.
    std::map<std::pair<std::string, std::string>, int> _ownerStateReads;
    std::string _questProfiles = "[]";
    std::map<std::string, std::string> _profileQuests;
    // Quests taken, by subject and profile: quest ids in the order taken.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> _takenQuests;
    // Quests whose cooldown was reset, by subject and profile: the start each is answered with
    // (JSON text).
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>>
        _resetQuestStarts;
    // Room designs as JSON object texts, in the order created.
    std::vector<std::string> _roomDesigns;
    std::string _offers = "[]";
    std::string _letters = "[]";
    // Letter ids read and claimed, by user.
    std::map<std::string, std::set<std::string>> _readLetters;
    std::map<std::string, std::set<std::string>> _claimedLetters;
    std::map<std::string, std::string> _googleTokens;
    std::map<std::string, std::string> _gameCenterPlayers;
    std::set<std::string> _revoked;
    std::int64_t _authLifetime = 3600;
    std::int64_t _refreshLifetime = 7 * 24 * 3600;
    std::int64_t _clockOffset = 0;
    std::string _userNotFoundText = DefaultUserNotFoundText;
    std::map<std::pair<std::string, std::string>, std::deque<Answer>> _scripted;
    std::vector<std::pair<std::pair<std::string, std::string>, RouteHandler>> _routes;
    std::vector<LoggedRequest> _log;

    // Groups as JSON objects, with their members' states by user id in the order joined.
    struct Group {
        std::string json;
        std::vector<std::pair<std::string, int>> members;
    };

    std::vector<Group> _groups;
    std::vector<std::string> _groupApplicants;
    // Notifications as JSON object texts, by user.
    std::map<std::string, std::vector<std::string>> _notifications;
    std::int64_t _nextNotification = 1;
    std::map<std::string, std::string> _rpcs;
    // Stored channel messages (JSON object texts), oldest first, by channel id.
    std::map<std::string, std::vector<std::string>> _channelMessages;
    // The scripted helper of a channel's requests: their id and what they give.
    std::map<std::string, std::pair<std::string, int>> _requestHelpers;
    std::int64_t _nextMessage = 1;
    std::vector<std::shared_ptr<SocketSession>> _sockets;
    bool _holdFirstGroupChatJoins = false;
    std::vector<ChannelEvent> _channelEvents;
    // Last: it serves until destroyed, and its handler reaches the members above.
    Net::Testing::LoopbackHttpServer _server;
};

// A storage object's time stamp in RFC 3339 (UTC, whole seconds), `fallback` for 0.
std::string StorageTimeText(std::int64_t unixSeconds, const char* fallback);

// An error body as the server's gateway writes it, with the gRPC status of the HTTP status.
GameServerStandin::Answer ErrorAnswer(int status, const std::string& message);

}  // namespace Nakama::Testing
