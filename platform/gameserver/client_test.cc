#include "platform/gameserver/client.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/gameserver/api_response_exception.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/await_task.h"
#include "platform/net/testing/refusing_port.h"
#include "platform/runtime/process_resets.h"

namespace Nakama {
namespace {

using Testing::GameServerStandin;

using Net::Testing::Await;

// Googletest builds a new fixture for each test, so each one starts with its own server and
// client. That is why "device-0001" can be created afresh in test after test, and why request
// positions count from zero.
class ClientTest : public ::testing::Test {
protected:
    // The API error a call ended with.
    ApiResponseException Failure(const Runtime::Task<>& task) {
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and can't be
        // used in a function that returns one.
        EXPECT_TRUE(Net::Testing::PumpUntil([&] { return task.IsCompleted(); }));
        try {
            task.Result();
        } catch (const ApiResponseException& error) {
            // Only an API error is caught. A transfer error or a cancellation leaves through this
            // method and fails the test, so those cases are tested with EXPECT_THROW instead.
            return error;
        }
        ADD_FAILURE() << "no API error";
        // Reached when the call succeeded. Status 0 and an empty message give the caller something
        // to compare, so the test goes on to its next check instead of crashing.
        return ApiResponseException(0, "");
    }

    // The order of these members matters: _client takes its port and key from _server, so the
    // server must be built first. Destruction runs in reverse, so the client goes before the
    // server and the reset comes last.
    Runtime::ScopedProcessReset _reset;
    GameServerStandin _server;
    Client _client{"http", "127.0.0.1", _server.Port(), _server.ServerKey()};
};

TEST_F(ClientTest, SignsInCreatesOnlyWhenAskedAndReadsTheAccount) {
    // With create false an unknown device is an error, not a new user. The same id then signs in
    // with create true, which shows that the refused call left no user behind.
    EXPECT_EQ(Failure(_client.AuthenticateDeviceAsync("device-0001", false, {})).StatusCode(), 404);
    const SessionPtr session = Await(_client.AuthenticateDeviceAsync("device-0001", true, {}));
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->Created());
    EXPECT_FALSE(session->IsExpired());
    // A second sign-in with create false now finds the user: same user id, but Created() is false
    // because this call made nothing.
    const SessionPtr again = Await(_client.AuthenticateDeviceAsync("device-0001", false, {}));
    EXPECT_EQ(again->UserId(), session->UserId());
    EXPECT_FALSE(again->Created());

    Await(_client.LinkCustomAsync(session, "custom-7", {}));
    const ApiAccount account = Await(_client.GetAccountAsync(session, {}));
    EXPECT_EQ(account.user.id, session->UserId());
    EXPECT_EQ(account.customId, "custom-7");
    ASSERT_EQ(account.devices.size(), 1u);
    EXPECT_EQ(account.devices[0].id, "device-0001");
    // The first request is the refused sign-in at the top of the test, hence "false". It shows
    // that the flag is sent explicitly rather than left out.
    EXPECT_EQ(_server.Requests().front().QueryValue("create"), "false");
}

// Each field gets a different value, so two swapped fields would show. The quotes in the display
// name also check that text is escaped in the JSON body and comes back unchanged.
TEST_F(ClientTest, TheAccountUpdateSendsTheSixProfileValues) {
    const SessionPtr session = Await(_client.AuthenticateDeviceAsync("device-0001", true, {}));
    Await(_client.UpdateAccountAsync(session,
                                     {.username = "ada",
                                      .displayName = "Ada \"L\"",
                                      .avatarUrl = "flag:7",
                                      .langTag = "de",
                                      .location = "Hill",
                                      .timezone = "UTC+1"},
                                     {}));
    const ApiAccount account = Await(_client.GetAccountAsync(session, {}));
    EXPECT_EQ(account.user.username, "ada");
    EXPECT_EQ(account.user.displayName, "Ada \"L\"");
    EXPECT_EQ(account.user.avatarUrl, "flag:7");
    EXPECT_EQ(account.user.langTag, "de");
    EXPECT_EQ(account.user.location, "Hill");
    EXPECT_EQ(account.user.timezone, "UTC+1");
    const auto requests = _server.Requests();
    // Request 0 is the sign-in, 1 the update and 2 the account read.
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].headers.at("authorization"), "Bearer " + session->AuthToken());
}

TEST_F(ClientTest, StorageObjectsAreWrittenReadListedAndDeleted) {
    const SessionPtr session = Await(_client.AuthenticateDeviceAsync("device-0001", true, {}));
    // The two objects differ in read permission, 1 for "a" and 2 for "b", so the later read of "b"
    // can tell whose permission came back.
    const std::vector<ApiStorageObjectAck> acks =
        Await(_client.WriteStorageObjectsAsync(session,
                                               {{"saves", "a", R"({"n":1})", std::nullopt, 1, 1},
                                                {"saves", "b", R"({"n":2})", std::nullopt, 2, 1}},
                                               {}));
    ASSERT_EQ(acks.size(), 2u);
    // Acks come in the order of the objects written, so index 1 belongs to "b"; its version is
    // compared below with the one read back.
    EXPECT_EQ(acks[1].key, "b");
    EXPECT_EQ(acks[1].userId, session->UserId());

    // Asks for one object that exists and one that doesn't. The missing one raises no error, so a
    // caller must match results by key and not by position.
    const std::vector<ApiStorageObject> read = Await(_client.ReadStorageObjectsAsync(
        session, {{"saves", "b", session->UserId()}, {"saves", "gone", session->UserId()}}, {}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].value, R"({"n":2})");
    EXPECT_EQ(read[0].permissionRead, 2);
    EXPECT_EQ(read[0].version, acks[1].version);

    // Two objects exist and the limit is 1, so this page holds one and its cursor leads to the
    // other. The next call has room for 5 but gets the 1 left, and its empty cursor marks the end.
    const ApiStorageObjectList page =
        Await(_client.ListUsersStorageObjectsAsync(session, "saves", session->UserId(), 1, "", {}));
    ASSERT_EQ(page.objects.size(), 1u);
    const ApiStorageObjectList rest = Await(_client.ListUsersStorageObjectsAsync(
        session, "saves", session->UserId(), 5, page.cursor, {}));
    ASSERT_EQ(rest.objects.size(), 1u);
    EXPECT_TRUE(rest.cursor.empty());

    // A value that is no JSON object, and a delete of a missing object, are refused whole.
    EXPECT_EQ(Failure(_client.WriteStorageObjectsAsync(
                          session, {{"saves", "c", "[1]", std::nullopt, 1, 1}}, {}))
                  .Message(),
              "Value must be a JSON object.");
    EXPECT_EQ(
        Failure(_client.DeleteStorageObjectsAsync(
                    session, {{"saves", "a", std::nullopt}, {"saves", "gone", std::nullopt}}, {}))
            .StatusCode(),
        400);
    // "a" was named in the refused delete next to the missing "gone". It must still be there, as a
    // delete applies to all its objects or to none.
    EXPECT_TRUE(_server.FindObject(session->UserId(), "saves", "a").has_value());
    Await(_client.DeleteStorageObjectsAsync(session, {{"saves", "a", std::nullopt}}, {}));
    EXPECT_FALSE(_server.FindObject(session->UserId(), "saves", "a").has_value());
}

TEST_F(ClientTest, TheServerKeyAndTheTokensAreChecked) {
    Client wrongKey("http", "127.0.0.1", _server.Port(), "other-key");
    // The key is checked before any user is made or looked up: create is true here, yet the call
    // ends in 401. The error carries the HTTP status and the gRPC code side by side, 16 being
    // gRPC's UNAUTHENTICATED.
    const ApiResponseException refused =
        Failure(wrongKey.AuthenticateCustomAsync("custom-1", true, {}));
    EXPECT_EQ(refused.StatusCode(), 401);
    EXPECT_EQ(refused.GrpcStatusCode(), 16);
    EXPECT_EQ(refused.Message(), "Server key invalid");

    const SessionPtr session = Await(_client.AuthenticateCustomAsync("custom-1", true, {}));
    const SessionPtr refreshed = Await(_client.SessionRefreshAsync(session, {}));
    EXPECT_EQ(refreshed->UserId(), session->UserId());
    // The logout is made with the refreshed session, so that is the one tested afterwards. Both
    // its tokens must stop working: the auth token for the account read and the refresh token for
    // a new refresh.
    Await(_client.SessionLogoutAsync(refreshed, {}));
    EXPECT_EQ(Failure(_client.GetAccountAsync(refreshed, {})).Message(), "Auth token invalid");
    EXPECT_EQ(Failure(_client.SessionRefreshAsync(refreshed, {})).Message(),
              "Refresh token invalid or expired.");
}

TEST_F(ClientTest, GoneAndBannedUsersAndTakenIds) {
    GameServerStandin::User user;
    user.customId = "custom-gone";
    // The user is put straight into the server and the session is restored from issued tokens, so
    // the client has made no sign-in before the ban is tested.
    const std::string id = _server.AddUser(user);
    const auto [auth, refresh] = _server.IssueTokens(id);
    const SessionPtr session = Session::Restore(auth, refresh);
    ASSERT_TRUE(session);
    // The ban is tested before the user is deleted, since the 403 needs a user that still exists.
    _server.SetBanned(id, true);
    const ApiResponseException banned =
        Failure(_client.AuthenticateCustomAsync("custom-gone", false, {}));
    EXPECT_EQ(banned.StatusCode(), 403);
    EXPECT_EQ(banned.Message(), "User account banned.");
    _server.DeleteUser(id);
    // The server's wording is set to a chosen text to show that Message() passes it on unchanged.
    _server.SetUserNotFoundText("repo user. user: not found");
    EXPECT_EQ(Failure(_client.SessionRefreshAsync(session, {})).Message(),
              "repo user. user: not found");

    const SessionPtr first = Await(_client.AuthenticateDeviceAsync("device-aaaa", true, {}));
    // Only the user this creates matters, not the session. It makes "device-bbbb" belong to
    // someone else, so linking it to the first user is a conflict (409).
    Await(_client.AuthenticateDeviceAsync("device-bbbb", true, {}));
    EXPECT_EQ(Failure(_client.LinkDeviceAsync(first, "device-bbbb", {})).StatusCode(), 409);
}

TEST_F(ClientTest, ProviderIdentitiesComeFromTheFixtures) {
    _server.AddGoogleToken("google-token", "google-42");
    _server.AddGameCenterPlayer("G:1", "sig");
    EXPECT_EQ(Failure(_client.AuthenticateGoogleAsync("forged", true, {})).StatusCode(), 401);
    const SessionPtr google = Await(_client.AuthenticateGoogleAsync("google-token", true, {}));
    EXPECT_EQ(Await(_client.GetAccountAsync(google, {})).user.googleId, "google-42");
    GameCenterIdentity identity{"com.example", "G:1", "https://keys", "salt", "sig", "1700000000"};
    // Links to the account made by the Google sign-in, so the same session then reads a Game
    // Center id as well.
    Await(_client.LinkGameCenterAsync(google, identity, {}));
    EXPECT_EQ(Await(_client.GetAccountAsync(google, {})).user.gameCenterId, "G:1");
    // The player is known and linked by now, so the changed signature alone is what turns the
    // sign-in into a 401.
    identity.signature = "forged";
    EXPECT_EQ(Failure(_client.AuthenticateGameCenterAsync(identity, true, {})).StatusCode(), 401);
}

TEST_F(ClientTest, NoAnswerIsATransferErrorAndCancellationAbortsTheCall) {
    // Stays in scope for the whole test, so the port it holds is still its own when the call is
    // made.
    const Net::Testing::RefusingPort refusing;
    ASSERT_NE(refusing.Port(), 0);
    const int port = refusing.Port();
    Client unreachable("http", "127.0.0.1", port, "k");
    auto refused = unreachable.AuthenticateDeviceAsync("device-0001", true, {});
    ASSERT_TRUE(Net::Testing::PumpUntil([&] { return refused.IsCompleted(); }));
    // No answer came, so there is no status to report: the error is a WebTransferException and not
    // an ApiResponseException.
    EXPECT_THROW(refused.Result(), WebTransferException);

    Runtime::CancellationTokenSource cancellation;
    _server.ScriptNext("POST", "/v2/account/authenticate/device", {200, "{}"});
    auto call = _client.AuthenticateDeviceAsync("device-0001", true, cancellation.Token());
    // Cancelled before the test pumps anything, so the caller has not yet seen the scripted
    // answer.
    cancellation.Cancel();
    ASSERT_TRUE(Net::Testing::PumpUntil([&] { return call.IsCompleted(); }));
    // The task may end as cancelled or as faulted. What callers can rely on is the exception from
    // Result(), which is the cancellation error in both cases.
    EXPECT_TRUE(call.IsCanceled() || call.IsFaulted());
    EXPECT_THROW(call.Result(), Runtime::OperationCanceledException);
}

// Restore reports bad tokens with an empty pointer, not an exception, so callers must test the
// result. Having three parts split by dots isn't enough: the payload must be readable and name a
// user.
TEST_F(ClientTest, UnreadableTokensRestoreNoSession) {
    EXPECT_FALSE(Session::Restore("", ""));
    EXPECT_FALSE(Session::Restore("a.b.c", "r"));
    EXPECT_FALSE(Session::Restore("a.e30.c", "r")) << "a payload without a user";
}

TEST_F(ClientTest, TheTrafficLogNamesNoSecret) {
    std::vector<std::string> lines;
    // Set before the first call so that the sign-in, whose answer carries fresh tokens, is in the
    // log too. The lambda holds a reference to `lines`, so no call may be made through this client
    // once the test body has ended.
    _client.SetTrafficLogger([&](const std::string& line) { lines.push_back(line); });
    const SessionPtr session = Await(_client.AuthenticateDeviceAsync("device-0001", true, {}));
    const SessionPtr refreshed = Await(_client.SessionRefreshAsync(session, {}));
    Await(_client.GetAccountAsync(refreshed, {}));
    // Three calls with a request and a response line each: 0 and 1 are the sign-in, 2 and 3 the
    // refresh, 4 and 5 the account read. The assert stops the test before the indexes below could
    // run past the end.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[0].starts_with("Request: POST http://127.0.0.1:")) << lines[0];
    EXPECT_TRUE(lines[5].starts_with("Response: 200 GET ")) << lines[5];
    for (const std::string& line : lines) {
        for (const std::string& secret :
             {session->AuthToken(), session->RefreshToken(), refreshed->AuthToken(),
              refreshed->RefreshToken(), _server.ServerKey()}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_NE(lines[1].find(R"("token":"***")"), std::string::npos) << lines[1];
    EXPECT_NE(lines[4].find("Authorization: ***"), std::string::npos) << lines[4];
}

TEST_F(ClientTest, GroupsAreCreatedJoinedManagedAndListedByState) {
    const SessionPtr owner = Await(_client.AuthenticateDeviceAsync("device-owner", true, {}));
    const SessionPtr player = Await(_client.AuthenticateDeviceAsync("device-player", true, {}));
    const ApiGroup group =
        Await(_client.CreateGroupAsync(owner, "Owls", "night", "", "en", false, 0, {}));
    // The group was created with a maxCount of 0, which the server takes as no choice and replaces
    // with its default of 100.
    EXPECT_EQ(group.maxCount, 100);
    EXPECT_EQ(group.creatorId, owner->UserId());
    // Group names are unique across users: another player asking for "Owls" gets a conflict.
    EXPECT_EQ(
        Failure(_client.CreateGroupAsync(player, "Owls", "", "", "", true, 10, {})).StatusCode(),
        409);

    // A closed group takes a join as a request, which an admin accepts by adding.
    Await(_client.JoinGroupAsync(player, group.id, {}));
    // The filter value 3 selects pending join requests, so the single entry is the player still
    // waiting.
    EXPECT_EQ(Await(_client.ListGroupUsersAsync(owner, group.id, 3, 10, "", {})).groupUsers.size(),
              1u);
    Await(_client.GroupUsersAsync(owner, group.id, "add", {player->UserId()}, {}));
    // Promotion needs a member, so it follows the "add". The player's state then reads 1 below,
    // and edgeCount is 2 for the owner and the player.
    Await(_client.GroupUsersAsync(owner, group.id, "promote", {player->UserId()}, {}));
    const ApiUserGroupList mine =
        Await(_client.ListUserGroupsAsync(player, player->UserId(), std::nullopt, 10, "", {}));
    ASSERT_EQ(mine.userGroups.size(), 1u);
    EXPECT_EQ(mine.userGroups[0].state, 1);
    EXPECT_EQ(mine.userGroups[0].group.edgeCount, 2);

    // Only the name and the open flag are set. The description must still read "night" afterwards,
    // which shows that unset fields leave the stored values alone.
    Await(_client.UpdateGroupAsync(owner, group.id, {.name = "Night owls", .open = true}, {}));
    const ApiGroupList found =
        Await(_client.ListGroupsAsync(owner, "night%", "", 5, "", std::nullopt, true, {}));
    ASSERT_EQ(found.groups.size(), 1u);
    EXPECT_EQ(found.groups[0].name, "Night owls");
    EXPECT_EQ(found.groups[0].description, "night");
    const auto search = _server.Requests().back();
    EXPECT_EQ(search.QueryValue("name"), "night%");
    EXPECT_EQ(search.QueryValue("open"), "true");

    // With the player gone the owner is the last superadmin and can't leave; the group can then
    // only be ended by deleting it.
    Await(_client.GroupUsersAsync(owner, group.id, "kick", {player->UserId()}, {}));
    EXPECT_EQ(Failure(_client.LeaveGroupAsync(owner, group.id, {})).Message(),
              "Cannot leave group when you are the last superadmin.");
    Await(_client.DeleteGroupAsync(owner, group.id, {}));
    EXPECT_EQ(Failure(_client.JoinGroupAsync(player, group.id, {})).StatusCode(), 404);
}

TEST_F(ClientTest, NotificationsRemoteProceduresRecordsAndChannelHistory) {
    const SessionPtr session = Await(_client.AuthenticateDeviceAsync("device-0001", true, {}));
    _server.AddNotification(session->UserId(), "one", "{}", 1);
    // The returned id is kept because notifications are deleted by id; the first one is never
    // deleted, so one remains.
    const std::string second = _server.AddNotification(session->UserId(), "two", "{}", 2);
    const ApiNotificationList listed = Await(_client.ListNotificationsAsync(session, 100, "", {}));
    ASSERT_EQ(listed.notifications.size(), 2u);
    EXPECT_EQ(listed.notifications[1].subject, "two");
    Await(_client.DeleteNotificationsAsync(session, {second}, {}));
    EXPECT_EQ(Await(_client.ListNotificationsAsync(session, 100, "", {})).notifications.size(), 1u);

    // Registered as "Echo" but called as "echo": the lookup ignores case, and the answer's id has
    // the lower-case form.
    _server.SetRpc("Echo", R"({"ok":true})");
    EXPECT_EQ(Await(_client.RpcAsync(session, "echo", std::nullopt, {})).payload, R"({"ok":true})");
    EXPECT_EQ(Await(_client.RpcAsync(session, "echo", R"({"a":"b"})", {})).id, "echo");
    // The payload travels as one JSON string.
    EXPECT_EQ(_server.Requests().back().body, R"("{\"a\":\"b\"}")");
    EXPECT_EQ(Failure(_client.RpcAsync(session, "missing", std::nullopt, {})).StatusCode(), 404);

    // A rival's record gives the board a second entry, so the limit of 1 and the delete below have
    // something to leave out or leave behind.
    _server.AddLeaderboardRecord("weekly", "rival", 50);
    const ApiLeaderboardRecord written =
        Await(_client.WriteLeaderboardRecordAsync(session, "weekly", 9000000000, 0, "", 0, {}));
    EXPECT_EQ(written.score, 9000000000);
    // 9000000000 doesn't fit in 32 bits, so it shows that the score stays 64-bit all the way. The
    // scores travel as JSON strings, the operator as a number, and empty metadata is left out of
    // the body.
    EXPECT_EQ(_server.Requests().back().body,
              R"({"operator":0,"score":"9000000000","subscore":"0"})");
    const ApiLeaderboardRecordList around = Await(_client.ListLeaderboardRecordsAroundOwnerAsync(
        session, "weekly", session->UserId(), std::nullopt, 1, "", {}));
    ASSERT_EQ(around.records.size(), 1u);
    // With room for a single record, the one kept is the owner's own and not the rival's.
    EXPECT_EQ(around.records[0].ownerId, session->UserId());
    Await(_client.DeleteLeaderboardRecordAsync(session, "weekly", {}));
    // Only the session's own record was deleted, so the rival's is the one left.
    EXPECT_EQ(
        Await(_client.ListLeaderboardRecordsAsync(session, "weekly", {}, std::nullopt, 10, "", {}))
            .records.size(),
        1u);

    SocketPtr socket = _client.NewSocket();
    // History needs stored messages, and these are written over the socket: connect first, then
    // join, since the join gives the channel id used for both writing and listing.
    Await(socket->ConnectAsync(session, true, 30, "en"));
    const Channel room = Await(socket->JoinChatAsync("harbour", ChannelType::Room, true, false));
    Await(socket->WriteChatMessageAsync(room.id, R"({"n":1})"));
    Await(socket->WriteChatMessageAsync(room.id, R"({"n":2})"));
    // With forward false the listing starts at the newest message, {"n":2}. Its nextCursor then
    // leads back in time, so the second page holds {"n":1}.
    const ApiChannelMessageList newest =
        Await(_client.ListChannelMessagesAsync(session, room.id, 1, false, "", {}));
    ASSERT_EQ(newest.messages.size(), 1u);
    EXPECT_EQ(newest.messages[0].content, R"({"n":2})");
    const ApiChannelMessageList older =
        Await(_client.ListChannelMessagesAsync(session, room.id, 1, false, newest.nextCursor, {}));
    ASSERT_EQ(older.messages.size(), 1u);
    EXPECT_EQ(older.messages[0].content, R"({"n":1})");
    socket->Close();
    // Closing takes effect on both ends only after some pumping, so the test waits for the server
    // to drop the connection and for the socket itself to report it.
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return _server.OpenSockets() == 0; }));
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return !socket->IsConnected(); }));
}

}  // namespace
}  // namespace Nakama
