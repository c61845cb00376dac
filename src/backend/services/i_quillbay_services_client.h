/*
 * Declares an abstract client whose operations each hand back a task, plus two templates that turn
 * raw results into the caller's own types. The templates keep no state: each awaits one of the
 * virtual operations and converts what comes back, so an implementation supplies only the untyped
 * versions. Text and list parameters are taken by value, so a pending task can own them after the
 * caller's variables are gone; the chat channel is the one parameter taken by reference. Several
 * operations share a name and are told apart only by their argument types, which matters when
 * passing an empty optional or a bare string.
 */
#pragma once

// The publisher's services as the game calls them through its registered game-server client:
// purchases and metadata, the game's configurations, storage keys, groups, resource requests,
// leaderboards, quests and room designs. Every operation fails its task with "Service not
// ready." before the client's start and, but for the two configuration reads, with "No account."
// while no account is loaded; the others run through the connection, which waits for it to open
// and restores a rejected session once.

#include <optional>
#include <string>
#include <vector>

#include "backend/publisher/nakama_groups_extentions.h"
#include "backend/publisher/nakama_leaderboards_extensions.h"
#include "backend/publisher/nakama_quests_extensions.h"
#include "backend/publisher/nakama_room_designs_extensions.h"
#include "backend/publisher/publisher_web_calls.h"
#include "platform/gameserver/api_realtime.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama {

// The aliases shorten the publisher's long names, and they do not always repeat them:
// LeaderboardResponseItem stands for LeaderboardResponseModel. The token defaults below belong to
// this static type, because C++ picks default arguments from the type the call is made through and
// not from the override that runs.
class IQuillbayServicesClient {
public:
    using Token = Runtime::CancellationToken;
    using LeaderboardModel = Quillbay::Services::Leaderboards::LeaderboardModel;
    using LeaderboardRequestItem = Quillbay::Services::Leaderboards::LeaderboardRequestItem;
    using LeaderboardResponseItem = Quillbay::Services::Leaderboards::LeaderboardResponseModel;
    using QuestModel = Quillbay::Services::Quests::QuestModel;
    using RoomDesignRecords = std::vector<Quillbay::Services::RoomDesigns::RoomDesignRecord>;

    // Virtual, so that an implementation owned through a pointer to this interface is destroyed
    // completely.
    virtual ~IQuillbayServicesClient() = default;

    // The configuration read into a record; none when the server has none.
    template <Runtime::Record T>
    Runtime::Task<std::optional<T>> GetCustomGameConfigAsync(std::string id, Token token = {}) {
        // Only the request can be cancelled: the token goes into this await, and the parsing after
        // it runs without one. A failure of the awaited task passes through to the caller as an
        // exception and is not turned into an empty result.
        const std::optional<std::string> text =
            co_await GetCustomGameConfigJsonAsync(std::move(id), token);
        if (!text) {
            co_return std::nullopt;
        }
        // Value-initialised, so members without an initialiser of their own start at zero or empty
        // and not at an indeterminate value if the JSON leaves them out.
        T value{};
        // RecordRef refers to the local value, so parsing writes straight into it. When parsing
        // reports failure the record is dropped, even if some members were already filled. The
        // caller therefore sees the same empty optional for text that cannot be read as for a
        // configuration that does not exist; code that must tell the two apart has to read the
        // JSON text itself.
        if (!Runtime::PopulateFromJsonText(*text, Runtime::RecordRef(value))) {
            co_return std::nullopt;
        }
        co_return value;
    }

    // The quests with their task, reward and custom data read into the given types.
    template <class TTask, class TReward, class TCustomData>
    Runtime::Task<
        std::vector<Quillbay::Services::Quests::TypedQuestModel<TTask, TReward, TCustomData>>>
    ListQuestsAsync(std::string subjectId, std::string profileId, Token token = {}) {
        // This picks the virtual overload with the same parameters: the three template types
        // cannot be deduced from two strings and a token, so the template drops out unless its
        // types are written explicitly. A derived class that declares its own ListQuestsAsync
        // hides this template by the C++ name rules, so typed calls are best made through the
        // interface type.
        std::vector<QuestModel> quests =
            co_await ListQuestsAsync(std::move(subjectId), std::move(profileId), token);
        std::vector<Quillbay::Services::Quests::TypedQuestModel<TTask, TReward, TCustomData>> typed;
        // The loop takes a non-const reference because each quest is moved into its typed form.
        // The source list is spent afterwards, and the result keeps the server list's order and
        // length; an empty list gives an empty result.
        for (QuestModel& quest : quests) {
            typed.push_back(
                Quillbay::Services::Quests::ToTyped<TTask, TReward, TCustomData>(std::move(quest)));
        }
        co_return typed;
    }

    virtual Runtime::Task<Quillbay::Services::UserPurchaseData>
    GetUserPurchaseDataAsync(Token token = {}) = 0;
    virtual Runtime::Task<> WriteUserMetadataAsync(std::string metadata, Token token = {}) = 0;
    // An empty optional is a normal outcome here and separate from a failed task. The typed
    // template above is built on this method, so an implementation that changes when it returns
    // nothing also changes the template.
    virtual Runtime::Task<std::optional<std::string>>
    GetCustomGameConfigJsonAsync(std::string id, Token token = {}) = 0;
    virtual Runtime::Task<Quillbay::Services::ApiStorageDeclarationsList>
    ListUsersStorageDeclarationsAsync(int limit, std::optional<std::string> cursor,
                                      Token token = {}) = 0;
    // The leading :: is required. Inside Loomwork::Nakama a plain Nakama would be looked up as
    // this enclosing namespace, not as the global one that holds the protocol's types.
    virtual Runtime::Task<::Nakama::ListUserGroupsModel>
    ListUserGroupsExAsync(std::string userId, std::optional<::Nakama::GroupUserState> state,
                          std::optional<int> limit, std::optional<std::string> cursor,
                          Token token = {}) = 0;
    virtual Runtime::Task<::Nakama::ListGroupsResultModel>
    ListGroupsExAsync(Quillbay::Services::ListGroupsExArguments arguments, Token token = {}) = 0;
    // The exclusive flag has three states: true, false and not given. An absent value is not the
    // same argument as false.
    virtual Runtime::Task<::Nakama::GroupModel>
    CreateGroupExAsync(Quillbay::Services::GroupDescription group, std::optional<bool> exclusive,
                       Token token = {}) = 0;
    virtual Runtime::Task<::Nakama::GroupModel>
    CreateGroupExclusivelyAsync(Quillbay::Services::GroupDescription group, Token token = {}) = 0;
    virtual Runtime::Task<> UpdateGroupExAsync(std::string groupId,
                                               Quillbay::Services::GroupDescription group,
                                               Token token = {}) = 0;
    // Unlike the listing of a user's groups, the limit here is mandatory, while state and cursor
    // may be left empty.
    virtual Runtime::Task<::Nakama::ApiGroupUserList>
    ListGroupUsersExAsync(std::string groupId, bool onlyMembers, std::optional<int> state,
                          int limit, std::optional<std::string> cursor, Token token = {}) = 0;
    virtual Runtime::Task<::Nakama::AddGroupUsersExclusivelyResult>
    AddGroupUsersExclusivelyAsync(std::string groupId, std::vector<std::string> userIds,
                                  Token token = {}) = 0;
    virtual Runtime::Task<> KickGroupUsersExAsync(std::string groupId,
                                                  std::vector<std::string> userIds,
                                                  std::optional<bool> postMoreInfoToChat,
                                                  Token token = {}) = 0;
    virtual Runtime::Task<> JoinGroupExclusivelyAsync(std::string groupId, Token token = {}) = 0;
    virtual Runtime::Task<> WriteGroupMetadataAsync(std::string groupId, std::string metadata,
                                                    Token token = {}) = 0;
    virtual Runtime::Task<> PromoteGroupUsersAsync(std::string groupId,
                                                   ::Nakama::GroupUserState state,
                                                   std::vector<std::string> userIds,
                                                   Token token = {}) = 0;
    virtual Runtime::Task<> DemoteGroupUsersAsync(std::string groupId,
                                                  ::Nakama::GroupUserState state,
                                                  std::vector<std::string> userIds,
                                                  Token token = {}) = 0;
    virtual Runtime::Task<> TransferSuperadminRightsAsync(std::string groupId, std::string userId,
                                                          Token token = {}) = 0;
    // A page of the channel's stored messages, through the protocol's own call.
    virtual Runtime::Task<::Nakama::ApiChannelMessageList>
    GetChatHistoryAsync(std::string channelId, int limit, bool forward,
                        std::optional<std::string> cursor, Token token = {}) = 0;
    // The reference has to be good only for as long as the implementation reads it; one that reads
    // it after returning the task would depend on the caller keeping the channel alive.
    virtual Runtime::Task<::Nakama::ApiChannelMessageList>
    GetChatHistoryAsync(const ::Nakama::Channel& channel, int limit, bool forward,
                        std::optional<std::string> cursor, Token token = {}) = 0;
    virtual Runtime::Task<Quillbay::Services::ResourceRequestConfig>
    GetResourceRequestConfigAsync(Token token = {}) = 0;
    virtual Runtime::Task<std::optional<Quillbay::Services::ResourceRequestData>>
    GetResourceRequestAsync(Token token = {}) = 0;
    virtual Runtime::Task<Quillbay::Services::ResourceRequestData>
    CreateResourceRequestAsync(std::string channelId, std::string resourceId, Token token = {}) = 0;
    // The optional separates a finished call with no request data from a failed one, so callers
    // have to test the result before reading it.
    virtual Runtime::Task<std::optional<Quillbay::Services::ResourceRequestData>>
    CloseResourceRequestAsync(Token token = {}) = 0;
    virtual Runtime::Task<Quillbay::Services::SendRequestedResourceResult>
    SendRequestedResourceAsync(std::string channelId, std::string resourceId, int amount,
                               std::string recipientUserId, Token token = {}) = 0;
    virtual Runtime::Task<std::vector<LeaderboardModel>>
    ListLeaderboardsAsync(Token token = {}) = 0;
    // A call with one std::string lands here and treats the string as an etag, not as a
    // leaderboard name. The overload by name needs its etag argument written out, since only the
    // token has a default.
    virtual Runtime::Task<Quillbay::Services::Leaderboards::LeaderboardsResult>
    ListLeaderboardsAsync(std::optional<std::string> etag, Token token = {}) = 0;
    virtual Runtime::Task<std::vector<LeaderboardResponseItem>>
    ListLeaderboardsAsync(std::optional<std::vector<LeaderboardRequestItem>> items,
                          Token token = {}) = 0;
    // A bare std::nullopt fits the etag, items and item overloads equally well and does not
    // compile. An empty argument has to carry its type, for example
    // std::optional<LeaderboardRequestItem>{}.
    virtual Runtime::Task<std::optional<LeaderboardResponseItem>>
    ListLeaderboardsAsync(std::optional<LeaderboardRequestItem> item, Token token = {}) = 0;
    virtual Runtime::Task<std::optional<LeaderboardResponseItem>>
    ListLeaderboardsAsync(std::string leaderboardName, std::optional<std::string> etag,
                          Token token = {}) = 0;
    virtual Runtime::Task<> JoinLeaderboardAsync(std::string name, Token token = {}) = 0;
    virtual Runtime::Task<Quillbay::Services::Leaderboards::LeaderboardAndOwnerState>
    GetLeaderboardAndOwnerStateAsync(std::string name, Token token = {}) = 0;
    virtual Runtime::Task<> DBG_WriteLeaderboardAsync(std::string leaderboardId,
                                                      std::string ownerId, int score,
                                                      std::optional<int> subscore,
                                                      Token token = {}) = 0;
    virtual Runtime::Task<std::vector<Quillbay::Services::Quests::QuestsProfile>>
    ListQuestsProfilesAsync(Token token = {}) = 0;
    virtual Runtime::Task<std::vector<QuestModel>>
    ListQuestsAsync(std::string subjectId, std::string profileId, Token token = {}) = 0;
    virtual Runtime::Task<Quillbay::Services::Quests::QuestsInfoModel>
    GetQuestsInfoAsync(std::string subjectId, std::string profileId, Token token = {}) = 0;
    // Quest, subject and profile are three adjacent strings, in this order in each quest operation
    // that takes all three. Swapped arguments still compile, so the order has to be checked by
    // eye.
    virtual Runtime::Task<std::vector<QuestModel>> TakeQuestAsync(std::string questId,
                                                                  std::string subjectId,
                                                                  std::string profileId, bool force,
                                                                  Token token = {}) = 0;
    virtual Runtime::Task<Quillbay::Services::Quests::ResetQuestTimerResponseModel>
    ResetQuestTimerAsync(std::string questId, std::string subjectId, std::string profileId,
                         Token token = {}) = 0;
    virtual Runtime::Task<> DeclineQuestAsync(std::string questId, std::string subjectId,
                                              std::string profileId, Token token = {}) = 0;
    virtual Runtime::Task<> CompleteQuestAsync(std::string questId, std::string subjectId,
                                               std::string profileId, Token token = {}) = 0;
    virtual Runtime::Task<> Dev_RemoveAllQuestsSinceLastReset(std::string subjectId,
                                                              std::string profileId,
                                                              Token token = {}) = 0;
    virtual Runtime::Task<> Dev_MoveAllQuestsToPast(int periodHours, Token token = {}) = 0;
    virtual Runtime::Task<
        std::optional<Quillbay::Services::RoomDesigns::CreateRoomDesignResultModel>>
    CreateRoomDesignAsync(std::string roomId, std::string username, int avatarId, std::string data,
                          Token token = {}) = 0;
    virtual Runtime::Task<>
    VoteForRoomDesignAsync(std::vector<Quillbay::Services::RoomDesigns::RoomDesignVote> votes,
                           Token token = {}) = 0;
    virtual Runtime::Task<RoomDesignRecords>
    GetRoomDesignsForVotingAsync(int count, std::vector<std::string> excludedIds,
                                 Token token = {}) = 0;
    virtual Runtime::Task<RoomDesignRecords> GetRoomDesignsAsync(std::vector<std::string> designIds,
                                                                 Token token = {}) = 0;
    virtual Runtime::Task<RoomDesignRecords>
    GetRoomDesignsLeaderboardAsync(std::string roomId, int count,
                                   std::vector<std::string> excludedIds, Token token = {}) = 0;
};

// The dotted name is a separate string literal: renaming the class or its namespace does not
// change it, so both have to be edited together if they are to agree.
RUNTIME_TYPE_NAME(IQuillbayServicesClient, "Loomwork.Nakama.IQuillbayServicesClient")

}  // namespace Loomwork::Nakama
