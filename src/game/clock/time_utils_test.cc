/*
 * Runs the time queries against a test server and a stepped clock, checking results, logged errors
 * and request counts. Held answers keep a request open while a test starts more queries or lets
 * time pass, and pumping runs frames until the tasks complete. Queries that should finish without
 * waiting are checked without pumping.
 */
#include "game/clock/time_utils.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/clock/clock_test_support.h"

namespace Game {
namespace {

using Runtime::DateTime;

class TimeUtilsTest : public Testing::ClockTest {};

TEST_F(TimeUtilsTest, AnAnswerIsReusedForOneSecondAndConcurrentCallersShareOneRequest) {
    // The answer is held back until ReleaseHeld, so the second query starts while the first is
    // still in flight and has to join it.
    AnswerTimestamp(1'700'000'000, true);
    auto first = TimeUtils::GetServerTimeAsync({});
    auto second = TimeUtils::GetServerTimeAsync({});
    ASSERT_TRUE(_server.WaitForRequests("/runtime", 1));
    _server.ReleaseHeld();
    PumpUntil([&] { return first.IsCompleted() && second.IsCompleted(); });
    EXPECT_EQ(first.Result(), Runtime::FromUnixTimeSeconds(1'700'000'000));
    EXPECT_EQ(second.Result(), first.Result());

    // A different timestamp makes a cached answer tell itself apart from a fresh one.
    AnswerTimestamp(1'700'000'500);
    StepFrame(0.9f);
    auto cached = TimeUtils::GetServerTimeAsync({});
    ASSERT_TRUE(cached.IsCompleted());  // from the cache, unchanged by its age
    EXPECT_EQ(cached.Result(), first.Result());
    // The steps add up to 1.1 seconds, past the one-second lifetime, so the next query must go to
    // the server.
    StepFrame(0.2f);
    auto fresh = TimeUtils::GetServerTimeAsync({});
    PumpUntil([&] { return fresh.IsCompleted(); });
    EXPECT_EQ(fresh.Result(), Runtime::FromUnixTimeSeconds(1'700'000'500));
    // One request served the first two queries, none the cached one, and one the fresh one.
    EXPECT_EQ(_server.RequestCount("/runtime"), 2);
}

TEST_F(TimeUtilsTest, ATimedOutTryGetLogsAndGivesNone) {
    // This answer is never released, so only the timeout can end the query: 0.3 is below 0.5,
    // while 0.6 is above it.
    AnswerTimestamp(1'700'000'000, true);
    auto query = TimeUtils::TryGetServerTimeAsync(0.5f, {});
    StepFrame(0.3f);
    EXPECT_FALSE(query.IsCompleted());
    StepFrame(0.3f);
    ASSERT_TRUE(query.IsCompleted());
    EXPECT_EQ(query.Result(), std::nullopt);
    // The timeout is an empty result in GetStringAsync and an exception in GetJsonObjectAsync,
    // which the Try form logs once.
    EXPECT_EQ(Errors(), 1);
}

// Each case goes through the Try form, whose logged text must contain the given fragment, and then
// through the strict form, which must fail as well.
TEST_F(TimeUtilsTest, AFailedOrUntrustworthyAnswerFailsTheQueryAndKeepsNoCache) {
    struct Case {
        int status;
        std::string body;
        std::string error;
    };

    for (const Case& item : {
             Case{500, "", "Failed request date/time from server. Error message: HTTP/1.1 500"},
             Case{200, "not json", "is not a JSON object"},
             // Past the reader's depth, however good the timestamp beside it.
             Case{200,
                  R"({"timestamp": 5, "x": )" + std::string(1000, '[') + std::string(1000, ']')
                      + "}",
                  "is not a JSON object"},
             Case{200, R"({"time": 5})", "has no integer \"timestamp\""},
             Case{200, R"({"timestamp": "5"})", "has no integer \"timestamp\""},
             Case{200, R"({"timestamp": 1.5})", "has no integer \"timestamp\""},
             Case{200, R"({"timestamp": 99999999999999})", "is out of range"},
         }) {
        // The trace is cut to 40 characters because the nested body is over 2000 long.
        SCOPED_TRACE(item.body.substr(0, 40));
        _server.Answer("/runtime", {item.status, item.body});
        // Cleared for each case, so the count and the first entry below belong to this case alone.
        _console.Clear();
        auto query = TimeUtils::TryGetServerTimeAsync({});
        PumpUntil([&] { return query.IsCompleted(); });
        EXPECT_EQ(query.Result(), std::nullopt);
        ASSERT_EQ(Errors(), 1);
        EXPECT_NE(_console.Entries()[0].message.find(item.error), std::string::npos)
            << _console.Entries()[0].message;

        // If the failed answer had been cached, this second query would succeed within the second.
        auto strict = TimeUtils::GetServerTimeAsync({});
        PumpUntil([&] { return strict.IsCompleted(); });
        EXPECT_TRUE(strict.IsFaulted());
        static_cast<void>(strict.Exception());
    }
}

TEST_F(TimeUtilsTest, WithoutAHostTheQueriesAnswerNoneAndSaySoOnceWithoutAnError) {
    TimeUtils::SetUrl("");
    EXPECT_FALSE(TimeUtils::HasServer());
    // The second round shows that the message is not repeated; the comparison below covers the
    // whole log, so one entry is exactly what is allowed.
    for (int round = 0; round < 2; ++round) {
        auto query = TimeUtils::TryGetServerTimeAsync({});
        ASSERT_TRUE(query.IsCompleted());
        EXPECT_EQ(query.Result(), std::nullopt);
    }
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(
        _console.Messages(),
        std::vector<std::string>{"No time server is set: the game clock keeps the device's time."});

    auto strict = TimeUtils::GetServerTimeAsync({});  // asked for a server's time: there is none
    ASSERT_TRUE(strict.IsCompleted());
    // The missing address is thrown inside the coroutine, so it shows up as a failed task and not
    // as an exception at the call.
    EXPECT_TRUE(strict.IsFaulted());
    static_cast<void>(strict.Exception());
    EXPECT_EQ(TimeUtils::UrlForHost("time.example"), "https://time.example/runtime");
}

TEST_F(TimeUtilsTest, AnUnresolvableHostIsNotLoggedWhileTheDeviceIsOffline) {
    TimeUtils::SetUrl("http://no-such-host.invalid/runtime");
    // The same failure is run twice and only reachability differs. Nothing is cached by the first
    // round, so the second one really queries again.
    for (bool reachable : {false, true}) {
        SCOPED_TRACE(reachable);
        SetReachable(reachable);
        _console.Clear();
        auto query = TimeUtils::TryGetServerTimeAsync({});
        PumpUntil([&] { return query.IsCompleted(); });
        EXPECT_EQ(Errors(), reachable ? 1 : 0);
    }
}

TEST_F(TimeUtilsTest, TheFireAndForgetFormsDeliverOnTheMainThread) {
    AnswerTimestamp(1'700'000'000);
    std::optional<DateTime> got;
    std::optional<DateTime> tried;
    TimeUtils::GetServerTime([&](DateTime time) { got = time; });
    TimeUtils::TryGetServerTime([&](std::optional<DateTime> time) { tried = time; });
    TimeUtils::GetServerTime(nullptr);  // nothing to call: nothing happens
    // Both callbacks write to locals by reference, so the test has to wait for both before it
    // returns.
    PumpUntil([&] { return got && tried; });
    EXPECT_EQ(*got, Runtime::FromUnixTimeSeconds(1'700'000'000));
    EXPECT_EQ(*tried, *got);
}

}  // namespace
}  // namespace Game
