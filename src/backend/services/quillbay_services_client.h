/*
 * Gives game code one object for the general server functions and the publisher's own, so both
 * work on the same connection and session. Create makes the object, RunAsync takes the
 * configuration and starts it, and operations get through only after that. Auth and AuthVoid are
 * the path for operations that need a signed-in user: they hand the call the connection's client
 * and session. A failed check arrives in the returned task, not as an exception from the call, so
 * callers must look at the task's result.
 */
#pragma once

// The game-server client the game registers: the base client (connection, session, account,
// storage) with the publisher's own services on the same server. Its start initialises the
// publisher's process-wide settings (once per process: a later start keeps the first keys),
// keeps its connection data in "qbcloud-service.json" (readable by its owner only, it holds the
// session's tokens) and puts its web calls under the server address, "/api/" and the
// application key.

#include <functional>
#include <memory>
#include <string>

#include "backend/client/nakama_base_client.h"
#include "backend/client/nakama_client_config.h"
#include "backend/services/i_quillbay_services_client.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama {

// Adds the publisher's fields to the base settings. Server address, server key and startup mode
// are still set through the base part, and a start without AppKey is refused.
struct QuillbayServicesClientConfig : NakamaClientConfig {
    // The constructor picks none of these three addresses; whoever fills the configuration chooses
    // one.
    static constexpr const char* DefaultProductionEndpoint = "https://services.quillbay.example";
    static constexpr const char* DefaultStagingEndpoint =
        "https://staging.services.quillbay.example";
    static constexpr const char* DefaultDevelopmentEndpoint =
        "https://dev.services.quillbay.example";

    // Port belongs to the base, so it is assigned in the body, after the base constructor has set
    // its own default. A value assigned later by the caller wins, as in the tests, which use the
    // port of a local server.
    QuillbayServicesClientConfig() { Port = 443; }

    // Required.
    std::string AppKey;
    // The build's version when empty.
    std::string AppVersion;
    std::string DeviceId;
    std::string Idfa;
    // Both callbacks are empty unless set, and calling an empty std::function throws, so check
    // before each call. Whatever they capture must outlive the configuration, which is shared and
    // may live longer than the code that filled it.
    std::function<int()> GetLevel;
    std::function<int()> GetPlayingTime;
};

// Callers may hold it by its own type or by either base. Where a name is declared again here, the
// base overloads of that name are hidden, which is why using declarations stand between the
// overrides.
class QuillbayServicesClient final : public NakamaBaseClient, public IQuillbayServicesClient {
public:
    // Lies directly in the persistent data folder. With another name the client would no longer
    // find the session saved by an earlier run.
    static constexpr const char* FileName = "qbcloud-service.json";

    // The only way to get an instance, as the constructor is private. The client comes back
    // unstarted: until RunAsync has done its work, operations end with "Service not ready."
    [[nodiscard]] static std::shared_ptr<QuillbayServicesClient> Create();

    // Raises argument-null "config" or "AppKey" at once; then see NakamaBaseClient.
    [[nodiscard]] Runtime::Task<> RunAsync(std::shared_ptr<QuillbayServicesClientConfig> config,
                                           Runtime::CancellationToken token = {});

    // The typed forms of the interface.
    using IQuillbayServicesClient::ListQuestsAsync;

    // Needs an account: on a started client without one the task fails with "No account." The
    // default token is repeated on the overrides because C++ takes default arguments from the
    // static type, so a caller holding this class could not leave it out otherwise.
    Runtime::Task<Quillbay::Services::UserPurchaseData>
    GetUserPurchaseDataAsync(Token token = {}) override;
    Runtime::Task<> WriteUserMetadataAsync(std::string metadata, Token token = {}) override;
    // Needs a started client but no account, so it can be used before sign-in. The JSON comes back
    // as text: for id "shop" the request goes to v1/game_custom_configs/shop under the application
    // key, and parsing is the caller's task.
    Runtime::Task<std::optional<std::string>>
    GetCustomGameConfigJsonAsync(std::string id, Token token = {}) override;
    Runtime::Task<Quillbay::Services::ApiStorageDeclarationsList>
    ListUsersStorageDeclarationsAsync(int limit, std::optional<std::string> cursor,
                                      Token token = {}) override;
    Runtime::Task<::Nakama::ListUserGroupsModel>
    ListUserGroupsExAsync(std::string userId, std::optional<::Nakama::GroupUserState> state,
                          std::optional<int> limit, std::optional<std::string> cursor,
                          Token token = {}) override;
    Runtime::Task<::Nakama::ListGroupsResultModel>
    ListGroupsExAsync(Quillbay::Services::ListGroupsExArguments arguments,
                      Token token = {}) override;
    // The optional flag has three states: std::nullopt is not the same argument as false.
    Runtime::Task<::Nakama::GroupModel>
    CreateGroupExAsync(Quillbay::Services::GroupDescription group, std::optional<bool> exclusive,
                       Token token = {}) override;
    Runtime::Task<::Nakama::GroupModel>
    CreateGroupExclusivelyAsync(Quillbay::Services::GroupDescription group,
                                Token token = {}) override;
    Runtime::Task<> UpdateGroupExAsync(std::string groupId,
                                       Quillbay::Services::GroupDescription group,
                                       Token token = {}) override;
    // An empty groupId is refused with an error that names it. The id is escaped in the path and
    // the rest goes into the query: ("g 1", true, 2, 30, "a b") asks for
    // groups/g%201/list?only_members=true&state=2&limit=30&cursor=a%20b. To read on, pass the
    // cursor of the last result.
    Runtime::Task<::Nakama::ApiGroupUserList>
    ListGroupUsersExAsync(std::string groupId, bool onlyMembers, std::optional<int> state,
                          int limit, std::optional<std::string> cursor, Token token = {}) override;
    Runtime::Task<::Nakama::AddGroupUsersExclusivelyResult>
    AddGroupUsersExclusivelyAsync(std::string groupId, std::vector<std::string> userIds,
                                  Token token = {}) override;
    Runtime::Task<> KickGroupUsersExAsync(std::string groupId, std::vector<std::string> userIds,
                                          std::optional<bool> postMoreInfoToChat,
                                          Token token = {}) override;
    Runtime::Task<> JoinGroupExclusivelyAsync(std::string groupId, Token token = {}) override;
    Runtime::Task<> WriteGroupMetadataAsync(std::string groupId, std::string metadata,
                                            Token token = {}) override;
    // The base client's forms without a state stay callable beside these.
    using NakamaBaseClient::DemoteGroupUsersAsync;
    using NakamaBaseClient::PromoteGroupUsersAsync;
    // Declaring this name hides the base overloads, so without the using lines above a call
    // without a state would not compile on this type.
    Runtime::Task<> PromoteGroupUsersAsync(std::string groupId, ::Nakama::GroupUserState state,
                                           std::vector<std::string> userIds,
                                           Token token = {}) override;
    Runtime::Task<> DemoteGroupUsersAsync(std::string groupId, ::Nakama::GroupUserState state,
                                          std::vector<std::string> userIds,
                                          Token token = {}) override;
    Runtime::Task<> TransferSuperadminRightsAsync(std::string groupId, std::string userId,
                                                  Token token = {}) override;
    // Without a cursor, reading begins at the end that the direction implies: with forward true,
    // the oldest message comes first. Pass a cursor from an earlier page to go on from there.
    Runtime::Task<::Nakama::ApiChannelMessageList>
    GetChatHistoryAsync(std::string channelId, int limit, bool forward,
                        std::optional<std::string> cursor, Token token = {}) override;
    // Reads the same list as the form above, with the id taken from the channel. The channel comes
    // by reference while other operations take their arguments by value, so keep it alive until
    // the task has ended.
    Runtime::Task<::Nakama::ApiChannelMessageList>
    GetChatHistoryAsync(const ::Nakama::Channel& channel, int limit, bool forward,
                        std::optional<std::string> cursor, Token token = {}) override;
    Runtime::Task<Quillbay::Services::ResourceRequestConfig>
    GetResourceRequestConfigAsync(Token token = {}) override;
    Runtime::Task<std::optional<Quillbay::Services::ResourceRequestData>>
    GetResourceRequestAsync(Token token = {}) override;
    Runtime::Task<Quillbay::Services::ResourceRequestData>
    CreateResourceRequestAsync(std::string channelId, std::string resourceId,
                               Token token = {}) override;
    Runtime::Task<std::optional<Quillbay::Services::ResourceRequestData>>
    CloseResourceRequestAsync(Token token = {}) override;
    Runtime::Task<Quillbay::Services::SendRequestedResourceResult>
    SendRequestedResourceAsync(std::string channelId, std::string resourceId, int amount,
                               std::string recipientUserId, Token token = {}) override;
    // The overloads differ only in their arguments, so choose them with care. A bare std::nullopt
    // fits three of them equally and does not compile; pass a typed optional. A lone string is
    // taken as an etag, not as a name: the form with a name has no default for its etag, so write
    // ("race", std::nullopt).
    Runtime::Task<std::vector<LeaderboardModel>> ListLeaderboardsAsync(Token token = {}) override;
    Runtime::Task<Quillbay::Services::Leaderboards::LeaderboardsResult>
    ListLeaderboardsAsync(std::optional<std::string> etag, Token token = {}) override;
    Runtime::Task<std::vector<LeaderboardResponseItem>>
    ListLeaderboardsAsync(std::optional<std::vector<LeaderboardRequestItem>> items,
                          Token token = {}) override;
    Runtime::Task<std::optional<LeaderboardResponseItem>>
    ListLeaderboardsAsync(std::optional<LeaderboardRequestItem> item, Token token = {}) override;
    Runtime::Task<std::optional<LeaderboardResponseItem>>
    ListLeaderboardsAsync(std::string leaderboardName, std::optional<std::string> etag,
                          Token token = {}) override;
    Runtime::Task<> JoinLeaderboardAsync(std::string name, Token token = {}) override;
    // Reads the board together with the signed-in user's standing on it. After a successful
    // JoinLeaderboardAsync for the same name, the state reports that the user can compete.
    Runtime::Task<Quillbay::Services::Leaderboards::LeaderboardAndOwnerState>
    GetLeaderboardAndOwnerStateAsync(std::string name, Token token = {}) override;
    Runtime::Task<> DBG_WriteLeaderboardAsync(std::string leaderboardId, std::string ownerId,
                                              int score, std::optional<int> subscore,
                                              Token token = {}) override;
    Runtime::Task<std::vector<Quillbay::Services::Quests::QuestsProfile>>
    ListQuestsProfilesAsync(Token token = {}) override;
    // Gives the quests in their general form; the typed templates of the same name come from the
    // interface through the using line above, and would be hidden by this declaration without it.
    Runtime::Task<std::vector<QuestModel>>
    ListQuestsAsync(std::string subjectId, std::string profileId, Token token = {}) override;
    Runtime::Task<Quillbay::Services::Quests::QuestsInfoModel>
    GetQuestsInfoAsync(std::string subjectId, std::string profileId, Token token = {}) override;
    // Quest, subject and profile are plain strings, so swapped arguments compile without a
    // warning. The quest operations keep one order: quest first where there is one, then subject,
    // then profile.
    Runtime::Task<std::vector<QuestModel>> TakeQuestAsync(std::string questId,
                                                          std::string subjectId,
                                                          std::string profileId, bool force,
                                                          Token token = {}) override;
    Runtime::Task<Quillbay::Services::Quests::ResetQuestTimerResponseModel>
    ResetQuestTimerAsync(std::string questId, std::string subjectId, std::string profileId,
                         Token token = {}) override;
    Runtime::Task<> DeclineQuestAsync(std::string questId, std::string subjectId,
                                      std::string profileId, Token token = {}) override;
    Runtime::Task<> CompleteQuestAsync(std::string questId, std::string subjectId,
                                       std::string profileId, Token token = {}) override;
    Runtime::Task<> Dev_RemoveAllQuestsSinceLastReset(std::string subjectId, std::string profileId,
                                                      Token token = {}) override;
    Runtime::Task<> Dev_MoveAllQuestsToPast(int periodHours, Token token = {}) override;
    Runtime::Task<std::optional<Quillbay::Services::RoomDesigns::CreateRoomDesignResultModel>>
    CreateRoomDesignAsync(std::string roomId, std::string username, int avatarId, std::string data,
                          Token token = {}) override;
    Runtime::Task<>
    VoteForRoomDesignAsync(std::vector<Quillbay::Services::RoomDesigns::RoomDesignVote> votes,
                           Token token = {}) override;
    Runtime::Task<RoomDesignRecords>
    GetRoomDesignsForVotingAsync(int count, std::vector<std::string> excludedIds,
                                 Token token = {}) override;
    Runtime::Task<RoomDesignRecords> GetRoomDesignsAsync(std::vector<std::string> designIds,
                                                         Token token = {}) override;
    Runtime::Task<RoomDesignRecords>
    GetRoomDesignsLeaderboardAsync(std::string roomId, int count,
                                   std::vector<std::string> excludedIds, Token token = {}) override;

private:
    QuillbayServicesClient() = default;

    // Being separate from RunAsync lets argument errors leave the RunAsync call itself, while
    // failures of the start itself end up in the task.
    Runtime::Task<> StartAsync(std::shared_ptr<QuillbayServicesClientConfig> config,
                               Runtime::CancellationToken token);

    // The operation behind the ready and account checks, through the connection.
    template <class T>
    Runtime::Task<T> Auth(std::function<Runtime::Task<T>(ClientPtr, SessionPtr, Token)> call,
                          Token token);
    // The counterpart of Auth for operations without a result. It takes the connection's own
    // action type, so it needs no template argument.
    Runtime::Task<> AuthVoid(Connection::ClientAction call, Token token);
};

// The text repeats the qualified class name with dots, so a rename has to change both.
RUNTIME_TYPE_NAME(QuillbayServicesClient, "Loomwork.Nakama.QuillbayServicesClient")

}  // namespace Loomwork::Nakama
