/*
 * Runs a table of clock readings and cooldowns through ChatSendBlockAt for one fixed send time,
 * then checks when the block ends and what share of it ChatSendBlockLeftShare says is left.
 */
#include "clans/screens/chat_input_anti_spam.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "platform/runtime/time_span.h"

namespace Game::Clans {
namespace {

TEST(ChatInputAntiSpamTest, ASendBlocksForWhatIsLeftOfItsCooldownAndNeverLonger) {
    const Runtime::DateTime sent{2026, 3, 15, 12, 0, 0, Runtime::DateTimeKind::Utc};
    const auto at = [&sent](double seconds) {
        return sent + Runtime::TimeSpan::FromSeconds(seconds);
    };

    struct Case {
        const char* name;
        double now;
        double cooldown;
        // Seconds left, none for no block, and the share left.
        std::optional<double> left;
        float share;
    };

    // With a 5 s cooldown, 2 s after the send leaves 3 s, a share of 3 / 5 = 0.6. A cooldown that
    // is zero, NaN or exactly used up gives no block at all.
    const Case cases[] = {
        {"the chat reopened 2 s after the send", 2, 5, 3, 0.6f},
        {"at the send", 0, 5, 5, 1},
        {"the cooldown over", 5, 5, std::nullopt, 0},
        {"no cooldown", 0, 0, std::nullopt, 0},
        {"a hostile cooldown", 0, std::numeric_limits<double>::quiet_NaN(), std::nullopt, 0},
        {"the clock set back an hour", -3600, 5, 5, 1},
    };
    for (const Case& each : cases) {
        const std::optional<ChatSendBlock> block =
            ChatSendBlockAt(sent, at(each.now), each.cooldown);
        ASSERT_EQ(block.has_value(), each.left.has_value()) << each.name;
        if (!block) {
            continue;
        }
        EXPECT_DOUBLE_EQ((block->until - at(each.now)).TotalSeconds(), *each.left) << each.name;
        // The length is bounded as well as the end: with the clock an hour back, counting from the
        // send would block for 3605 s instead of 5.
        EXPECT_LE((block->until - block->from).TotalSeconds(), each.cooldown) << each.name;
        EXPECT_FLOAT_EQ(ChatSendBlockLeftShare(*block, at(each.now)), each.share) << each.name;
    }
}

}  // namespace
}  // namespace Game::Clans
