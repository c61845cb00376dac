/*
 * Exercises three time providers against loopback servers and a manually driven clock. The table
 * tests hand a canned reply to the loopback end, start a query, pump until it completes and
 * compare the answer or the failure. The timing tests switch to manual time first, then advance
 * the clock and run the pending main-thread work before they look at a task.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/timing/ntp_date_time_provider.h"
#include "liveops/timing/quillbay_date_time_provider.h"
#include "liveops/timing/test_time_provider.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/net/testing/loopback_udp_responder.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

using Net::Testing::PumpUntil;

// The failure text of a faulted task, or "" when it did not fault.
template <class T>
std::string FailureOf(const Runtime::Task<T>& task) {
    // A task that is not faulted gives "", so comparing with a non-empty text also proves that the
    // task failed. For a faulted one Result() rethrows the stored exception.
    if (!task.IsFaulted()) {
        return "";
    }
    try {
        (void)task.Result();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

Runtime::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                      int millisecond = 0) {
    return Runtime::DateTime(year, month, day, hour, minute, second, millisecond,
                             Runtime::DateTimeKind::Utc);
}

class TimeProvidersTest : public ::testing::Test {
protected:
    // The assertion is fatal only to this helper: when PumpUntil gives false, Finish returns and
    // the test body runs on, so callers still check the task's state.
    template <class T>
    static void Finish(const Runtime::Task<T>& task) {
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    }

    Runtime::ScopedProcessReset _reset;
};

TEST_F(TimeProvidersTest, NetworkTimeReadsTheTransmitTimestampOfAFullReply) {
    Net::Testing::LoopbackUdpResponder responder;
    NtpDateTimeProvider provider("127.0.0.1", responder.Port(), 200);

    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> reply;
        std::optional<Runtime::DateTime> answer;  // none: the provider fails
    };

    // The eight stamp bytes go to offset 40, the last eight of 48, where an NTP reply carries its
    // transmit timestamp: seconds since 1900, then a binary fraction of a second. With those bytes
    // zero the second case answers the start of 1900.
    std::vector<std::uint8_t> transmit(48, 0);
    const std::uint8_t stamp[] = {0xE9, 0x3C, 0x7F, 0x00, 0x80, 0x00, 0x00, 0x00};
    std::copy(std::begin(stamp), std::end(stamp), transmit.begin() + 40);
    for (const Case& c : {
             Case{"2024 and a half second", transmit, Utc(2024, 1, 1, 0, 0, 0, 500)},
             Case{"all zero: 1900, an answer", std::vector<std::uint8_t>(48, 0), Utc(1900, 1, 1)},
             Case{"a 20-byte reply", std::vector<std::uint8_t>(20, 0xFF), std::nullopt},
             Case{"no reply in time", std::nullopt, std::nullopt},
         }) {
        responder.Answer(c.reply);
        Runtime::Task<Runtime::DateTime> query = provider.GetDateTimeAsync();
        Finish(query);
        if (c.answer) {
            ASSERT_TRUE(query.IsCompletedSuccessfully()) << c.name << ": " << FailureOf(query);
            EXPECT_EQ(query.Result(), *c.answer) << c.name;
            EXPECT_EQ(query.Result().Kind(), Runtime::DateTimeKind::Utc);
        } else {
            EXPECT_TRUE(query.IsFaulted()) << c.name;
        }
    }
    // One datagram for each case, the short and the missing reply included, so a failed query is
    // not sent again. The cancelled query below must leave the count at 4.
    EXPECT_EQ(responder.DatagramCount(), 4);
    Runtime::CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(provider.GetDateTimeAsync(cancelled.Token()).IsCanceled());  // never started
    EXPECT_EQ(responder.DatagramCount(), 4);
    try {
        NtpDateTimeProvider unnamed("");
        ADD_FAILURE() << "an empty server was accepted";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "server");
    }
    // Without a port argument the provider takes 123, the standard NTP port.
    EXPECT_EQ(NtpDateTimeProvider(NtpDateTimeProvider::kGoogleServer).Port(), 123);
}

TEST_F(TimeProvidersTest, WebTimeReadsUnixSecondsAndNamesEachFailure) {
    Net::Testing::LoopbackHttpServer server;
    QuillbayDateTimeProvider provider(server.Url("/runtime"));
    const std::string missing = "Missing field 'timestamp' in response from quillbay.";

    struct Case {
        Net::Testing::LoopbackHttpServer::Response response;
        std::optional<Runtime::DateTime> answer;
        std::string failure;
    };

    // An absent field and an explicit null must give the same message, while the 500 reply is
    // reported by its status line and not by its body.
    for (const Case& c : {
             Case{{200, R"({"timestamp": 1700000000})"}, Utc(2023, 11, 14, 22, 13, 20), ""},
             Case{{200, "{}"}, std::nullopt, missing},
             Case{{200, R"({"timestamp": null})"}, std::nullopt, missing},
             Case{{500, "down"},
                  std::nullopt,
                  "Failed request date/time from server. Error message: HTTP/1.1 500"},
         }) {
        server.Answer("/runtime", c.response);
        Runtime::Task<Runtime::DateTime> query = provider.GetDateTimeAsync();
        Finish(query);
        if (c.answer) {
            ASSERT_TRUE(query.IsCompletedSuccessfully()) << FailureOf(query);
            EXPECT_EQ(query.Result(), *c.answer);
        } else {
            EXPECT_EQ(FailureOf(query), c.failure) << c.response.body;
        }
    }
}

TEST_F(TimeProvidersTest, AHeldWebAnswerIsAbortedAfterThreeSecondsOfRealTime) {
    Runtime::Clock::UseManualTime();
    Net::Testing::LoopbackHttpServer server;
    server.Answer("/runtime", {200, R"({"timestamp": 1700000000})", true});
    QuillbayDateTimeProvider provider(server.Url("/runtime"));
    Runtime::Task<Runtime::DateTime> query = provider.GetDateTimeAsync();
    // The request must have reached the server before any manual time passes.
    ASSERT_TRUE(server.WaitForRequests("/runtime", 1));
    for (int frame = 0; frame < 29; ++frame) {  // 2.9 s
        Runtime::Clock::Advance(100'000'000);
        Runtime::MainThreadContext::RunPending();
    }
    EXPECT_FALSE(query.IsCompleted());
    // 2.9 s plus 0.2 s makes 3.1 s, just past the three-second limit.
    Runtime::Clock::Advance(200'000'000);
    Runtime::MainThreadContext::RunPending();
    Finish(query);
    EXPECT_EQ(FailureOf(query),
              "Failed request date/time from server. Error message: Request aborted");
    server.ReleaseHeld();
}

TEST_F(TimeProvidersTest, TheTestProviderWaitsATenthOfASecond) {
    Runtime::Clock::UseManualTime();
    // Read after the switch to manual time, so the clock keeps this value until Advance moves it.
    const Runtime::DateTime device = Runtime::DateTime::UtcNow();
    TestTimeProvider ahead(Runtime::TimeSpan::FromSeconds(90));
    TestTimeProvider failing(true);
    Runtime::Task<Runtime::DateTime> answer = ahead.GetDateTimeAsync();
    Runtime::Task<Runtime::DateTime> failure = failing.GetDateTimeAsync();
    Runtime::Clock::Advance(99'000'000);
    Runtime::MainThreadContext::RunPending();
    EXPECT_FALSE(answer.IsCompleted());
    // 99 ms plus 1 ms reaches the 100 ms delay exactly. The provider reads the clock after the
    // delay, so the answer is device + 100 ms + 90 s, the 90,100 ms checked below.
    Runtime::Clock::Advance(1'000'000);
    Runtime::MainThreadContext::RunPending();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.Result(), device + Runtime::TimeSpan::FromMilliseconds(90'100));
    EXPECT_EQ(FailureOf(failure), "Test Exception");
}

}  // namespace
}  // namespace Loomwork
