// The base client's notification, group, chat, leaderboard-record and remote-procedure
// operations: each checks readiness (and the loaded account where the record is the player's),
// then runs one server call over the connection; chat runs on the connection's socket.

#include <functional>
#include <utility>

#include "backend/client/chat_channel_holds.h"
#include "backend/client/chat_socket.h"
#include "backend/client/nakama_base_client.h"

namespace Loomwork::Nakama {

namespace {

// Turns a method's arguments into one server call: the readiness check raises its error first, the
// arguments are then moved into a lambda, and ExecuteAsync runs that lambda with the client,
// session and token it supplies. Calls that give back a value wrap the lambda in this alias, while
// the others use Connection::ClientAction. Chat takes a separate path through ExecuteSocketAsync,
// where joins and leaves share _chatHolds so that a leave reaches the server only when the holds
// allow it. The lambdas own their arguments and capture no pointer to the client object.
template <class T>
using ValueAction =
    std::function<Runtime::Task<T>(ClientPtr, SessionPtr, Runtime::CancellationToken)>;

// A leaderboard list without a limit asks for this many records.
constexpr int kDefaultLeaderboardLimit = 50;

// Keeps "no state given" apart from a state whose number is 0: nullopt stays nullopt, while an
// enumerator with value 0 becomes an engaged optional holding 0. The group lists call it in their
// lambda captures, so the action carries a plain optional number.
std::optional<int> StateNumber(std::optional<::Nakama::GroupUserState> state) {
    if (!state) {
        return std::nullopt;
    }
    return static_cast<int>(*state);
}

// Joins a channel and records the hold once the join has succeeded. It is a separate coroutine
// because the lambda in JoinChatAsync only returns a task; taking the arguments by value puts them
// in this coroutine's frame, where they outlive the lambda call.
Runtime::Task<ChatSocket::JoinResult> JoinAndHoldAsync(::Nakama::SocketPtr socket,
                                                       SessionPtr session, std::string channelId,
                                                       ::Nakama::ChannelType type,
                                                       std::shared_ptr<ChatChannelHolds> holds,
                                                       Runtime::CancellationToken token) {
    // The socket is copied here, not moved, because the hold below is recorded against the same
    // socket. The local shared pointer also keeps the chat object alive while the join is
    // suspended.
    auto chat = std::make_shared<ChatSocket>(socket);
    auto joined =
        co_await chat->JoinChatAsync(std::move(session), channelId, type, true, false, token);
    // The hold is filed under the id in the channel that the join returned, which need not be the
    // channelId that was asked for. If the join throws, this line is skipped and no hold is
    // recorded.
    holds->Joined(socket, joined.first.id);
    co_return joined;
}

}  // namespace

// Shows the pattern that the other value-returning calls follow: check, pack the arguments,
// execute. The parameters are taken by value so that they belong to the coroutine frame and do not
// depend on the caller's variables across a suspension.
Runtime::Task<::Nakama::ApiNotificationList>
NakamaBaseClient::ListNotificationsAsync(int limit, std::string cacheableCursor,
                                         Runtime::CancellationToken token) {
    // The check returns an exception pointer that is null when the service is ready. Only a
    // non-null one may be passed to std::rethrow_exception, so the test and the rethrow belong
    // together. Being thrown inside a coroutine body, the error goes to the task's promise.
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    ValueAction<::Nakama::ApiNotificationList> list =
        [limit, cursor = std::move(cacheableCursor)](ClientPtr client, SessionPtr session,
                                                     Runtime::CancellationToken callToken) {
            // The session is the lambda's own parameter and can be moved on, but the cursor is a
            // capture and is passed unmoved. A further run of the same action would therefore send
            // the same cursor. The call uses callToken, the token handed to the action, not the
            // outer one.
            return client->ListNotificationsAsync(std::move(session), limit, cursor, callToken);
        };
    co_return co_await ExecuteAsync(std::move(list), token);
}

// Has no result to return, so it packs the call as a ClientAction and only awaits its completion.
// An empty id list is not filtered out here and still leads to a server call.
Runtime::Task<> NakamaBaseClient::DeleteNotificationsAsync(std::vector<std::string> ids,
                                                           Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    Connection::ClientAction action = [ids = std::move(ids)](ClientPtr client, SessionPtr session,
                                                             Runtime::CancellationToken callToken) {
        return client->DeleteNotificationsAsync(std::move(session), ids, callToken);
    };
    co_await ExecuteAsync(std::move(action), token);
}

// The optional members and open values travel to the client call as they came, so an unset one
// stays distinct from 0 or false.
Runtime::Task<::Nakama::ApiGroupList>
NakamaBaseClient::ListGroupsAsync(std::string name, int limit, std::string cursor,
                                  std::string langTag, std::optional<int> members,
                                  std::optional<bool> open, Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    ValueAction<::Nakama::ApiGroupList> list =
        [name = std::move(name), limit, cursor = std::move(cursor), langTag = std::move(langTag),
         members,
         open](ClientPtr client, SessionPtr session, Runtime::CancellationToken callToken) {
            // The order differs from this method's own parameters: the cursor comes before the
            // limit here, and after it in the signature above.
            return client->ListGroupsAsync(std::move(session), name, cursor, limit, langTag,
                                           members, open, callToken);
        };
    co_return co_await ExecuteAsync(std::move(list), token);
}

Runtime::Task<::Nakama::ApiGroupUserList>
NakamaBaseClient::ListGroupUsersAsync(std::string groupId,
                                      std::optional<::Nakama::GroupUserState> state, int limit,
                                      std::string cursor, Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    // The initializer of the state capture reads the method's enum parameter, while inside the
    // lambda the same name means the converted optional number.
    ValueAction<::Nakama::ApiGroupUserList> list =
        [groupId = std::move(groupId), state = StateNumber(state), limit,
         cursor = std::move(cursor)](ClientPtr client, SessionPtr session,
                                     Runtime::CancellationToken callToken) {
            return client->ListGroupUsersAsync(std::move(session), groupId, state, limit, cursor,
                                               callToken);
        };
    co_return co_await ExecuteAsync(std::move(list), token);
}

// Lists the groups of the session's user. Unlike the overload that takes a user id, it leaves the
// choice of user until the action runs, and it needs no loaded account.
Runtime::Task<::Nakama::ApiUserGroupList>
NakamaBaseClient::ListUserGroupsAsync(std::optional<::Nakama::GroupUserState> state, int limit,
                                      std::string cursor, Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    // The session's own user, as the session has it when the call runs.
    ValueAction<::Nakama::ApiUserGroupList> list =
        [state = StateNumber(state), limit, cursor = std::move(cursor)](
            ClientPtr client, SessionPtr session, Runtime::CancellationToken callToken) {
            // The id must be copied out before the next statement moves the session. Function
            // arguments have no fixed evaluation order, so reading it inside the call could touch
            // a session that has already been moved from.
            const std::string userId = session->UserId();
            return client->ListUserGroupsAsync(std::move(session), userId, state, limit, cursor,
                                               callToken);
        };
    co_return co_await ExecuteAsync(std::move(list), token);
}

// Takes the user from the caller, so the id is fixed when the action is built, and the session
// serves only to make the call.
Runtime::Task<::Nakama::ApiUserGroupList>
NakamaBaseClient::ListUserGroupsAsync(std::string userId,
                                      std::optional<::Nakama::GroupUserState> state, int limit,
                                      std::string cursor, Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    ValueAction<::Nakama::ApiUserGroupList> list =
        [userId = std::move(userId), state = StateNumber(state), limit, cursor = std::move(cursor)](
            ClientPtr client, SessionPtr session, Runtime::CancellationToken callToken) {
            return client->ListUserGroupsAsync(std::move(session), userId, state, limit, cursor,
                                               callToken);
        };
    co_return co_await ExecuteAsync(std::move(list), token);
}

// The name, description, avatarUrl and langTag are adjacent strings, so swapping two of them would
// still compile; their order must match between this signature and the client call.
Runtime::Task<::Nakama::ApiGroup>
NakamaBaseClient::CreateGroupAsync(std::string name, std::string description, std::string avatarUrl,
                                   std::string langTag, bool open, int maxCount,
                                   Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    ValueAction<::Nakama::ApiGroup> create =
        [name = std::move(name), description = std::move(description),
         avatarUrl = std::move(avatarUrl), langTag = std::move(langTag), open,
         maxCount](ClientPtr client, SessionPtr session, Runtime::CancellationToken callToken) {
            return client->CreateGroupAsync(std::move(session), name, description, avatarUrl,
                                            langTag, open, maxCount, callToken);
        };
    co_return co_await ExecuteAsync(std::move(create), token);
}

// The name and the open flag are required and so are part of every update, while the three
// optional strings may be left unset. They stay optional in the update value, which keeps an unset
// string distinct from an empty one.
Runtime::Task<> NakamaBaseClient::UpdateGroupAsync(std::string groupId, std::string name, bool open,
                                                   std::optional<std::string> description,
                                                   std::optional<std::string> avatarUrl,
                                                   std::optional<std::string> langTag,
                                                   Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    ::Nakama::ApiGroupUpdate update{std::move(name), open, std::move(description),
                                    std::move(avatarUrl), std::move(langTag)};
    // The update is built before the lambda and then moved into it, so the action holds one
    // finished value and passes it on unchanged.
    Connection::ClientAction action = [groupId = std::move(groupId), update = std::move(update)](
                                          ClientPtr client, SessionPtr session,
                                          Runtime::CancellationToken callToken) {
        return client->UpdateGroupAsync(std::move(session), groupId, update, callToken);
    };
    co_await ExecuteAsync(std::move(action), token);
}

// Holds the shared body of the delete, join and leave calls, which differ only in the client
// method they name. Another operation can use it only if its client method has exactly this
// signature: session, group id, token, and a task without a value.
Runtime::Task<> NakamaBaseClient::GroupAsync(
    std::string groupId,
    Runtime::Task<> (::Nakama::IClient::*call)(SessionPtr, std::string, Runtime::CancellationToken),
    Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    Connection::ClientAction action = [groupId = std::move(groupId),
                                       call](ClientPtr client, SessionPtr session,
                                             Runtime::CancellationToken callToken) {
        // A member pointer needs the object itself on its left, hence the dereference. The outer
        // parentheses are required because a function call binds tighter than the member-pointer
        // operator.
        return ((*client).*call)(std::move(session), groupId, callToken);
    };
    co_await ExecuteAsync(std::move(action), token);
}

// This is not a coroutine: it hands back GroupAsync's task directly, and the readiness check takes
// place there. The parameter type of GroupAsync fixes which signature the address refers to. The
// join and leave methods work the same way.
Runtime::Task<> NakamaBaseClient::DeleteGroupAsync(std::string groupId,
                                                   Runtime::CancellationToken token) {
    return GroupAsync(std::move(groupId), &::Nakama::IClient::DeleteGroupAsync, token);
}

Runtime::Task<> NakamaBaseClient::JoinGroupAsync(std::string groupId,
                                                 Runtime::CancellationToken token) {
    return GroupAsync(std::move(groupId), &::Nakama::IClient::JoinGroupAsync, token);
}

Runtime::Task<> NakamaBaseClient::LeaveGroupAsync(std::string groupId,
                                                  Runtime::CancellationToken token) {
    return GroupAsync(std::move(groupId), &::Nakama::IClient::LeaveGroupAsync, token);
}

// Serves the five group membership changes, which differ only in the operation word. The word is
// passed to the client as it stands and is not checked here, so a misspelled one would compile and
// go out with the call.
Runtime::Task<> NakamaBaseClient::GroupUsersAsync(std::string groupId, std::string operation,
                                                  std::vector<std::string> userIds,
                                                  Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    Connection::ClientAction action = [groupId = std::move(groupId),
                                       operation = std::move(operation),
                                       userIds = std::move(userIds)](
                                          ClientPtr client, SessionPtr session,
                                          Runtime::CancellationToken callToken) {
        return client->GroupUsersAsync(std::move(session), groupId, operation, userIds, callToken);
    };
    co_await ExecuteAsync(std::move(action), token);
}

// Forwards without a check of its own, since GroupUsersAsync makes it. The ban, kick, promote and
// demote methods have the same shape and change only the word.
Runtime::Task<> NakamaBaseClient::AddGroupUsersAsync(std::string groupId,
                                                     std::vector<std::string> userIds,
                                                     Runtime::CancellationToken token) {
    return GroupUsersAsync(std::move(groupId), "add", std::move(userIds), token);
}

Runtime::Task<> NakamaBaseClient::BanGroupUsersAsync(std::string groupId,
                                                     std::vector<std::string> userIds,
                                                     Runtime::CancellationToken token) {
    return GroupUsersAsync(std::move(groupId), "ban", std::move(userIds), token);
}

Runtime::Task<> NakamaBaseClient::KickGroupUsersAsync(std::string groupId,
                                                      std::vector<std::string> userIds,
                                                      Runtime::CancellationToken token) {
    return GroupUsersAsync(std::move(groupId), "kick", std::move(userIds), token);
}

Runtime::Task<> NakamaBaseClient::PromoteGroupUsersAsync(std::string groupId,
                                                         std::vector<std::string> userIds,
                                                         Runtime::CancellationToken token) {
    return GroupUsersAsync(std::move(groupId), "promote", std::move(userIds), token);
}

Runtime::Task<> NakamaBaseClient::DemoteGroupUsersAsync(std::string groupId,
                                                        std::vector<std::string> userIds,
                                                        Runtime::CancellationToken token) {
    return GroupUsersAsync(std::move(groupId), "demote", std::move(userIds), token);
}

// Wraps the single id in a one-element list, so adding "u1" to "g1" becomes GroupUsersAsync with
// "g1", "add" and {"u1"}.
Runtime::Task<> NakamaBaseClient::AddGroupUserAsync(std::string groupId, std::string userId,
                                                    Runtime::CancellationToken token) {
    return AddGroupUsersAsync(std::move(groupId), {std::move(userId)}, token);
}

// Returns the joined channel together with the chat socket to use for it. The work runs on the
// connection's socket, so it goes through ExecuteSocketAsync and not through ExecuteAsync.
Runtime::Task<std::pair<::Nakama::Channel, std::shared_ptr<IChatSocket>>>
NakamaBaseClient::JoinChatAsync(std::string channelId, ::Nakama::ChannelType type,
                                Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    // The function type is written out because this action takes a socket and also yields a
    // result. The shared pointer to the holds is copied into the lambda, which keeps them alive
    // for as long as the action exists.
    std::function<Runtime::Task<ChatSocket::JoinResult>(Connection::SocketPtr, SessionPtr,
                                                        Runtime::CancellationToken)>
        join = [channelId = std::move(channelId), type,
                holds = _chatHolds](Connection::SocketPtr socket, SessionPtr session,
                                    Runtime::CancellationToken callToken) {
            // This runs before the join coroutine is even created, so the holds hear of the socket
            // ahead of any join request. It must also stay above the next line, which moves the
            // socket away.
            holds->BeforeJoin(socket);
            return JoinAndHoldAsync(std::move(socket), std::move(session), channelId, type, holds,
                                    callToken);
        };
    co_return co_await _connection->ExecuteSocketAsync(std::move(join), token);
}

// Gives up a hold and contacts the server only if the holds answer true. JoinAndHoldAsync records
// the id of the returned channel, so that is the id to pass here, not the name or target used to
// ask for the join.
Runtime::Task<> NakamaBaseClient::LeaveChatAsync(std::string channelId,
                                                 Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    Connection::SocketAction action = [channelId = std::move(channelId),
                                       holds = _chatHolds](Connection::SocketPtr socket, SessionPtr,
                                                           Runtime::CancellationToken) {
        // The hold is released before the server is called, so a failing server call comes after
        // the holds have already changed. When Leave answers false, a completed task stands in for
        // the call and the method finishes normally.
        return holds->Leave(socket, channelId) ? socket->LeaveChatAsync(channelId)
                                               : Runtime::Task<>::CompletedTask();
    };
    co_await _connection->ExecuteSocketAsync(std::move(action), token);
}

// Requires the loaded account even though the owner id comes from the caller and the account
// itself is not read here.
Runtime::Task<::Nakama::ApiLeaderboardRecordList>
NakamaBaseClient::ListLeaderboardRecordsAroundOwnerAsync(
    std::string leaderboardId, std::string ownerId, std::optional<std::int64_t> expiry,
    std::optional<int> limit, std::string cursor, Runtime::CancellationToken token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    // The default is settled while the lambda is being built: an unset limit becomes 50, a limit
    // of 10 stays 10, and an explicit 0 stays 0 because value_or replaces only a missing value.
    ValueAction<::Nakama::ApiLeaderboardRecordList> list =
        [leaderboardId = std::move(leaderboardId), ownerId = std::move(ownerId), expiry,
         limit = limit.value_or(kDefaultLeaderboardLimit), cursor = std::move(cursor)](
            ClientPtr client, SessionPtr session, Runtime::CancellationToken callToken) {
            return client->ListLeaderboardRecordsAroundOwnerAsync(
                std::move(session), leaderboardId, ownerId, expiry, limit, cursor, callToken);
        };
    co_return co_await ExecuteAsync(std::move(list), token);
}

// The score and subscore have the same type, so a swap would compile unnoticed. The op number is
// passed on without a range check.
Runtime::Task<::Nakama::ApiLeaderboardRecord>
NakamaBaseClient::WriteLeaderboardRecordAsync(std::string leaderboardId, std::int64_t score,
                                              std::int64_t subscore, std::string metadata, int op,
                                              Runtime::CancellationToken token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    ValueAction<::Nakama::ApiLeaderboardRecord> write =
        [leaderboardId = std::move(leaderboardId), score, subscore, metadata = std::move(metadata),
         op](ClientPtr client, SessionPtr session, Runtime::CancellationToken callToken) {
            return client->WriteLeaderboardRecordAsync(std::move(session), leaderboardId, score,
                                                       subscore, metadata, op, callToken);
        };
    co_return co_await ExecuteAsync(std::move(write), token);
}

// Names only the leaderboard. No owner id is sent as an argument, so the session is the only thing
// in the call that can tell whose record is meant.
Runtime::Task<> NakamaBaseClient::DeleteLeaderboardRecordAsync(std::string leaderboardId,
                                                               Runtime::CancellationToken token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    Connection::ClientAction action = [leaderboardId = std::move(leaderboardId)](
                                          ClientPtr client, SessionPtr session,
                                          Runtime::CancellationToken callToken) {
        return client->DeleteLeaderboardRecordAsync(std::move(session), leaderboardId, callToken);
    };
    co_await ExecuteAsync(std::move(action), token);
}

// Passes nullopt for the payload, which keeps a call without one distinct from the other overload,
// where even an empty string arrives as a present payload.
Runtime::Task<::Nakama::ApiRpc> NakamaBaseClient::RpcAsync(std::string id,
                                                           Runtime::CancellationToken token) {
    return CallRpcAsync(std::move(id), std::nullopt, token);
}

Runtime::Task<::Nakama::ApiRpc> NakamaBaseClient::RpcAsync(std::string id, std::string payload,
                                                           Runtime::CancellationToken token) {
    return CallRpcAsync(std::move(id), std::move(payload), token);
}

// Both RpcAsync overloads end here, so the readiness check is made once per call. The payload
// stays optional all the way to the client, and its content is not parsed or checked.
Runtime::Task<::Nakama::ApiRpc> NakamaBaseClient::CallRpcAsync(std::string id,
                                                               std::optional<std::string> payload,
                                                               Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    ValueAction<::Nakama::ApiRpc> call =
        [id = std::move(id), payload = std::move(payload)](ClientPtr client, SessionPtr session,
                                                           Runtime::CancellationToken callToken) {
            return client->RpcAsync(std::move(session), id, payload, callToken);
        };
    co_return co_await ExecuteAsync(std::move(call), token);
}

}  // namespace Loomwork::Nakama
