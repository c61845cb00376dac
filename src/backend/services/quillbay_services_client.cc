/*
 * Starts the publisher's services and forwards the interface's operations to the request functions
 * behind them. Starting loads the stored client data, fills in the services' settings, initialises
 * the shared QuillbayServices instance, derives the base URL and then hands over to
 * RunInternalAsync. After that, an operation packs its arguments into a callable, and Auth or
 * AuthVoid runs the checks and gives the callable to the connection, which supplies the client,
 * session and token. The configuration read takes a shorter path without a session. Callables pass
 * their captured arguments on without moving them out, so one can be run again with the same
 * values.
 */
#include "backend/services/quillbay_services_client.h"

#include <utility>

#include "backend/publisher/quillbay_services_internal.h"
#include "host/framework/build_info.h"
#include "host/storage/json_file_provider.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

using namespace Quillbay::Services;

// The object is created with new inside the class's own member, which works even for a constructor
// that is not public; std::make_shared would need a public one. The returned pointer is the first
// owner.
std::shared_ptr<QuillbayServicesClient> QuillbayServicesClient::Create() {
    return std::shared_ptr<QuillbayServicesClient>(new QuillbayServicesClient());
}

// This is a plain function and not a coroutine, so both argument errors are thrown straight out of
// the call, before any task exists. Errors after this point belong to StartAsync, which is a
// coroutine, and show up when its task is awaited. A caller that handles only the awaited task
// will not handle the first kind there.
Runtime::Task<>
QuillbayServicesClient::RunAsync(std::shared_ptr<QuillbayServicesClientConfig> config,
                                 Runtime::CancellationToken token) {
    // The pointer has to be tested first, because the next check reads through it.
    if (!config) {
        throw Runtime::ArgumentNullException("config");
    }
    if (config->AppKey.empty()) {
        throw Runtime::ArgumentNullException("AppKey");
    }
    return StartAsync(std::move(config), token);
}

// Runs its steps in a fixed order: stored data, settings, initialisation, URL, connection. It
// relies on RunAsync having rejected a null config and an empty AppKey, and checks neither again.
// Both the config pointer and the token are held by value in the coroutine, so they last across
// the final await.
Runtime::Task<>
QuillbayServicesClient::StartAsync(std::shared_ptr<QuillbayServicesClientConfig> config,
                                   Runtime::CancellationToken token) {
    // Both runtime modes of the provider are switched off and the file is opened to its owner
    // only. The provider is shared because it is handed on to RunInternalAsync at the end and has
    // to outlast this function's use of it.
    auto provider = std::make_shared<Halden::Storage::JsonFileProvider<NakamaClientData>>(
        FileName, Halden::Storage::RuntimeMode::Disabled, Halden::Storage::RuntimeMode::Disabled,
        Engine::FilePermissions::OwnerOnly);
    // Loading happens here, before the services are initialised, so a throw from it ends the start
    // while the shared QuillbayServices instance has not yet been touched by this call.
    provider->LoadOrCreate();
    QuillbayServicesConfig services;
    services.AppKey = config->AppKey;
    services.ServerKey = config->ServerKey;
    // The build version is optional. It is read into a local so that the test and the ToString
    // call below look at the same value.
    const std::optional<Version> buildVersion = BuildInfo::Version();
    // Picks the first version available. With a configured "2.1" and a build version of 3.0 the
    // result is "2.1"; with an empty setting it is the build version's text; with neither it is an
    // empty string, which is passed on and not treated as an error.
    services.AppVersion = !config->AppVersion.empty() ? config->AppVersion
                          : buildVersion              ? buildVersion->ToString()
                                                      : std::string();
    services.DeviceId = config->DeviceId;
    services.Idfa = config->Idfa;
    services.GetLevel = config->GetLevel;
    services.GetPlayingTime = config->GetPlayingTime;
    // Initialize receives the address of a local. That local lives in the coroutine's frame, so
    // the address stays good until StartAsync ends and no longer.
    QuillbayServices::Instance()->Initialize(&services);
    // The key is read back from the services and not from config, so the URL uses the key the
    // services hold. This has to follow Initialize, which is what supplies the settings.
    const std::string appKey = QuillbayServices::Instance()->GetRequiredAppKey();
    // A copy, so trimming it leaves the ServerUrl in the shared config as the caller wrote it.
    std::string baseUrl = config->ServerUrl;
    // Removes every trailing slash, because the part added next begins with one. With the key
    // "k1", both "host" and "host//" end up as "host/api/k1". The emptiness test has to come
    // first: back() on an empty string is undefined, and a URL made only of slashes is trimmed
    // down to nothing.
    while (!baseUrl.empty() && baseUrl.back() == '/') {
        baseUrl.pop_back();
    }
    baseUrl += "/api/" + appKey;
    // The config pointer is moved away here, so any further setting has to be read above this
    // line. Awaiting keeps the start task pending until RunInternalAsync finishes, and passes its
    // exceptions on.
    co_await RunInternalAsync(std::move(config), std::move(baseUrl), std::move(provider), token);
}

// Common route for operations that return a value. Callers have to write T explicitly, because a
// lambda is not a std::function and T cannot be deduced from it. The lambda also has to be
// copyable, as std::function demands, so a move-only capture would not compile. Being a template
// defined in this source file, it can be instantiated implicitly only here.
template <class T>
Runtime::Task<T>
QuillbayServicesClient::Auth(std::function<Runtime::Task<T>(ClientPtr, SessionPtr, Token)> call,
                             Token token) {
    // The check hands back an exception, or nothing when all is well. Rethrowing it inside the
    // coroutine stores it in the returned task, so callers of the operations meet it when they
    // await and not at the call. GetConnection is reached only once the check has passed.
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    co_return co_await GetConnection()->ExecuteAsync(std::move(call), token);
}

// The counterpart of Auth for operations without a result: same checks, same order, but no value
// to return. A change to the checks in one of the two has to be made in the other as well.
Runtime::Task<> QuillbayServicesClient::AuthVoid(Connection::ClientAction call, Token token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    co_await GetConnection()->ExecuteAsync(std::move(call), token);
}

// Does not go through Auth, because that would demand an account. It is a coroutine of its own, so
// the failed check still ends up in the task, as it does for the other operations.
Runtime::Task<std::optional<std::string>>
QuillbayServicesClient::GetCustomGameConfigJsonAsync(std::string id, Token token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    // The callable's signature has a client and a token but no session, which is what lets this
    // request run before an account is loaded. The id is moved into the capture once and then
    // passed from there, so the capture keeps its value after a run.
    std::function<Runtime::Task<std::optional<std::string>>(ClientPtr, Token)> get =
        [id = std::move(id)](ClientPtr client, Token callToken) {
            return NakamaGameConfigExtensions::GetCustomGameConfigJsonAsync(std::move(client), id,
                                                                            callToken);
        };
    co_return co_await GetConnection()->ExecuteUnauthorizedAsync(std::move(get), token);
}

// The basic pattern of the operations that follow: the function itself is not a coroutine but
// returns the task made by Auth. The callable uses callToken, the token the connection passes in,
// and not the outer one, so the connection decides which token governs a run.
Runtime::Task<Quillbay::Services::UserPurchaseData>
QuillbayServicesClient::GetUserPurchaseDataAsync(Token token) {
    return Auth<Quillbay::Services::UserPurchaseData>(
        [](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaAccountExtensions::GetUserPurchaseDataAsync(std::move(client),
                                                                     std::move(session), callToken);
        },
        token);
}

// Metadata is passed on as an unparsed string: its format is not checked here. Inside the callable
// the capture is const and is not moved, whereas client and session are parameters of the single
// run and can be moved.
Runtime::Task<> QuillbayServicesClient::WriteUserMetadataAsync(std::string metadata, Token token) {
    return AuthVoid(
        [metadata = std::move(metadata)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaAccountExtensions::WriteUserMetadataAsync(
                std::move(client), std::move(session), metadata, callToken);
        },
        token);
}

Runtime::Task<Quillbay::Services::ApiStorageDeclarationsList>
QuillbayServicesClient::ListUsersStorageDeclarationsAsync(int limit,
                                                          std::optional<std::string> cursor,
                                                          Token token) {
    // Moving an int is just a copy; the move matters only for the cursor. An empty cursor optional
    // is passed on as empty and is not turned into an empty string.
    return Auth<Quillbay::Services::ApiStorageDeclarationsList>(
        [limit = std::move(limit), cursor = std::move(cursor)](ClientPtr client, SessionPtr session,
                                                               Token callToken) {
            return NakamaStorageExtensions::ListUsersStorageDeclarationsAsync(
                std::move(client), std::move(session), limit, cursor, callToken);
        },
        token);
}

Runtime::Task<::Nakama::ListUserGroupsModel> QuillbayServicesClient::ListUserGroupsExAsync(
    std::string userId, std::optional<::Nakama::GroupUserState> state, std::optional<int> limit,
    std::optional<std::string> cursor, Token token) {
    // State, limit and cursor each stay optional all the way to the request function, so no
    // default is chosen for them here.
    return Auth<::Nakama::ListUserGroupsModel>(
        [userId = std::move(userId), state = std::move(state), limit = std::move(limit),
         cursor = std::move(cursor)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaGroupsExtentions::ListUserGroupsExAsync(
                std::move(client), std::move(session), userId, state, limit, cursor, callToken);
        },
        token);
}

Runtime::Task<::Nakama::ListGroupsResultModel>
QuillbayServicesClient::ListGroupsExAsync(Quillbay::Services::ListGroupsExArguments arguments,
                                          Token token) {
    return Auth<::Nakama::ListGroupsResultModel>(
        [arguments = std::move(arguments)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaGroupsExtentions::ListGroupsExAsync(std::move(client), std::move(session),
                                                             arguments, callToken);
        },
        token);
}

Runtime::Task<::Nakama::GroupModel>
QuillbayServicesClient::CreateGroupExAsync(Quillbay::Services::GroupDescription group,
                                           std::optional<bool> exclusive, Token token) {
    // The description is captured whole, and the exclusive flag keeps its three states, so an
    // absent flag reaches the request function as absent and not as false.
    return Auth<::Nakama::GroupModel>(
        [group = std::move(group),
         exclusive = std::move(exclusive)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaGroupsExtentions::CreateGroupExAsync(std::move(client), std::move(session),
                                                              group, exclusive, callToken);
        },
        token);
}

Runtime::Task<::Nakama::GroupModel>
QuillbayServicesClient::CreateGroupExclusivelyAsync(Quillbay::Services::GroupDescription group,
                                                    Token token) {
    // Has its own request function and does not call CreateGroupExAsync with the flag set, so a
    // change to that method does not carry over to this one.
    return Auth<::Nakama::GroupModel>(
        [group = std::move(group)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaGroupsExtentions::CreateGroupExclusivelyAsync(
                std::move(client), std::move(session), group, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::UpdateGroupExAsync(
    std::string groupId, Quillbay::Services::GroupDescription group, Token token) {
    // Uses AuthVoid, so the caller learns only whether the update succeeded; no refreshed group
    // comes back.
    return AuthVoid(
        [groupId = std::move(groupId),
         group = std::move(group)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaGroupsExtentions::UpdateGroupExAsync(std::move(client), std::move(session),
                                                              groupId, group, callToken);
        },
        token);
}

Runtime::Task<::Nakama::AddGroupUsersExclusivelyResult>
QuillbayServicesClient::AddGroupUsersExclusivelyAsync(std::string groupId,
                                                      std::vector<std::string> userIds,
                                                      Token token) {
    return Auth<::Nakama::AddGroupUsersExclusivelyResult>(
        [groupId = std::move(groupId),
         userIds = std::move(userIds)](ClientPtr client, SessionPtr session, Token callToken) {
            // Wrapping the list makes an optional that always holds a value, and copies the list
            // on each run. An empty userIds therefore arrives as a present list with no entries,
            // not as an absent one. The same holds for the kick, promote and demote operations
            // below.
            return NakamaGroupsExtentions::AddGroupUsersExclusivelyAsync(
                std::move(client), std::move(session), groupId, std::optional(userIds), callToken);
        },
        token);
}

Runtime::Task<>
QuillbayServicesClient::KickGroupUsersExAsync(std::string groupId, std::vector<std::string> userIds,
                                              std::optional<bool> postMoreInfoToChat, Token token) {
    return AuthVoid(
        [groupId = std::move(groupId), userIds = std::move(userIds),
         postMoreInfoToChat = std::move(postMoreInfoToChat)](ClientPtr client, SessionPtr session,
                                                             Token callToken) {
            // Two kinds of optional meet here: the user list is always present, while
            // postMoreInfoToChat is passed on as the caller gave it and may be absent.
            return NakamaGroupsExtentions::KickGroupUsersExAsync(
                std::move(client), std::move(session), groupId, std::optional(userIds),
                postMoreInfoToChat, callToken);
        },
        token);
}

Runtime::Task<::Nakama::ApiGroupUserList>
QuillbayServicesClient::ListGroupUsersExAsync(std::string groupId, bool onlyMembers,
                                              std::optional<int> state, int limit,
                                              std::optional<std::string> cursor, Token token) {
    return Auth<::Nakama::ApiGroupUserList>(
        [groupId = std::move(groupId), onlyMembers, state, limit,
         cursor = std::move(cursor)](ClientPtr client, SessionPtr session, Token callToken) {
            // The arguments after groupId keep the order onlyMembers, state, limit. A bool
            // converts silently to an int or to the optional state, so a swapped argument could
            // still compile.
            return NakamaGroupsExtentions::ListGroupUsersExAsync(
                std::move(client), std::move(session), groupId, onlyMembers, state, limit, cursor,
                callToken);
        },
        token);
}

Runtime::Task<::Nakama::ApiChannelMessageList>
QuillbayServicesClient::GetChatHistoryAsync(std::string channelId, int limit, bool forward,
                                            std::optional<std::string> cursor, Token token) {
    return Auth<::Nakama::ApiChannelMessageList>(
        [channelId = std::move(channelId), limit, forward,
         cursor = std::move(cursor)](ClientPtr client, SessionPtr session, Token callToken) {
            // Calls the client directly and not through an extension class. This call is given a
            // plain string, so an absent cursor becomes an empty one: passing std::nullopt and
            // passing an empty string have the same effect.
            return client->ListChannelMessagesAsync(std::move(session), channelId, limit, forward,
                                                    cursor.value_or(""), callToken);
        },
        token);
}

Runtime::Task<::Nakama::ApiChannelMessageList>
QuillbayServicesClient::GetChatHistoryAsync(const ::Nakama::Channel& channel, int limit,
                                            bool forward, std::optional<std::string> cursor,
                                            Token token) {
    // Copies the id into the string overload's by-value parameter before this function returns, so
    // the channel need not outlive the call. That holds because this is not a coroutine; as one,
    // it could still be holding the caller's reference after a suspension. The checks are left to
    // the overload it calls.
    return GetChatHistoryAsync(channel.id, limit, forward, std::move(cursor), token);
}

Runtime::Task<> QuillbayServicesClient::JoinGroupExclusivelyAsync(std::string groupId,
                                                                  Token token) {
    // No result comes back from joining: a normal end of the task is the only sign of success, and
    // a refusal has to arrive as an exception.
    return AuthVoid(
        [groupId = std::move(groupId)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaGroupsExtentions::JoinGroupExclusivelyAsync(
                std::move(client), std::move(session), groupId, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::WriteGroupMetadataAsync(std::string groupId,
                                                                std::string metadata, Token token) {
    return AuthVoid(
        [groupId = std::move(groupId),
         metadata = std::move(metadata)](ClientPtr client, SessionPtr session, Token callToken) {
            // Group id and metadata are both strings, so the compiler cannot notice if they are
            // swapped; the order here has to match the request function's.
            return NakamaGroupsExtentions::WriteGroupMetadataAsync(
                std::move(client), std::move(session), groupId, metadata, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::PromoteGroupUsersAsync(std::string groupId,
                                                               ::Nakama::GroupUserState state,
                                                               std::vector<std::string> userIds,
                                                               Token token) {
    // The state is part of the request and is passed on unchanged. Nothing here compares it with
    // the users' present state, and one state applies to the whole list.
    return AuthVoid(
        [groupId = std::move(groupId), state = std::move(state),
         userIds = std::move(userIds)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaGroupsExtentions::PromoteGroupUsersAsync(
                std::move(client), std::move(session), groupId, state, std::optional(userIds),
                callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::DemoteGroupUsersAsync(std::string groupId,
                                                              ::Nakama::GroupUserState state,
                                                              std::vector<std::string> userIds,
                                                              Token token) {
    // Mirrors the promotion above argument for argument; only the request function differs, so a
    // change to one signature usually needs the same change in the other.
    return AuthVoid(
        [groupId = std::move(groupId), state = std::move(state),
         userIds = std::move(userIds)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaGroupsExtentions::DemoteGroupUsersAsync(std::move(client),
                                                                 std::move(session), groupId, state,
                                                                 std::optional(userIds), callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::TransferSuperadminRightsAsync(std::string groupId,
                                                                      std::string userId,
                                                                      Token token) {
    // Takes a single user id, unlike the list operations around it, and the group id comes first
    // in both the method and the request.
    return AuthVoid(
        [groupId = std::move(groupId),
         userId = std::move(userId)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaGroupsExtentions::TransferSuperadminRightsAsync(
                std::move(client), std::move(session), groupId, userId, callToken);
        },
        token);
}

Runtime::Task<Quillbay::Services::ResourceRequestConfig>
QuillbayServicesClient::GetResourceRequestConfigAsync(Token token) {
    return Auth<Quillbay::Services::ResourceRequestConfig>(
        [](ClientPtr client, SessionPtr, Token callToken) {
            return NakamaResourceRequestsExtensions::GetResourceRequestConfigAsync(
                std::move(client), callToken);
        },
        token);
}

Runtime::Task<std::optional<Quillbay::Services::ResourceRequestData>>
QuillbayServicesClient::GetResourceRequestAsync(Token token) {
    // T is itself an optional here, so the task can end normally with nothing in it. An empty
    // result means the call went through without request data; a failure still arrives as an
    // exception.
    return Auth<std::optional<Quillbay::Services::ResourceRequestData>>(
        [](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaResourceRequestsExtensions::GetResourceRequestAsync(
                std::move(client), std::move(session), callToken);
        },
        token);
}

Runtime::Task<Quillbay::Services::ResourceRequestData>
QuillbayServicesClient::CreateResourceRequestAsync(std::string channelId, std::string resourceId,
                                                   Token token) {
    // Returns plain ResourceRequestData and no optional, so on a normal end the caller has a value
    // and need not test for one, in contrast to reading or closing a request.
    return Auth<Quillbay::Services::ResourceRequestData>(
        [channelId = std::move(channelId), resourceId = std::move(resourceId)](
            ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaResourceRequestsExtensions::CreateResourceRequestAsync(
                std::move(client), std::move(session), channelId, resourceId, callToken);
        },
        token);
}

Runtime::Task<std::optional<Quillbay::Services::ResourceRequestData>>
QuillbayServicesClient::CloseResourceRequestAsync(Token token) {
    // Takes no request id: the request is identified by the session alone. The result is optional,
    // as it is when reading the request.
    return Auth<std::optional<Quillbay::Services::ResourceRequestData>>(
        [](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaResourceRequestsExtensions::CloseResourceRequestAsync(
                std::move(client), std::move(session), callToken);
        },
        token);
}

Runtime::Task<Quillbay::Services::SendRequestedResourceResult>
QuillbayServicesClient::SendRequestedResourceAsync(std::string channelId, std::string resourceId,
                                                   int amount, std::string recipientUserId,
                                                   Token token) {
    // The amount is passed on without a range check, so zero or a negative number goes to the
    // request function as given. The channel, resource and recipient ids are all strings, with the
    // amount sitting between the last two.
    return Auth<Quillbay::Services::SendRequestedResourceResult>(
        [channelId = std::move(channelId), resourceId = std::move(resourceId),
         amount = std::move(amount), recipientUserId = std::move(recipientUserId)](
            ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaResourceRequestsExtensions::SendRequestedResourceAsync(
                std::move(client), std::move(session), channelId, resourceId, amount,
                recipientUserId, callToken);
        },
        token);
}

// The alias needs the class name in front because the return type stands before the method's
// qualified name, where class scope has not begun. Parameters come after it, which is why later
// overloads can write LeaderboardRequestItem unqualified.
Runtime::Task<std::vector<IQuillbayServicesClient::LeaderboardModel>>
QuillbayServicesClient::ListLeaderboardsAsync(Token token) {
    return Auth<std::vector<IQuillbayServicesClient::LeaderboardModel>>(
        [](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaLeaderboardsExtensions::ListLeaderboardsAsync(
                std::move(client), std::move(session), callToken);
        },
        token);
}

Runtime::Task<Quillbay::Services::Leaderboards::LeaderboardsResult>
QuillbayServicesClient::ListLeaderboardsAsync(std::optional<std::string> etag, Token token) {
    return Auth<Quillbay::Services::Leaderboards::LeaderboardsResult>(
        [etag = std::move(etag)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaLeaderboardsExtensions::ListLeaderboardsAsync(
                std::move(client), std::move(session), etag, callToken);
        },
        token);
}

Runtime::Task<std::vector<IQuillbayServicesClient::LeaderboardResponseItem>>
QuillbayServicesClient::ListLeaderboardsAsync(
    std::optional<std::vector<LeaderboardRequestItem>> items, Token token) {
    return Auth<std::vector<IQuillbayServicesClient::LeaderboardResponseItem>>(
        [items = std::move(items)](ClientPtr client, SessionPtr session, Token callToken) {
            // An absent list and a present but empty list are different arguments and are both
            // passed on as they are. The result's size and order come from the request function;
            // nothing here matches answers to items.
            return NakamaLeaderboardsExtensions::ListLeaderboardsAsync(
                std::move(client), std::move(session), items, callToken);
        },
        token);
}

Runtime::Task<std::optional<IQuillbayServicesClient::LeaderboardResponseItem>>
QuillbayServicesClient::ListLeaderboardsAsync(std::optional<LeaderboardRequestItem> item,
                                              Token token) {
    // The single-item form returns an optional and not a list, so the caller has to test for an
    // answer before using it.
    return Auth<std::optional<IQuillbayServicesClient::LeaderboardResponseItem>>(
        [item = std::move(item)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaLeaderboardsExtensions::ListLeaderboardsAsync(
                std::move(client), std::move(session), item, callToken);
        },
        token);
}

Runtime::Task<std::optional<IQuillbayServicesClient::LeaderboardResponseItem>>
QuillbayServicesClient::ListLeaderboardsAsync(std::string leaderboardName,
                                              std::optional<std::string> etag, Token token) {
    // Name and etag are separate captures because they differ in kind: the name is required, while
    // the etag may be absent and stays so on its way to the request.
    return Auth<std::optional<IQuillbayServicesClient::LeaderboardResponseItem>>(
        [leaderboardName = std::move(leaderboardName),
         etag = std::move(etag)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaLeaderboardsExtensions::ListLeaderboardsAsync(
                std::move(client), std::move(session), leaderboardName, etag, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::JoinLeaderboardAsync(std::string name, Token token) {
    return AuthVoid(
        [name = std::move(name)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaLeaderboardsExtensions::JoinLeaderboardAsync(
                std::move(client), std::move(session), name, callToken);
        },
        token);
}

Runtime::Task<Quillbay::Services::Leaderboards::LeaderboardAndOwnerState>
QuillbayServicesClient::GetLeaderboardAndOwnerStateAsync(std::string name, Token token) {
    // Fetches the leaderboard and the owner's state in one result, so the caller need not combine
    // two separately awaited answers.
    return Auth<Quillbay::Services::Leaderboards::LeaderboardAndOwnerState>(
        [name = std::move(name)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaLeaderboardsExtensions::GetLeaderboardAndOwnerStateAsync(
                std::move(client), std::move(session), name, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::DBG_WriteLeaderboardAsync(std::string leaderboardId,
                                                                  std::string ownerId, int score,
                                                                  std::optional<int> subscore,
                                                                  Token token) {
    // An absent subscore is passed on as absent and is not replaced by 0. The owner is named by
    // the caller and is not taken from the session here.
    return AuthVoid(
        [leaderboardId = std::move(leaderboardId), ownerId = std::move(ownerId),
         score = std::move(score),
         subscore = std::move(subscore)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaLeaderboardsExtensions::DBG_WriteLeaderboardAsync(
                std::move(client), std::move(session), leaderboardId, ownerId, score, subscore,
                callToken);
        },
        token);
}

Runtime::Task<std::vector<Quillbay::Services::Quests::QuestsProfile>>
QuillbayServicesClient::ListQuestsProfilesAsync(Token token) {
    // Captures nothing, so the request depends only on the client, session and token that the
    // connection passes in.
    return Auth<std::vector<Quillbay::Services::Quests::QuestsProfile>>(
        [](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaQuestsExtensions::ListQuestsProfilesAsync(std::move(client),
                                                                   std::move(session), callToken);
        },
        token);
}

Runtime::Task<std::vector<IQuillbayServicesClient::QuestModel>>
QuillbayServicesClient::ListQuestsAsync(std::string subjectId, std::string profileId, Token token) {
    // Also serves the typed template in the interface, which awaits this method and converts its
    // list. What this returns, and in what order, is therefore what typed callers see too.
    return Auth<std::vector<IQuillbayServicesClient::QuestModel>>(
        [subjectId = std::move(subjectId),
         profileId = std::move(profileId)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaQuestsExtensions::ListQuestsAsync(std::move(client), std::move(session),
                                                           subjectId, profileId, callToken);
        },
        token);
}

Runtime::Task<Quillbay::Services::Quests::QuestsInfoModel>
QuillbayServicesClient::GetQuestsInfoAsync(std::string subjectId, std::string profileId,
                                           Token token) {
    // Takes the same subject and profile pair as the quest list but returns one QuestsInfoModel,
    // so the two results are not interchangeable.
    return Auth<Quillbay::Services::Quests::QuestsInfoModel>(
        [subjectId = std::move(subjectId),
         profileId = std::move(profileId)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaQuestsExtensions::GetQuestsInfoAsync(std::move(client), std::move(session),
                                                              subjectId, profileId, callToken);
        },
        token);
}

Runtime::Task<std::vector<IQuillbayServicesClient::QuestModel>>
QuillbayServicesClient::TakeQuestAsync(std::string questId, std::string subjectId,
                                       std::string profileId, bool force, Token token) {
    // Returns a list of quests and not just the one taken, so callers can work with the returned
    // list. The force flag is passed on as given, with no check of its own here.
    return Auth<std::vector<IQuillbayServicesClient::QuestModel>>(
        [questId = std::move(questId), subjectId = std::move(subjectId),
         profileId = std::move(profileId),
         force = std::move(force)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaQuestsExtensions::TakeQuestAsync(std::move(client), std::move(session),
                                                          questId, subjectId, profileId, force,
                                                          callToken);
        },
        token);
}

Runtime::Task<Quillbay::Services::Quests::ResetQuestTimerResponseModel>
QuillbayServicesClient::ResetQuestTimerAsync(std::string questId, std::string subjectId,
                                             std::string profileId, Token token) {
    // The one operation on a single quest by id here that returns its own response model; taking a
    // quest returns a list, and declining or completing one returns nothing.
    return Auth<Quillbay::Services::Quests::ResetQuestTimerResponseModel>(
        [questId = std::move(questId), subjectId = std::move(subjectId),
         profileId = std::move(profileId)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaQuestsExtensions::ResetQuestTimerAsync(
                std::move(client), std::move(session), questId, subjectId, profileId, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::DeclineQuestAsync(std::string questId,
                                                          std::string subjectId,
                                                          std::string profileId, Token token) {
    // Ends without data, so a caller that shows quests has to fetch the list again to see the
    // effect.
    return AuthVoid(
        [questId = std::move(questId), subjectId = std::move(subjectId),
         profileId = std::move(profileId)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaQuestsExtensions::DeclineQuestAsync(
                std::move(client), std::move(session), questId, subjectId, profileId, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::CompleteQuestAsync(std::string questId,
                                                           std::string subjectId,
                                                           std::string profileId, Token token) {
    // Has the same arguments and flow as declining a quest; only the request function separates
    // the two, so take care when copying one to the other.
    return AuthVoid(
        [questId = std::move(questId), subjectId = std::move(subjectId),
         profileId = std::move(profileId)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaQuestsExtensions::CompleteQuestAsync(
                std::move(client), std::move(session), questId, subjectId, profileId, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::Dev_RemoveAllQuestsSinceLastReset(std::string subjectId,
                                                                          std::string profileId,
                                                                          Token token) {
    // Takes no quest id: it applies to a subject and profile as a whole.
    return AuthVoid(
        [subjectId = std::move(subjectId),
         profileId = std::move(profileId)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaQuestsExtensions::Dev_RemoveAllQuestsSinceLastReset(
                std::move(client), std::move(session), subjectId, profileId, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::Dev_MoveAllQuestsToPast(int periodHours, Token token) {
    // The number of hours is passed on with its sign and without a range check. There is no
    // subject or profile argument to narrow the effect.
    return AuthVoid(
        [periodHours = std::move(periodHours)](ClientPtr client, SessionPtr session,
                                               Token callToken) {
            return NakamaQuestsExtensions::Dev_MoveAllQuestsToPast(
                std::move(client), std::move(session), periodHours, callToken);
        },
        token);
}

Runtime::Task<std::optional<Quillbay::Services::RoomDesigns::CreateRoomDesignResultModel>>
QuillbayServicesClient::CreateRoomDesignAsync(std::string roomId, std::string username,
                                              int avatarId, std::string data, Token token) {
    // The result is an optional inside the task, so an empty value is a normal end and has to be
    // tested for. The design data is passed on as an opaque string and is not parsed here.
    return Auth<std::optional<Quillbay::Services::RoomDesigns::CreateRoomDesignResultModel>>(
        [roomId = std::move(roomId), username = std::move(username), avatarId = std::move(avatarId),
         data = std::move(data)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaRoomDesignsExtensions::CreateRoomDesignAsync(
                std::move(client), std::move(session), roomId, username, avatarId, data, callToken);
        },
        token);
}

Runtime::Task<> QuillbayServicesClient::VoteForRoomDesignAsync(
    std::vector<Quillbay::Services::RoomDesigns::RoomDesignVote> votes, Token token) {
    // The votes travel together in one request, so the caller gets one outcome for the whole list
    // and not one per vote. An empty list is passed on too, not skipped.
    return AuthVoid(
        [votes = std::move(votes)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaRoomDesignsExtensions::VoteForRoomDesignAsync(
                std::move(client), std::move(session), votes, callToken);
        },
        token);
}

Runtime::Task<IQuillbayServicesClient::RoomDesignRecords>
QuillbayServicesClient::GetRoomDesignsForVotingAsync(int count,
                                                     std::vector<std::string> excludedIds,
                                                     Token token) {
    // Count and exclusions are only passed along. The returned records are not trimmed to count or
    // filtered against excludedIds here, so callers see the request function's answer as it is.
    return Auth<IQuillbayServicesClient::RoomDesignRecords>(
        [count = std::move(count), excludedIds = std::move(excludedIds)](
            ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaRoomDesignsExtensions::GetRoomDesignsForVotingAsync(
                std::move(client), std::move(session), count, excludedIds, callToken);
        },
        token);
}

Runtime::Task<IQuillbayServicesClient::RoomDesignRecords>
QuillbayServicesClient::GetRoomDesignsAsync(std::vector<std::string> designIds, Token token) {
    // Nothing here pairs the records with the requested ids, so callers should match them by the
    // records' own content and not by position or number.
    return Auth<IQuillbayServicesClient::RoomDesignRecords>(
        [designIds = std::move(designIds)](ClientPtr client, SessionPtr session, Token callToken) {
            return NakamaRoomDesignsExtensions::GetRoomDesignsAsync(
                std::move(client), std::move(session), designIds, callToken);
        },
        token);
}

Runtime::Task<IQuillbayServicesClient::RoomDesignRecords>
QuillbayServicesClient::GetRoomDesignsLeaderboardAsync(std::string roomId, int count,
                                                       std::vector<std::string> excludedIds,
                                                       Token token) {
    // Unlike the selection for voting, this one is bound to a room through roomId. Count and
    // exclusions are treated the same way: passed on, with no work done on the result.
    return Auth<IQuillbayServicesClient::RoomDesignRecords>(
        [roomId = std::move(roomId), count = std::move(count),
         excludedIds = std::move(excludedIds)](ClientPtr client, SessionPtr session,
                                               Token callToken) {
            return NakamaRoomDesignsExtensions::GetRoomDesignsLeaderboardAsync(
                std::move(client), std::move(session), roomId, count, excludedIds, callToken);
        },
        token);
}
}  // namespace Loomwork::Nakama
