/*
 * Tests the address helpers and both waits, along with the exception collector, the in-memory
 * connection data and the text of one exception. Time is manual: a wait moves on only when a test
 * advances the clock and then runs the main thread's pending work. Clock and reachability are
 * process-wide, so the fixture carries a scoped process reset.
 */
#include "backend/client/nakama_service_utils.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/client/backend_exceptions.h"
#include "backend/client/connection_data.h"
#include "backend/client/exceptions_collector.h"
#include "platform/engine/internet_reachability.h"
#include "platform/gameserver/client.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Nakama {
namespace {

class NakamaServiceUtilsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    NakamaServiceUtilsTest() { Runtime::Clock::UseManualTime(); }

    static void AdvanceAndPump(int milliseconds) {
        // The clock counts in nanoseconds. Widening to 64 bits before the multiplication matters,
        // since 3000 ms already makes 3,000,000,000, too much for a 32-bit int.
        Runtime::Clock::Advance(std::int64_t{milliseconds} * 1'000'000);
        // Must follow the advance: the delays fall due first, then the waiting coroutines resume
        // from the queue.
        Runtime::MainThreadContext::RunPending();
    }

    static void GoOffline() {
        Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    }
};

TEST_F(NakamaServiceUtilsTest, SplitsServerAddresses) {
    struct Case {
        std::string url, scheme, host;
        bool plainHost;
    };

    // Each row holds the input, the expected scheme and host, and whether that host passes
    // IsPlainHost. The rows with a port, path, user, query or blank show that parsing lets them
    // through and only the second check turns them down.
    const std::vector<Case> cases = {
        {"game.example.net", "https", "game.example.net", true},
        {"://game.example.net", "https", "://game.example.net", false},
        {"http://127.0.0.1//", "http", "127.0.0.1", true},
        {"https://", "https", "", false},
        {"http://127.0.0.1:7350", "http", "127.0.0.1:7350", false},
        {"http://127.0.0.1/x", "http", "127.0.0.1/x", false},
        {"http://user@host", "http", "user@host", false},
        {"http://host?q", "http", "host?q", false},
        {"http://a host", "http", "a host", false},
    };
    for (const Case& c : cases) {
        const auto [scheme, host] = NakamaServiceUtils::ParseServerUrl(c.url);
        EXPECT_EQ(scheme, c.scheme) << c.url;
        EXPECT_EQ(host, c.host) << c.url;
        EXPECT_EQ(NakamaServiceUtils::IsPlainHost(host), c.plainHost) << c.url;
    }
    EXPECT_EQ(NakamaServiceUtils::GetEndpoint("http", "127.0.0.1", 7350), "http://127.0.0.1:7350");
    const ::Nakama::Client client("http", "h", 1, "key");
    EXPECT_EQ(NakamaServiceUtils::GetEndpoint(client), "http://h:1");
    EXPECT_EQ(NakamaServiceUtils::GetEndpoint(client, "api/k"), "http://h:1/api/k");
}

TEST_F(NakamaServiceUtilsTest, CollectsOneFailureAsItselfAndMoreAsAnAggregate) {
    ExceptionsCollector collector;
    EXPECT_FALSE(collector.HasExceptions());
    // With nothing collected the result is a null pointer, not an empty aggregate.
    EXPECT_EQ(collector.ToException(), nullptr);
    const auto first = std::make_exception_ptr(Runtime::Exception("first"));
    const auto second = std::make_exception_ptr(Runtime::Exception("second"));
    collector.Add(first);
    EXPECT_TRUE(collector.HasExceptions());
    // Exception pointers are equal only when they refer to the same exception object, so this
    // proves that a single failure comes back unwrapped.
    EXPECT_EQ(collector.ToException(), first);
    collector.Add(second);
    try {
        // rethrow_exception does not return, and any type other than AggregateException escapes
        // the catch and fails the test, so no extra failure branch is needed.
        std::rethrow_exception(collector.ToException());
    } catch (const Runtime::AggregateException& aggregate) {
        EXPECT_EQ(aggregate.InnerExceptions(), (std::vector<std::exception_ptr>{first, second}));
    }
}

TEST_F(NakamaServiceUtilsTest, TheStubKeepsValuesInMemory) {
    ConnectionDataStub data;
    EXPECT_FALSE(data.AuthToken().has_value());
    data.SetString("absent", std::nullopt);
    // The stored nullopt wins over the default; the default steps in only for a key that was never
    // set.
    EXPECT_EQ(data.GetString("absent", "default"), std::nullopt);
    EXPECT_EQ(data.GetString("missing", "default"), "default");
    data.SetString("deviceId", "a");
    data.SetString("deviceId", "b");
    data.Save(true);
    EXPECT_EQ(data.GetString("deviceId", {}), "b");
    // "absent" counts as an entry although it has no value, and the second "deviceId" replaced the
    // first, which makes two.
    EXPECT_EQ(data.Values().size(), 2u);
    EXPECT_EQ(StorageObjectNotFoundException("Offers", "userdata").Message(),
              "There is no object with key 'userdata' in collection 'Offers'.");
}

TEST_F(NakamaServiceUtilsTest, BoundedWaitPollsEvery50Milliseconds) {
    // The result is read without moving the clock, since a reachable device ends the wait in its
    // first round.
    auto reachable = NakamaServiceUtils::WaitForInternetReachableAsync(120, {});
    EXPECT_TRUE(reachable.Result());
    GoOffline();
    // A timeout of 0 still makes one check and answers without a delay.
    auto atOnce = NakamaServiceUtils::WaitForInternetReachableAsync(0, {});
    ASSERT_TRUE(atOnce.IsCompleted());
    EXPECT_FALSE(atOnce.Result());
    auto wait = NakamaServiceUtils::WaitForInternetReachableAsync(120, {});
    // The steps are separate because each delay starts only after the previous one has resumed the
    // coroutine; a single jump of 100 ms would finish just one round. After two steps 20 of the
    // 120 ms are left, so the wait goes on, and the third step brings it to -30.
    AdvanceAndPump(50);
    AdvanceAndPump(50);
    EXPECT_FALSE(wait.IsCompleted());
    AdvanceAndPump(50);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.Result());
}

TEST_F(NakamaServiceUtilsTest, UnboundedWaitEndsOnReachabilityOrCancellation) {
    EXPECT_TRUE(NakamaServiceUtils::WaitForInternetReachableAsync({}).IsCompletedSuccessfully());
    GoOffline();
    Runtime::CancellationTokenSource cancellation;
    // Both waits start offline, but only this one has a token that gets cancelled, so the other
    // must survive the cancellation.
    auto cancelled = NakamaServiceUtils::WaitForInternetReachableAsync(cancellation.Token());
    auto reached = NakamaServiceUtils::WaitForInternetReachableAsync({});
    AdvanceAndPump(50);
    cancellation.Cancel();
    Runtime::MainThreadContext::RunPending();
    EXPECT_TRUE(cancelled.IsCanceled());
    // Carrier data counts as reachable, because only NotReachable means offline. The remaining
    // wait notices the change at its next poll.
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    AdvanceAndPump(50);
    EXPECT_TRUE(reached.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Loomwork::Nakama
