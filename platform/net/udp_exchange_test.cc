/*
 * Runs real exchanges against a responder on the loopback interface and pumps the main thread
 * until they end. The cases cover a reply and its size limit, the text of three failures, and the
 * release of an exchange that is still waiting.
 */
#include "platform/net/udp_exchange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/testing/loopback_http_server.h"
#include "platform/net/testing/loopback_udp_responder.h"
#include "platform/runtime/process_resets.h"

namespace Net {
namespace {

using Testing::LoopbackUdpResponder;
using Testing::PumpUntil;

class UdpExchangeTest : public ::testing::Test {
protected:
    // Takes an exchange to its end, whether it succeeds or fails. The checks are EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<UdpExchange> Exchange(std::vector<std::uint8_t> datagram,
                                          UdpExchangeOptions options = {}) {
        auto exchange =
            UdpExchange::Start("127.0.0.1", _responder.Port(), std::move(datagram), options);
        EXPECT_FALSE(exchange->Done());  // the end arrives only through a main-thread pump
        EXPECT_TRUE(PumpUntil([&] { return exchange->Done(); }));
        return exchange;
    }

    Runtime::ScopedProcessReset _reset;
    LoopbackUdpResponder _responder;
};

TEST_F(UdpExchangeTest, TheReplyArrivesOnTheMainThreadAsItWasSent) {
    // Scripted before the exchange starts, as the responder uses whatever reply is set when the
    // datagram arrives.
    _responder.Answer(std::vector<std::uint8_t>{1, 2, 3});
    auto exchange = Exchange({0x1B, 0, 0});
    EXPECT_TRUE(exchange->Succeeded()) << exchange->Error();
    EXPECT_EQ(exchange->Reply(), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(_responder.DatagramCount(), 1);
    EXPECT_TRUE(exchange->Completion().IsCompletedSuccessfully());

    // A longer reply is cut at the limit.
    _responder.Answer(std::vector<std::uint8_t>(100, 7));
    exchange = Exchange({0x1B}, {.replyLimit = 48});
    EXPECT_EQ(exchange->Reply(), std::vector<std::uint8_t>(48, 7));
}

TEST_F(UdpExchangeTest, FailuresNameTheirCause) {
    auto silent = Exchange({0x1B}, {.receiveTimeoutMilliseconds = 50});
    EXPECT_FALSE(silent->Succeeded());
    EXPECT_EQ(silent->Error(), "No reply within 50 ms");
    // The datagram did arrive, so the timeout comes from the responder's silence and not from a
    // failed send.
    EXPECT_EQ(_responder.DatagramCount(), 1);

    // The top-level name "invalid" is reserved and never resolves, so the failure does not depend
    // on the network's names.
    auto unnamed = UdpExchange::Start("no-such-host.invalid", 123, {0x1B});
    ASSERT_TRUE(PumpUntil([&] { return unnamed->Done(); }));
    EXPECT_EQ(unnamed->Error(), "Cannot resolve destination host");

    // This failure is posted by Start itself, without a worker or a thread.
    auto empty = UdpExchange::Start("", 123, {0x1B});
    ASSERT_TRUE(PumpUntil([&] { return empty->Done(); }));
    EXPECT_EQ(empty->Error(), "No host to send to");
}

TEST_F(UdpExchangeTest, ReleasingAnExchangeUnderWayEndsItsThread) {
    // No reply is scripted, so the exchange cannot succeed and its default deadline of 3000 ms is
    // still ahead when it is released.
    auto exchange = UdpExchange::Start("127.0.0.1", _responder.Port(), {0x1B});
    exchange.reset();  // joins the worker; nothing reaches the released exchange later
    _responder.Answer(std::vector<std::uint8_t>{9});
    EXPECT_TRUE(PumpUntil([] { return true; }));
}

}  // namespace
}  // namespace Net
