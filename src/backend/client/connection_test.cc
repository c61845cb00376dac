#include "backend/client/connection.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/client/connection_data.h"
#include "backend/client/custom_id_authenticator.h"
#include "backend/client/device_id_authenticator.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/api_response_exception.h"
#include "platform/gameserver/client.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/net/testing/refusing_port.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Nakama {
namespace {

using ::Nakama::Testing::GameServerStandin;
using Net::Testing::PumpUntil;

// Gives the failure as type and message, such as "System.InvalidOperationException: Session
// lost.", so one comparison covers both. An exception outside Runtime::Exception is not caught and
// leaves the helper.
std::string FailureText(const Runtime::Task<>& task) {
    try {
        task.Result();
    } catch (const Runtime::Exception& error) {
        return std::string(error.TypeName()) + ": " + error.Message();
    }
    return "no failure";
}

// The connections of one test share the client, the data and the log, so tokens that one
// connection saves can be opened by the next, and log lines add up until a test clears them.
class ConnectionTest : public ::testing::Test {
protected:
    ConnectionTest() {
        Runtime::Clock::UseManualTime();
        // Must equal the device that AddDeviceUser registers, or the device authenticator would
        // not find that user.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
    }

    // Closes every connection the test made, so that their background work (a link, a
    // reconnect cycle) ends as cancelled instead of waiting past the test.
    ~ConnectionTest() override {
        for (const auto& connection : _made) {
            connection->SetKeepConnected(false);
            [[maybe_unused]] auto closing = connection->CloseAsync();
        }
        // A fixed number of pumps gives the cancelled work its turns without a condition that
        // might never come true.
        for (int pump = 0; pump < 10; ++pump) {
            Runtime::MainThreadContext::RunPending();
        }
    }

    // Passing `through` swaps the client, for instance for one that points at a dead port, while
    // the data and the log stay the fixture's own.
    std::shared_ptr<Connection> Make(Connection::Authenticators authenticators,
                                     ClientPtr through = nullptr) {
        return _made.emplace_back(
            Connection::Create(through ? through : client, std::move(authenticators), data, log));
    }

    static Connection::Authenticators Device() {
        return {std::make_shared<DeviceIdAuthenticator>()};
    }

    // Puts the data in the state an earlier session would have left, so it has to run before
    // OpenAsync, which fails without stored tokens.
    void StoreTokensOf(const std::string& userId) {
        const auto [auth, refresh] = server.IssueTokens(userId);
        data->SetAuthToken(auth);
        data->SetRefreshToken(refresh);
    }

    std::string AddDeviceUser() {
        GameServerStandin::User user;
        user.devices = {"device-of-the-test"};
        return server.AddUser(user);
    }

    // Waits for the end of the task, not for its success: a failed or cancelled task settles too,
    // so tests that need success call Result() afterwards. The assertion leaves only this helper,
    // and the test goes on after it.
    static void Settle(const Runtime::Task<>& task) {
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    }

    // The clock counts in nanoseconds, so 100 ms becomes 100,000,000. The widening to 64 bits
    // comes before the multiplication because 700,000 ms would overflow a 32-bit int. One pump
    // runs what is due now; replies from the server need PumpUntil.
    static void AdvanceAndPump(int milliseconds) {
        Runtime::Clock::Advance(std::int64_t{milliseconds} * 1'000'000);
        Runtime::MainThreadContext::RunPending();
    }

    // Counts whole lines, so the text must include the level, as in "Information: Open
    // connection...".
    int Lines(const std::string& line) const {
        return static_cast<int>(std::ranges::count(log->lines, line));
    }

    // The order of these members matters: reset is built first and destroyed last, and client
    // reads the port of server, which therefore has to exist before it.
    Runtime::ScopedProcessReset reset;
    GameServerStandin server;
    ClientPtr client =
        std::make_shared<::Nakama::Client>("http", "127.0.0.1", server.Port(), server.ServerKey());
    std::shared_ptr<ConnectionDataStub> data = std::make_shared<ConnectionDataStub>();
    std::shared_ptr<Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loggers::Testing::RecordingLogger>();

private:
    std::vector<std::shared_ptr<Connection>> _made;
};

// Crosses five starting statuses with the four operations, using a fresh connection for each pair
// so that no case inherits the mode or the running task of another.
TEST_F(ConnectionTest, EachOperationByTheStatusItMeets) {
    AddDeviceUser();

    enum Operation {
        Open,
        Login,
        Close,
        Logout
    };

    struct Case {
        ConnectionStatus status;
        Operation operation;
        // Empty: the running task is given; "done": a completed one; else the status it starts.
        std::string outcome;
    };

    // The pairs are not symmetric: an open asked for during a login joins that login, while a
    // login asked for during an open replaces it. In the same way a close during a logout joins
    // the logout, but a logout that meets an open connection starts its own operation.
    const std::vector<Case> cases = {
        {ConnectionStatus::Opening, Open, ""},
        {ConnectionStatus::Opening, Login, "LoggingIn"},
        {ConnectionStatus::Opening, Close, "Closing"},
        {ConnectionStatus::Opening, Logout, "LoggingOut"},
        {ConnectionStatus::LoggingIn, Open, ""},
        {ConnectionStatus::LoggingIn, Login, ""},
        {ConnectionStatus::LoggingIn, Close, "Closing"},
        {ConnectionStatus::LoggingIn, Logout, "LoggingOut"},
        {ConnectionStatus::Open, Open, "done"},
        {ConnectionStatus::Open, Login, "done"},
        {ConnectionStatus::Open, Close, "Closing"},
        {ConnectionStatus::Open, Logout, "LoggingOut"},
        {ConnectionStatus::LoggingOut, Open, "Opening"},
        {ConnectionStatus::LoggingOut, Login, "LoggingIn"},
        {ConnectionStatus::LoggingOut, Close, ""},
        {ConnectionStatus::LoggingOut, Logout, ""},
        {ConnectionStatus::Closed, Open, "Opening"},
        {ConnectionStatus::Closed, Login, "LoggingIn"},
        {ConnectionStatus::Closed, Close, "done"},
        {ConnectionStatus::Closed, Logout, "done"},
    };
    for (const Case& c : cases) {
        // The operation appears as its number, so "Opening 1" is a login that meets a running
        // open.
        const std::string name = Runtime::EnumName(c.status) + " " + std::to_string(c.operation);
        auto connection = Make(Device());
        Runtime::Task<> running;
        // Reach the status; a request in flight holds it until the next pump.
        if (c.status != ConnectionStatus::Closed) {
            // The login also leaves tokens in the data, which the OpenAsync of the Opening case
            // needs to get as far as a request.
            Settle(connection->LoginAsync());
            ASSERT_EQ(connection->Status(), ConnectionStatus::Open) << name;
            if (c.status == ConnectionStatus::Opening) {
                Settle(connection->CloseAsync());
                running = connection->OpenAsync();
            } else if (c.status == ConnectionStatus::LoggingIn) {
                Settle(connection->CloseAsync());
                running = connection->LoginAsync();
            } else if (c.status == ConnectionStatus::LoggingOut) {
                running = connection->LogoutAsync();
            }
        }
        ASSERT_EQ(connection->Status(), c.status) << name;
        std::vector<ConnectionStatus> started;
        // Subscribed after the preparation, so the first entry in `started` is the first status
        // that the operation under test caused.
        auto subscription = connection->StatusChanged.Subscribe(
            [&started](ConnectionStatus status) { started.push_back(status); });
        const Runtime::Task<> given = c.operation == Open    ? connection->OpenAsync()
                                      : c.operation == Login ? connection->LoginAsync()
                                      : c.operation == Close ? connection->CloseAsync()
                                                             : connection->LogoutAsync();
        if (c.outcome.empty()) {
            // Equality of the tasks shows that the caller joined the running operation and did not
            // merely get another one with the same result.
            EXPECT_TRUE(given == running) << name;
        } else if (c.outcome == "done") {
            EXPECT_TRUE(given.IsCompletedSuccessfully()) << name;
            EXPECT_EQ(connection->Status(), c.status) << name;
        } else {
            ASSERT_FALSE(started.empty()) << name;
            // Only the first status is compared, since the operation may already have raised later
            // ones.
            EXPECT_EQ(Runtime::EnumName(started.front()), c.outcome) << name;
        }
        // The overtaken operation is drained as well, so that its requests and log lines do not
        // run into the next case.
        if (running) {
            Settle(running);
        }
        Settle(given);
    }
}

// An open without tokens fails before it sends a request. The mode was set by the close, which
// stores it even though the connection is already closed, and the failed open must not reset it.
TEST_F(ConnectionTest, NothingStoredFailsTheOpenAndKeepsTheMode) {
    auto connection = Make(Device());
    Settle(connection->CloseAsync(true));
    EXPECT_EQ(connection->Mode(), ReconnectingMode::Open);
    auto open = connection->OpenAsync();
    Settle(open);
    EXPECT_EQ(FailureText(open), "System.InvalidOperationException: No session to open.");
    EXPECT_EQ(connection->Status(), ConnectionStatus::Closed);
    EXPECT_EQ(connection->Mode(), ReconnectingMode::Open);
    EXPECT_TRUE(server.Requests().empty());
}

// Both operations start without a pump between them, so the login meets an open that is still
// running.
TEST_F(ConnectionTest, ALoginCancelsARunningOpen) {
    StoreTokensOf(AddDeviceUser());
    auto connection = Make(Device());
    auto open = connection->OpenAsync();
    auto login = connection->LoginAsync();
    EXPECT_EQ(connection->Status(), ConnectionStatus::LoggingIn);
    Settle(open);
    // What matters is that the overtaken open does not succeed; either way of ending is accepted.
    EXPECT_TRUE(open.IsCanceled() || open.IsFaulted());
    EXPECT_EQ(Lines("Information: Open connection cancelled."), 1);
    // The cancelled open leaves the status to the login, which may have finished meanwhile.
    EXPECT_THAT(connection->Status(),
                ::testing::AnyOf(ConnectionStatus::LoggingIn, ConnectionStatus::Open));
    Settle(login);
    EXPECT_EQ(connection->Status(), ConnectionStatus::Open);
    EXPECT_EQ(connection->Mode(), ReconnectingMode::Login);
}

// The user has the device but no custom id, so linking has exactly one method to add: the custom
// id must appear on the server and no device link may be requested.
TEST_F(ConnectionTest, AStoredSessionOpensAfterValidationAndLinks) {
    const std::string id = AddDeviceUser();
    StoreTokensOf(id);
    auto connection = Make({std::make_shared<DeviceIdAuthenticator>(),
                            std::make_shared<CustomIdAuthenticator>("custom-of-the-test")});
    std::vector<ConnectionStatus> seen;
    auto subscription =
        connection->StatusChanged.Subscribe([&](ConnectionStatus s) { seen.push_back(s); });
    auto open = connection->OpenAsync();
    Settle(open);
    open.Result();
    EXPECT_EQ(seen, (std::vector{ConnectionStatus::Opening, ConnectionStatus::Open}));
    EXPECT_EQ(connection->Session()->UserId(), id);
    EXPECT_EQ(connection->Mode(), ReconnectingMode::Open);
    // Linking runs in the background after the open has completed, so its effect has to be pumped
    // for separately.
    ASSERT_TRUE(PumpUntil([&] { return server.FindUser(id)->customId == "custom-of-the-test"; }));
    EXPECT_EQ(server.CountRequests("POST", "/v2/account/link/device"), 0) << "already linked";
    for (const std::string& line : log->lines) {
        EXPECT_EQ(line.find(*data->AuthToken()), std::string::npos) << "no token in a log line";
    }
}

// Walks the whole chain of a rejected session: validation fails, one refresh fails, and
// re-authentication is skipped because the authenticator has no custom ID, which leaves "Session
// lost."
TEST_F(ConnectionTest, ARejectedSessionIsRefreshedOnceThenReauthenticatedThenLost) {
    GameServerStandin::User user;
    user.customId = "custom-lost";
    StoreTokensOf(server.AddUser(user));
    // The session is revoked through the client and not through a connection, so the server
    // rejects the tokens while the data still holds them.
    auto revoke = client->SessionLogoutAsync(
        ::Nakama::Session::Restore(*data->AuthToken(), *data->RefreshToken()), {});
    Settle(revoke);
    auto connection = Make({std::make_shared<CustomIdAuthenticator>()});
    // With the wish to stay connected set, it is the mode None alone that keeps the reconnect
    // cycle from starting.
    connection->SetKeepConnected(true);
    auto open = connection->OpenAsync();
    Settle(open);
    EXPECT_EQ(FailureText(open), "System.InvalidOperationException: Session lost.");
    EXPECT_EQ(server.CountRequests("POST", "/v2/account/session/refresh"), 1);
    EXPECT_EQ(Lines("Information: Skip re-authentication. Missing custom ID."), 1);
    EXPECT_EQ(connection->Mode(), ReconnectingMode::None);
    server.ClearRequests();
    // 700,000 ms is longer than the longest reconnect delay of 600,000 ms, so a cycle that was
    // still waiting would show itself here.
    AdvanceAndPump(700'000);
    EXPECT_TRUE(server.Requests().empty()) << "no reconnect";
}

// Both cases end in "Session lost." and mode None, but they treat the tokens differently: a user
// that no longer exists has them erased, while a banned one keeps them.
TEST_F(ConnectionTest, AGoneUserLosesItsTokensAndABannedOneKeepsThem) {
    struct Case {
        bool banned;
        bool keepsTokens;
        std::string line;
    };

    for (
        const Case& c :
        {Case{
             false, false,
             "Information: Failed to re-authenticate via 'DeviceIdAuthenticator'. User not found."},
         Case{
             true, true,
             "Information: Failed to re-authenticate via 'DeviceIdAuthenticator'. User banned."}}) {
        const std::string id = AddDeviceUser();
        StoreTokensOf(id);
        if (c.banned) {
            server.SetBanned(id, true);
        } else {
            server.DeleteUser(id);
        }
        // The log is shared by both cases, and the counts below are meant for one case alone.
        log->lines.clear();
        auto connection = Make(Device());
        connection->SetKeepConnected(true);
        auto open = connection->OpenAsync();
        Settle(open);
        EXPECT_EQ(FailureText(open), "System.InvalidOperationException: Session lost.") << c.line;
        EXPECT_EQ(Lines(c.line), 1) << c.line;
        EXPECT_EQ(connection->HasSessionData(), c.keepsTokens) << c.line;
        EXPECT_EQ(connection->Mode(), ReconnectingMode::None) << c.line;
        // Removes the banned user; the other one is already gone. A count of zero afterwards
        // therefore shows that re-authentication did not sign up a replacement.
        server.DeleteUser(id);
    }
    EXPECT_EQ(server.UserCount(), 0u) << "re-authentication created no account";
}

// The authenticators are tried in the order of the list, and a ban met by the first does not end
// the login. No user has the test's device, so the second method succeeds with a new account.
TEST_F(ConnectionTest, ABannedFirstMethodThenASuccessfulOneOpens) {
    GameServerStandin::User banned;
    banned.customId = "custom-banned";
    banned.banned = true;
    server.AddUser(banned);
    auto connection = Make({std::make_shared<CustomIdAuthenticator>("custom-banned"),
                            std::make_shared<DeviceIdAuthenticator>()});
    auto login = connection->LoginAsync();
    Settle(login);
    login.Result();
    EXPECT_EQ(connection->Status(), ConnectionStatus::Open);
    EXPECT_EQ(connection->Mode(), ReconnectingMode::Login);
    EXPECT_EQ(Lines("Information: Authenticated via 'DeviceIdAuthenticator'."), 1);
}

// Uses a client on a port that refuses connections, so every attempt fails at once and the cycle
// moves through its whole list of delays.
TEST_F(ConnectionTest, AnUnreachableServerIsRetriedWithGrowingDelays) {
    StoreTokensOf(AddDeviceUser());
    const Net::Testing::RefusingPort refusing;
    ASSERT_NE(refusing.Port(), 0);
    const int deadPort = refusing.Port();
    auto connection =
        Make(Device(), std::make_shared<::Nakama::Client>("http", "127.0.0.1", deadPort, "k"));
    Runtime::ConsoleCapture console;
    // Throws at every status change, so the test also shows that a failing subscriber stops
    // neither the operation nor the reconnect cycle.
    auto subscription = connection->StatusChanged.Subscribe([](ConnectionStatus) {
        throw Runtime::InvalidOperationException("a subscriber that fails");
    });
    connection->SetKeepConnected(true);
    auto open = connection->OpenAsync();
    Settle(open);
    EXPECT_NE(FailureText(open).find("Nakama.WebTransferException"), std::string::npos);
    EXPECT_EQ(connection->Status(), ConnectionStatus::Closed);
    EXPECT_FALSE(console.Entries().empty()) << "the subscriber's failure is reported";

    // From the fourth wait the delay doubles six times, 5000 up to 320000, and then stays at
    // 600000; the last value appears twice to show that it no longer grows.
    const std::vector<int> delays = {100,   1000,  2500,   5000,   10000,  20000,
                                     40000, 80000, 160000, 320000, 600000, 600000};
    for (std::size_t attempt = 0; attempt < delays.size(); ++attempt) {
        const int before = Lines("Information: Open connection...");
        // One millisecond short of the delay must start nothing, and the last millisecond must
        // start exactly one attempt, which pins each delay exactly.
        AdvanceAndPump(delays[attempt] - 1);
        EXPECT_EQ(Lines("Information: Open connection..."), before) << attempt;
        AdvanceAndPump(1);
        EXPECT_EQ(Lines("Information: Open connection..."), before + 1) << attempt;
        // The attempt has to fail and close before the clock moves again, because the next wait
        // follows the failed attempt.
        ASSERT_TRUE(PumpUntil([&] { return connection->Status() == ConnectionStatus::Closed; }));
    }
    connection->SetKeepConnected(false);
    const int stopped = Lines("Information: Open connection...");
    // Advances by the longest delay, so an attempt still scheduled after the flag was cleared
    // would have come due.
    AdvanceAndPump(600000);
    EXPECT_EQ(Lines("Information: Open connection..."), stopped);
}

TEST_F(ConnectionTest, TheCycleWaitsForTheNetworkAndReopens) {
    StoreTokensOf(AddDeviceUser());
    auto connection = Make(Device());
    Settle(connection->OpenAsync());
    // Closing with `true` leaves the mode at Open, without which SetKeepConnected below would
    // start no cycle.
    Settle(connection->CloseAsync(true));
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    connection->SetKeepConnected(true);
    // Ends the first wait of 100 ms while the network is away; the 5000 ms after it show that the
    // cycle keeps holding back.
    AdvanceAndPump(100);
    AdvanceAndPump(5000);
    EXPECT_EQ(connection->Status(), ConnectionStatus::Closed) << "no attempt offline";
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The clock moves no further than this, so 50 ms after the network returns must be enough for
    // the cycle to notice it.
    AdvanceAndPump(50);
    ASSERT_TRUE(PumpUntil([&] { return connection->Status() == ConnectionStatus::Open; }));
}

// A missing session is a failure that another attempt cannot cure, so the cycle stops after its
// first try, unlike with an unreachable server. The mode stays at Open all the same.
TEST_F(ConnectionTest, ACycleWithNoSessionToOpenEnds) {
    auto connection = Make(Device());
    Settle(connection->CloseAsync(true));
    connection->SetKeepConnected(true);
    AdvanceAndPump(100);
    EXPECT_EQ(Lines("Information: Open connection..."), 1);
    AdvanceAndPump(700'000);
    EXPECT_EQ(Lines("Information: Open connection..."), 1) << "no attempt after it";
    EXPECT_EQ(connection->Mode(), ReconnectingMode::Open);
}

// --- Requests over the connection ---

TEST_F(ConnectionTest, ARequestWhileClosedFailsWithoutRunning) {
    auto connection = Make(Device());
    int runs = 0;
    auto call = connection->ExecuteAsync([&](ClientPtr, SessionPtr, Runtime::CancellationToken) {
        ++runs;
        return Runtime::Task<>::CompletedTask();
    });
    Settle(call);
    EXPECT_EQ(FailureText(call),
              "System.InvalidOperationException: Connection has invalid state (Closed).");
    EXPECT_EQ(runs, 0);
    int unauthorized = 0;
    // This form needs neither an open connection nor a session, so it runs on the closed
    // connection and completes without a pump. No token is passed, and the count rises only if the
    // action received one that can be cancelled, which shows the global token took its place.
    auto direct =
        connection->ExecuteUnauthorizedAsync([&](ClientPtr, Runtime::CancellationToken token) {
            unauthorized += token.CanBeCanceled() ? 1 : 0;
            return Runtime::Task<>::CompletedTask();
        });
    EXPECT_TRUE(direct.IsCompletedSuccessfully());
    EXPECT_EQ(unauthorized, 1);
}

TEST_F(ConnectionTest, ARequestDuringAnOpenRunsWithTheNewSessionOrIsCancelled) {
    const std::string id = AddDeviceUser();
    StoreTokensOf(id);
    auto connection = Make(Device());
    Settle(connection->OpenAsync());
    Settle(connection->CloseAsync());
    // The request is made while the open is still running, so it has to wait and then run with the
    // session that the open brings.
    auto open = connection->OpenAsync();
    auto account = connection->ExecuteAsync<::Nakama::ApiAccount>(
        [](ClientPtr c, SessionPtr session, Runtime::CancellationToken token) {
            return c->GetAccountAsync(session, token);
        });
    // Settle takes a task without a value, so this one is pumped for directly.
    ASSERT_TRUE(PumpUntil([&] { return account.IsCompleted(); }));
    EXPECT_EQ(account.Result().user.id, id);

    Settle(connection->CloseAsync());
    // The user disappears while the connection is closed, so the next open loses its session. The
    // waiting request holds that open's token and therefore ends as cancelled, not with the open's
    // own error.
    server.DeleteUser(id);
    auto failing = connection->OpenAsync();
    auto cancelled =
        connection->ExecuteAsync([](ClientPtr, SessionPtr, Runtime::CancellationToken) {
            return Runtime::Task<>::CompletedTask();
        });
    Settle(failing);
    Settle(cancelled);
    EXPECT_TRUE(cancelled.IsCanceled()) << FailureText(cancelled);
}

// The action rejects the token on both runs. The first rejection leads to a refresh and a rerun
// with a new token, the second goes to the caller unchanged, and the connection stays open because
// the server itself was reachable.
TEST_F(ConnectionTest, ARejectedTokenIsRestoredOnceAndTheSecondFailurePasses) {
    StoreTokensOf(AddDeviceUser());
    auto connection = Make(Device());
    Settle(connection->OpenAsync());
    server.ClearRequests();
    std::vector<std::string> sessions;
    auto call =
        connection->ExecuteAsync([&](ClientPtr, SessionPtr session, Runtime::CancellationToken) {
            sessions.push_back(session->AuthToken());
            return Runtime::Task<>::FromException(std::make_exception_ptr(
                ::Nakama::ApiResponseException(401, "Auth token invalid", 16)));
        });
    Settle(call);
    EXPECT_EQ(FailureText(call), "Nakama.ApiResponseException: Auth token invalid");
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_NE(sessions[0], sessions[1]) << "the rerun has the restored session";
    EXPECT_EQ(server.CountRequests("POST", "/v2/account/session/refresh"), 1);
    EXPECT_EQ(connection->Status(), ConnectionStatus::Open);
}

TEST_F(ConnectionTest, TwoRejectedCallsShareOneRestore) {
    StoreTokensOf(AddDeviceUser());
    auto connection = Make(Device());
    Settle(connection->OpenAsync());
    server.ClearRequests();
    // The counter is held by pointer because the action may be copied, and the copies must agree
    // on the number of runs. Each call gets a counter of its own, so both calls are rejected once.
    auto rejectOnce = [](std::shared_ptr<int> runs) {
        return [runs](ClientPtr, SessionPtr, Runtime::CancellationToken) {
            return ++*runs == 1 ? Runtime::Task<>::FromException(std::make_exception_ptr(
                       ::Nakama::ApiResponseException(401, "Auth token invalid", 16)))
                                : Runtime::Task<>::CompletedTask();
        };
    };
    auto first = connection->ExecuteAsync(rejectOnce(std::make_shared<int>(0)));
    // Starts before anything is pumped, so its rejection meets the restore the first call began;
    // joining it keeps the refresh count at one.
    auto second = connection->ExecuteAsync(rejectOnce(std::make_shared<int>(0)));
    Settle(first);
    Settle(second);
    first.Result();
    second.Result();
    EXPECT_EQ(server.CountRequests("POST", "/v2/account/session/refresh"), 1);
}

// A transfer failure closes the connection even when the device is online. A 500 answer closes it
// only when the device is offline, since online it proves that the server replied.
TEST_F(ConnectionTest, AnUnreachableServerClosesTheConnectionToReopen) {
    StoreTokensOf(AddDeviceUser());

    struct Case {
        std::exception_ptr failure;
        bool online;
        bool closes;
    };

    const auto transfer = std::make_exception_ptr(::Nakama::WebTransferException("refused"));
    const auto server500 = std::make_exception_ptr(::Nakama::ApiResponseException(500, "down", 13));
    for (const Case& c :
         {Case{transfer, true, true}, Case{server500, true, false}, Case{server500, false, true}}) {
        // Each case opens while online and loses the network only afterwards, so reachability
        // affects the request alone and not the open.
        Engine::InternetReachability::Set(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto connection = Make(Device());
        Settle(connection->OpenAsync());
        if (!c.online) {
            Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
        }
        log->lines.clear();
        auto call =
            connection->ExecuteAsync([&](ClientPtr, SessionPtr, Runtime::CancellationToken) {
                return Runtime::Task<>::FromException(c.failure);
            });
        Settle(call);
        // Comparing the exception pointers checks that the caller gets the very same exception
        // object, not a copy or a wrapper.
        EXPECT_EQ(call.Exception(), c.failure) << "the same failure reaches the caller";
        EXPECT_EQ(connection->Status(),
                  c.closes ? ConnectionStatus::Closed : ConnectionStatus::Open);
        EXPECT_EQ(Lines("Warning: Connection closed."), c.closes ? 1 : 0);
        if (c.closes) {
            EXPECT_EQ(connection->Mode(), ReconnectingMode::Open);
        }
    }
}

// Here the restore itself fails: the refresh is rejected, re-authentication finds no user, and the
// caller gets "Session lost." in place of the rejected token it began with. The connection closes
// with mode None although its owner wants it kept.
TEST_F(ConnectionTest, ARestoreForAGoneUserClosesWithoutReopening) {
    const std::string id = AddDeviceUser();
    StoreTokensOf(id);
    auto connection = Make(Device());
    connection->SetKeepConnected(true);
    Settle(connection->OpenAsync());
    server.DeleteUser(id);
    auto call = connection->ExecuteAsync([](ClientPtr, SessionPtr, Runtime::CancellationToken) {
        return Runtime::Task<>::FromException(
            std::make_exception_ptr(::Nakama::ApiResponseException(401, "Auth token invalid", 16)));
    });
    Settle(call);
    EXPECT_EQ(FailureText(call), "System.InvalidOperationException: Session lost.");
    EXPECT_EQ(Lines("Information: Try re-authenticate."), 1);
    EXPECT_EQ(connection->Status(), ConnectionStatus::Closed);
    EXPECT_EQ(connection->Mode(), ReconnectingMode::None);
    EXPECT_FALSE(connection->HasSessionData());
    server.ClearRequests();
    AdvanceAndPump(700'000);
    EXPECT_TRUE(server.Requests().empty()) << "no reconnect for a user that is gone";
}

TEST_F(ConnectionTest, DelayTable) {
    // The entries start at attempt -1, hence the shift by one: attempt 3 reads expected[4], which
    // is 5000. Attempts -1 and 0 both give 100, and attempts 10 and 11 both give the ceiling of
    // 600000.
    const std::vector<int> expected = {100,   100,   1000,   2500,   5000,   10000, 20000,
                                       40000, 80000, 160000, 320000, 600000, 600000};
    for (int attempt = -1; attempt <= 11; ++attempt) {
        EXPECT_EQ(Connection::GetDelayTime(attempt), expected[attempt + 1]) << attempt;
    }
}

}  // namespace
}  // namespace Loomwork::Nakama
