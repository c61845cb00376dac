/*
 * Runs the integer parser over a table of texts, where an empty optional marks those it must
 * refuse.
 */
#include "platform/runtime/string_utils.h"

#include <gtest/gtest.h>

namespace Runtime {
namespace {

TEST(StringUtilsTest, TryParseInt32TakesASignedNumberWithBlanksAroundIt) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };

    // Both ends of the range are here, and 2147483648, one past the top, which gives none instead
    // of a clamped value.
    const Case cases[] = {
        {"42", 42},
        {" \t-7\n", -7},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"-2147483648", static_cast<std::int32_t>(-2147483647 - 1)},
        {"2147483648", std::nullopt},
        {"+-5", std::nullopt},
        {"++5", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"4 2", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TryParseInt32(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace Runtime
