/*
 * Runs both overloads of TryParseWholeNumber over tables of texts, with the expected result and
 * the value expected afterwards. The variable is set to 7 before the call, so a refused text must
 * leave 7 behind. No accepted text reads as 7, which keeps the two outcomes apart.
 */
#include "devconsole/whole_number_text.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Halden::DevConsole {
namespace {

TEST(WholeNumberTextTest, IntegersTakeOneSignAndWhiteSpaceAtTheEndsOnly) {
    struct Case {
        std::string text;
        bool read;
        std::int32_t value;
    };

    // "+12" loses its plus before the conversion, while "+-5" and "++5" keep theirs and are
    // refused. 2147483648 is one beyond the largest 32-bit integer. "12a", "1 2" and "0x10" start
    // with digits but leave characters unread.
    for (const Case& each : std::vector<Case>{
             {" +12 ", true, 12},
             {"-50", true, -50},
             {"2147483647", true, 2147483647},
             {"2147483648", false, 7},
             {"+-5", false, 7},
             {"++5", false, 7},
             {"+", false, 7},
             {"", false, 7},
             {"12a", false, 7},
             {"1 2", false, 7},
             {"0x10", false, 7},
         }) {
        SCOPED_TRACE(each.text);
        std::int32_t value = 7;
        EXPECT_EQ(TryParseWholeNumber(each.text, value), each.read);
        EXPECT_EQ(value, each.value);
    }
}

TEST(WholeNumberTextTest, FloatsRefuseEndlessNumbersAndWordsAndTakeAnExponentWhereAllowed) {
    struct Case {
        std::string text;
        FloatExponent exponent;
        bool read;
        float value;
    };

    const FloatExponent allowed = FloatExponent::Allowed;
    const FloatExponent refused = FloatExponent::Refused;
    // "1e39" and the sixty nines exceed the largest float, about 3.4e38. The words and the hex
    // text contain characters that are not allowed, as does "-2.5e3" once exponents are refused.
    for (const Case& each : std::vector<Case>{
             {" -2.5e3 ", allowed, true, -2500},
             {"-2.5e3", refused, false, 7},
             {"1e+2", allowed, true, 100},
             {"+1.5", refused, true, 1.5f},
             {"1e39", allowed, false, 7},
             {std::string(60, '9'), refused, false, 7},
             {"inf", allowed, false, 7},
             {"nan", allowed, false, 7},
             {"0x1p3", allowed, false, 7},
             {"1.5.", refused, false, 7},
             {"", refused, false, 7},
         }) {
        SCOPED_TRACE(each.text);
        float value = 7;
        EXPECT_EQ(TryParseWholeNumber(each.text, value, each.exponent), each.read);
        // Exact comparison works because a float holds these expected values without rounding.
        EXPECT_EQ(value, each.value);
    }
}

}  // namespace
}  // namespace Halden::DevConsole
