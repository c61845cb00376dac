/*
 * Turns clan, chat and resource-request operations into calls on the game-server client and hands
 * each outcome to a callback. A typical method packs its arguments into a getter and passes it to
 * ClansTask with the callback, a source name and, where the answer differs from the client's
 * model, a converter. Getters usually fetch the client through Client() when they run. They carry
 * a token from the shared _cancellation, which the destructor and CancelAllOperations cancel.
 * Operations on a single member share RunForUser, while GetUserClan looks the client up first and
 * may answer at once.
 */
#include "clans/nakama_clans_data_provider.h"

#include <utility>
#include <vector>

#include "backend/publisher/group_models.h"
#include "backend/services/quillbay_services_client.h"
#include "clans/clan.h"
#include "clans/clan_user.h"
#include "clans/clans_task.h"
#include "platform/gameserver/api_realtime.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "resources/resource_type.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game::Clans {
namespace {

using Loomwork::Nakama::IQuillbayServicesClient;
using Loomwork::Nakama::QuillbayServicesClient;
using Quillbay::Services::GroupDescription;
using Quillbay::Services::ListGroupsExArguments;
using Token = Runtime::CancellationToken;

// The converter for models that are passed on unchanged: it moves the result into a shared
// pointer, the form in which the callback receives it.
template <class T>
std::shared_ptr<T> Shared(T value) {
    return std::make_shared<T>(std::move(value));
}

// Takes the result by value so that the cursor can be moved out. Clans keep the order of the
// reply, and a reply without groups gives an empty list, not null. The caller hands the cursor
// back to GetClans to continue the listing.
std::shared_ptr<ClansList> ToClansList(::Nakama::ListGroupsResultModel result) {
    auto list = std::make_shared<ClansList>();
    list->Cursor = std::move(result.Cursor);
    for (const ::Nakama::GroupModel& group : result.Groups)
        list->Clans.push_back(std::make_shared<Clan>(group));
    return list;
}

}  // namespace

// Stores a way to look up the client, not the client itself, so it may appear or be replaced after
// the provider is built.
NakamaClansDataProvider::NakamaClansDataProvider(ClientLookup client, ClansPageSizes pageSizes)
    : _client(std::move(client))
    , _pageSizes(pageSizes) {}

// Most getters capture this, so the operations still holding a token are told to stop before the
// members go away.
NakamaClansDataProvider::~NakamaClansDataProvider() {
    _cancellation.Cancel();
}

// Gives the two-letter code of the current culture, or an empty string while no culture is set.
std::string NakamaClansDataProvider::DefaultLanguage() const {
    const Runtime::CulturePtr culture =
        Loomwork::Localization::LocalizationService::Instance().CurrentCulture();
    return culture ? culture->TwoLetterISOLanguageName() : std::string();
}

// Throws both when no lookup was given and when the lookup finds nothing, so callers may use the
// result without a check. It is called inside the getters, so the exception arises where ClansTask
// runs them and not while a provider method prepares its arguments.
std::shared_ptr<QuillbayServicesClient> NakamaClansDataProvider::Client() const {
    std::shared_ptr<QuillbayServicesClient> client = _client ? _client() : nullptr;
    if (!client)
        throw Runtime::InvalidOperationException("No game-server client.");
    return client;
}

// Searches by name. Only the name, the page size and the cursor are set; the other filters keep
// their defaults. A missing cursor asks for the first page.
void NakamaClansDataProvider::GetClans(Answer<std::shared_ptr<ClansList>> callback,
                                       std::string nameFilter, std::optional<std::string> cursor) {
    ListGroupsExArguments arguments;
    arguments.subname = std::move(nameFilter);
    arguments.limit = _pageSizes.ElementsPerPage;
    arguments.cursor = std::move(cursor);
    // The value ClansTask returns is discarded here and in the methods below; the caller learns
    // the outcome through the callback alone. The token is taken when the getter is created, so a
    // cancel that comes before the getter runs still reaches it.
    static_cast<void>(ClansTask<::Nakama::ListGroupsResultModel, std::shared_ptr<ClansList>>(
        [this, arguments, token = _cancellation.Token()] {
            return Client()->ListGroupsExAsync(arguments, token);
        },
        std::move(callback), "GetClans (name)", ToClansList));
}

// Searches by properties. Each filter passed as nullopt stays unset in the arguments and so does
// not narrow the search.
void NakamaClansDataProvider::GetClans(Answer<std::shared_ptr<ClansList>> callback,
                                       std::optional<std::string> cursor,
                                       std::optional<bool> isOpen, std::optional<bool> isFull,
                                       std::optional<bool> includeWithoutFilters,
                                       std::optional<int> requiredLevel,
                                       std::optional<std::string> languageFilter) {
    // The query outlives the call: the getter, which holds it, lives until the wrapper ends.
    auto query = std::make_shared<::Nakama::GroupFiltersQuery>();
    ListGroupsExArguments arguments;
    arguments.langTag = std::move(languageFilter);
    arguments.open = isOpen;
    arguments.isFull = isFull;
    // With a requiredLevel of 10 the query holds filter 1 with LessOrEqual and 10. CreateClan and
    // EditClan write a clan's required level to the same filter, so the three have to agree on its
    // number.
    if (requiredLevel) {
        query->SetFilter1(::Nakama::ComparisonOperation::LessOrEqual, *requiredLevel);
        // A plain pointer: copying the arguments into the getter copies only the pointer, so the
        // getter has to capture query as well.
        arguments.filters = query.get();
        // An empty optional does not equal false, so only an explicit false sets hasFilters; true
        // and nullopt both leave it alone. Without a requiredLevel the flag has no effect.
        if (includeWithoutFilters == false)
            arguments.hasFilters = true;
    }
    arguments.limit = _pageSizes.ElementsPerPage;
    arguments.cursor = std::move(cursor);
    static_cast<void>(ClansTask<::Nakama::ListGroupsResultModel, std::shared_ptr<ClansList>>(
        [this, arguments, query, token = _cancellation.Token()] {
            return Client()->ListGroupsExAsync(arguments, token);
        },
        std::move(callback), "GetClans (filters)", ToClansList));
}

// Asks for up to kMaxClanmatesToAsk users instead of a normal page. The cursor continues a longer
// list.
void NakamaClansDataProvider::GetClanmates(
    std::string clanId, Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> callback,
    std::optional<std::string> cursor) {
    static_cast<void>(
        ClansTask<::Nakama::ApiGroupUserList, std::shared_ptr<::Nakama::ApiGroupUserList>>(
            [this, clanId = std::move(clanId), cursor = std::move(cursor),
             token = _cancellation.Token()] {
                return Client()->ListGroupUsersExAsync(clanId, true, std::nullopt,
                                                       kMaxClanmatesToAsk, cursor, token);
            },
            std::move(callback), "GetClanmates", Shared<::Nakama::ApiGroupUserList>));
}

// Lists the users whose state in the clan is JoinRequest, a page at a time. This client call takes
// the cursor as a plain string, so a missing one is replaced before it is passed.
void NakamaClansDataProvider::GetJoinRequests(
    std::string clanId, Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> callback,
    std::optional<std::string> cursor) {
    static_cast<void>(
        ClansTask<::Nakama::ApiGroupUserList, std::shared_ptr<::Nakama::ApiGroupUserList>>(
            [this, clanId = std::move(clanId), cursor = std::move(cursor),
             token = _cancellation.Token()] {
                return Client()->ListGroupUsersAsync(clanId, GroupUserState::JoinRequest,
                                                     _pageSizes.ElementsPerPage,
                                                     cursor.value_or(""), token);
            },
            std::move(callback), "GetJoinRequests", Shared<::Nakama::ApiGroupUserList>));
}

// Finds the clan the logged-in player belongs to. The user id comes from the client's account, so
// the client is needed before any task starts; Client() would throw here, outside the getter.
void NakamaClansDataProvider::GetUserClan(Answer<std::shared_ptr<Clan>> callback) {
    std::shared_ptr<QuillbayServicesClient> client = _client ? _client() : nullptr;
    const auto account = client ? client->Account() : nullptr;
    if (!account) {
        // Without a client or an account the callback runs before GetUserClan returns, with an
        // error status and no clan. Callers must therefore be ready for an answer during the call
        // itself.
        if (callback)
            callback(
                Status(NakamaResultCode::ClientAbortedError, "not_logged_in_key", "GetUserClan"),
                nullptr);
        return;
    }
    // Captures the client that was just checked instead of looking it up again, so the user id and
    // the request belong to the same client.
    static_cast<void>(ClansTask<::Nakama::ListUserGroupsModel, std::shared_ptr<Clan>>(
        [client, userId = account->UserId(), token = _cancellation.Token()] {
            return client->ListUserGroupsExAsync(userId, std::nullopt, kMaxClansToAsk, std::nullopt,
                                                 token);
        },
        std::move(callback), "GetUserClan",
        [](::Nakama::ListUserGroupsModel groups) -> std::shared_ptr<Clan> {
            // A join request or a ban is no membership.
            for (const ::Nakama::UserGroupModel& entry : groups.UserGroups)
                if (entry.State != GroupUserState::JoinRequest
                    && entry.State != GroupUserState::Banned)
                    return std::make_shared<Clan>(entry.Group);
            // The call succeeded but no entry counts as membership, so a null clan beside a good
            // status means that the player has no clan. If several entries qualify, the loop above
            // returns the first.
            return nullptr;
        }));
}

// Reads the user's state in one clan from the list of that user's groups. The user id goes to the
// getter for the request, the clan id to the converter for the search.
void NakamaClansDataProvider::GetUserClanRole(std::string clanId, std::string userId,
                                              Answer<std::optional<GroupUserState>> callback) {
    static_cast<void>(ClansTask<::Nakama::ApiUserGroupList, std::optional<GroupUserState>>(
        [this, userId = std::move(userId), token = _cancellation.Token()] {
            return Client()->ListUserGroupsAsync(userId, std::nullopt, kMaxUserGroupsToAsk, "",
                                                 token);
        },
        std::move(callback), "GetUserClanRole",
        [clanId = std::move(clanId)](
            ::Nakama::ApiUserGroupList groups) -> std::optional<GroupUserState> {
            // The state is returned as it stands, including JoinRequest and Banned, which
            // GetUserClan skips. A user with a pending request therefore gets JoinRequest here,
            // and callers have to tell it from real membership.
            for (const ::Nakama::ApiUserGroup& entry : groups.userGroups)
                if (entry.group.id == clanId)
                    return static_cast<GroupUserState>(entry.state);
            // No entry for this clan among the groups returned.
            return std::nullopt;
        }));
}

// The request can succeed as a whole while the user is still not added, so the callback is wrapped
// to look into the result before reporting success.
void NakamaClansDataProvider::AddUserToClan(std::string clanId, std::string userId, Done callback) {
    using Result = ::Nakama::AddGroupUsersExclusivelyResult;
    // The user id is copied into both lambdas: the getter sends it and the wrapped callback looks
    // it up in the result.
    static_cast<void>(ClansTask<Result, std::optional<Result>>(
        [this, clanId = std::move(clanId), userId, token = _cancellation.Token()] {
            return Client()->AddGroupUsersExclusivelyAsync(clanId, {userId}, token);
        },
        [callback = std::move(callback), userId](const Status& status,
                                                 std::optional<Result> result) {
            if (!callback)
                return;
            // No result means the call itself failed, and its status is passed on untouched. It is
            // passed on as well when the user was added.
            if (!result || result->IsUserAdded(userId))
                return callback(status);
            // The call went through but this user was refused, so the good status is replaced by a
            // ServerError carrying the user's own error text. This relies on Errors having an
            // entry for a user who was not added.
            callback(
                Status(NakamaResultCode::ServerError, result->Errors.at(userId), "AddUserToClan"));
        },
        "AddUserToClan", [](Result result) { return std::optional<Result>(std::move(result)); }));
}

// Runs a client call that concerns one user of a clan. The id is wrapped in a list of exactly one
// element, since most of these client calls take several users. The callers pass string literals
// as source, so the pointer stays valid however long the task runs.
void NakamaClansDataProvider::RunForUser(
    std::string clanId, std::string userId, Done callback, const char* source,
    std::function<Runtime::Task<>(QuillbayServicesClient&, std::string, std::vector<std::string>,
                                  Token)>
        call) {
    // The getter passes copies of its captured ids to call, which is why the lambdas below may
    // move their parameters on.
    static_cast<void>(ClansTask(
        [this, clanId = std::move(clanId), userId = std::move(userId), call = std::move(call),
         token = _cancellation.Token()] { return call(*Client(), clanId, {userId}, token); },
        std::move(callback), source));
}

// The client call takes a single user, so the lambda unpacks the list; index 0 exists because
// RunForUser always passes one id.
void NakamaClansDataProvider::TransferClanOwnership(std::string clanId, std::string userId,
                                                    Done callback) {
    RunForUser(std::move(clanId), std::move(userId), std::move(callback), "TransferClanOwnership",
               [](QuillbayServicesClient& client, std::string clanId,
                  std::vector<std::string> userIds, Token token) {
                   return client.TransferSuperadminRightsAsync(std::move(clanId),
                                                               std::move(userIds[0]), token);
               });
}

void NakamaClansDataProvider::PromoteUserToAdmin(std::string clanId, std::string userId,
                                                 Done callback) {
    RunForUser(std::move(clanId), std::move(userId), std::move(callback), "PromoteUserToAdmin",
               [](QuillbayServicesClient& client, std::string clanId,
                  std::vector<std::string> userIds, Token token) {
                   // The cast makes the call resolve against the interface's own declarations. The
                   // list of users can be passed on whole.
                   return static_cast<IQuillbayServicesClient&>(client).PromoteGroupUsersAsync(
                       std::move(clanId), GroupUserState::Admin, std::move(userIds), token);
               });
}

// The counterpart of PromoteUserToAdmin: the same route through the interface, with Member as the
// target state.
void NakamaClansDataProvider::DemoteUserToMember(std::string clanId, std::string userId,
                                                 Done callback) {
    RunForUser(std::move(clanId), std::move(userId), std::move(callback), "DemoteUserToMember",
               [](QuillbayServicesClient& client, std::string clanId,
                  std::vector<std::string> userIds, Token token) {
                   return static_cast<IQuillbayServicesClient&>(client).DemoteGroupUsersAsync(
                       std::move(clanId), GroupUserState::Member, std::move(userIds), token);
               });
}

// Uses a different client call from BanUser, so the two are not interchangeable.
void NakamaClansDataProvider::KickUser(std::string clanId, std::string userId, Done callback) {
    RunForUser(std::move(clanId), std::move(userId), std::move(callback), "KickUser",
               [](QuillbayServicesClient& client, std::string clanId,
                  std::vector<std::string> userIds, Token token) {
                   return client.KickGroupUsersExAsync(std::move(clanId), std::move(userIds), true,
                                                       token);
               });
}

// GetUserClan does not count an entry in the Banned state as membership, while GetUserClanRole
// does report it.
void NakamaClansDataProvider::BanUser(std::string clanId, std::string userId, Done callback) {
    RunForUser(std::move(clanId), std::move(userId), std::move(callback), "BanUser",
               [](QuillbayServicesClient& client, std::string clanId,
                  std::vector<std::string> userIds, Token token) {
                   return client.BanGroupUsersAsync(std::move(clanId), std::move(userIds), token);
               });
}

// Builds the description of a new clan and answers with the clan made from the server's reply, not
// from the arguments.
void NakamaClansDataProvider::CreateClan(std::string name, std::string description,
                                         std::string language, std::string flag, bool isOpen,
                                         int maxMembers, std::optional<int> requiredLevel,
                                         const ClanMetadata& metadata,
                                         Answer<std::shared_ptr<Clan>> callback) {
    // Stays null when no level is required, so the description then carries no filters at all.
    std::shared_ptr<::Nakama::GroupFiltersModifier> filters;
    if (requiredLevel) {
        filters = std::make_shared<::Nakama::GroupFiltersModifier>();
        filters->SetFilter1(*requiredLevel);
    }
    GroupDescription group;
    group.name = std::move(name);
    group.description = std::move(description);
    // The flag travels in the avatar field, here and in EditClan; the two have to use the same
    // field for an edit to replace the flag.
    group.avatarUrl = std::move(flag);
    group.langTag = std::move(language);
    group.size = maxMembers;
    group.open = isOpen;
    group.metadata = metadata.ToString();
    // A plain pointer into the shared modifier. The getter captures filters next to group for that
    // reason: its copy of group alone would not keep the modifier alive until the request is made.
    group.filters = filters.get();
    static_cast<void>(ClansTask<::Nakama::GroupModel, std::shared_ptr<Clan>>(
        [this, group, filters, token = _cancellation.Token()] {
            return Client()->CreateGroupExclusivelyAsync(group, token);
        },
        std::move(callback), "CreateClan",
        [](::Nakama::GroupModel created) { return std::make_shared<Clan>(created); }));
}

// Sends the whole description again, including the metadata, so callers pass the current value of
// anything they do not want to change. The size is not among the parameters and is left at its
// default.
void NakamaClansDataProvider::EditClan(std::string clanId, std::string name,
                                       std::string description, std::string language,
                                       std::string flag, bool isOpen,
                                       std::optional<int> requiredLevel,
                                       const ClanMetadata& metadata, Done callback) {
    // Unlike CreateClan, an edit sends a modifier in either case. With a requiredLevel of 10 it
    // sets filter 1 to 10; with nullopt it resets the filter, because leaving the modifier out
    // would not express that an earlier requirement is to be dropped.
    auto filters = std::make_shared<::Nakama::GroupFiltersModifier>();
    if (requiredLevel)
        filters->SetFilter1(*requiredLevel);
    else
        filters->ResetFilter1();
    GroupDescription group;
    group.name = std::move(name);
    group.description = std::move(description);
    group.avatarUrl = std::move(flag);
    group.langTag = std::move(language);
    group.open = isOpen;
    group.metadata = metadata.ToString();
    group.filters = filters.get();
    // As in CreateClan, filters is captured to keep the pointer inside group valid.
    static_cast<void>(ClansTask(
        [this, clanId = std::move(clanId), group, filters, token = _cancellation.Token()] {
            return Client()->UpdateGroupExAsync(clanId, group, token);
        },
        std::move(callback), "EditClan"));
}

// Joining, leaving and deleting return no data, so ClansTask gets no converter and the callback
// learns only the status.
void NakamaClansDataProvider::JoinClan(std::string clanId, Done callback) {
    static_cast<void>(ClansTask(
        [this, clanId = std::move(clanId), token = _cancellation.Token()] {
            return Client()->JoinGroupExclusivelyAsync(clanId, token);
        },
        std::move(callback), "JoinClan"));
}

// Takes no user id, unlike KickUser: the call concerns the player the client is logged in as.
void NakamaClansDataProvider::LeaveClan(std::string clanId, Done callback) {
    static_cast<void>(ClansTask(
        [this, clanId = std::move(clanId), token = _cancellation.Token()] {
            return Client()->LeaveGroupAsync(clanId, token);
        },
        std::move(callback), "LeaveClan"));
}

void NakamaClansDataProvider::DeleteClan(std::string clanId, Done callback) {
    static_cast<void>(ClansTask(
        [this, clanId = std::move(clanId), token = _cancellation.Token()] {
            return Client()->DeleteGroupAsync(clanId, token);
        },
        std::move(callback), "DeleteClan"));
}

// The chat is addressed by the clan id together with the Group channel type. LeaveChat,
// GetChatHistory and the resource requests take a channel id instead, so the two ids must not be
// mixed up.
void NakamaClansDataProvider::JoinChat(std::string clanId,
                                       Answer<std::shared_ptr<ChatJoin>> callback) {
    static_cast<void>(ClansTask<ChatJoin, std::shared_ptr<ChatJoin>>(
        [this, clanId = std::move(clanId), token = _cancellation.Token()] {
            return Client()->JoinChatAsync(clanId, ::Nakama::ChannelType::Group, token);
        },
        std::move(callback), "JoinChat", Shared<ChatJoin>));
}

void NakamaClansDataProvider::LeaveChat(std::string channelId, Done callback) {
    static_cast<void>(ClansTask(
        [this, channelId = std::move(channelId), token = _cancellation.Token()] {
            return Client()->LeaveChatAsync(channelId, token);
        },
        std::move(callback), "LeaveChat"));
}

// Fetches one page of messages with its own page size, separate from the one for clan lists. The
// direction and the cursor are passed on as given, so a caller that continues a listing should
// keep the same direction.
void NakamaClansDataProvider::GetChatHistory(
    std::string channelId, Answer<std::shared_ptr<::Nakama::ApiChannelMessageList>> callback,
    bool forward, std::optional<std::string> cursor) {
    static_cast<void>(ClansTask<::Nakama::ApiChannelMessageList,
                                std::shared_ptr<::Nakama::ApiChannelMessageList>>(
        [this, channelId = std::move(channelId), forward, cursor = std::move(cursor),
         token = _cancellation.Token()] {
            // The page size is read through this when the getter runs, while both GetClans methods
            // copy theirs into the arguments beforehand.
            return Client()->GetChatHistoryAsync(channelId, _pageSizes.ChatMessagesPerPage, forward,
                                                 cursor, token);
        },
        std::move(callback), "GetChatHistory", Shared<::Nakama::ApiChannelMessageList>));
}

// The configuration is delivered behind a shared pointer, moved there by Shared.
void NakamaClansDataProvider::GetResourceRequestConfig(
    Answer<std::shared_ptr<Quillbay::Services::ResourceRequestConfig>> callback) {
    using Config = Quillbay::Services::ResourceRequestConfig;
    static_cast<void>(ClansTask<Config, std::shared_ptr<Config>>(
        [this, token = _cancellation.Token()] {
            return Client()->GetResourceRequestConfigAsync(token);
        },
        std::move(callback), "GetResourceRequestConfig", Shared<Config>));
}

// The client already returns an optional, which is also what the callback takes, so one template
// argument is enough and no converter is needed. An empty optional reaches the callback as it is.
void NakamaClansDataProvider::GetMyResourceRequest(
    Answer<std::optional<Quillbay::Services::ResourceRequestData>> callback) {
    static_cast<void>(ClansTask<std::optional<Quillbay::Services::ResourceRequestData>>(
        [this, token = _cancellation.Token()] { return Client()->GetResourceRequestAsync(token); },
        std::move(callback), "GetMyResourceRequest"));
}

// Has the same form as GetMyResourceRequest: the optional from the client goes to the callback
// unchanged.
void NakamaClansDataProvider::CloseMyResourceRequest(
    Answer<std::optional<Quillbay::Services::ResourceRequestData>> callback) {
    static_cast<void>(ClansTask<std::optional<Quillbay::Services::ResourceRequestData>>(
        [this, token = _cancellation.Token()] {
            return Client()->CloseResourceRequestAsync(token);
        },
        std::move(callback), "CloseMyResourceRequest"));
}

// The resource is sent under the name of its enumerator, here and in RespondToResourceRequest.
// Renaming a ResourceType value therefore changes what the server receives.
void NakamaClansDataProvider::CreateResourceRequest(std::string channelId, ResourceType resource,
                                                    Done callback) {
    // The declared return type makes the getter yield a task without a value, so the callback
    // receives only the status.
    static_cast<void>(ClansTask(
        [this, channelId = std::move(channelId), resource,
         token = _cancellation.Token()]() -> Runtime::Task<> {
            return Client()->CreateResourceRequestAsync(channelId, Runtime::EnumName(resource),
                                                        token);
        },
        std::move(callback), "CreateResourceRequest"));
}

// Sends an amount of a resource in answer to another user's request in the channel. The amount
// goes to the client as given, without a range check here.
void NakamaClansDataProvider::RespondToResourceRequest(
    std::string channelId, std::string userId, ResourceType resource, int amount,
    Answer<std::optional<Quillbay::Services::SendRequestedResourceResult>> callback) {
    using Result = Quillbay::Services::SendRequestedResourceResult;
    // The result is wrapped in an optional so that the callback's type also has room for an answer
    // without a result.
    static_cast<void>(ClansTask<Result, std::optional<Result>>(
        [this, channelId = std::move(channelId), userId = std::move(userId), resource, amount,
         token = _cancellation.Token()] {
            return Client()->SendRequestedResourceAsync(channelId, Runtime::EnumName(resource),
                                                        amount, userId, token);
        },
        std::move(callback), "RespondToResourceRequest",
        [](Result result) { return std::optional<Result>(result); }));
}

// Signals the one source from which the operations above took their tokens, so it reaches all of
// them together; a single operation cannot be picked out. The destructor does the same.
void NakamaClansDataProvider::CancelAllOperations() {
    _cancellation.Cancel();
}

}  // namespace Game::Clans
