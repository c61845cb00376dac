/*
 * Compares whole escaped strings, covering text that stays unchanged, empty text, delimiters,
 * non-ASCII bytes and control bytes.
 */
#include "platform/runtime/uri_escape.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Runtime {
namespace {

TEST(UriEscapeTest, OnlyUnreservedBytesStay) {
    struct Case {
        std::string text;
        std::string escaped;
    };

    // A '%' in the input is escaped like other reserved bytes, so escaping twice changes the text
    // again. The last case passes its length because a NUL would otherwise end the string.
    const std::vector<Case> cases = {
        {"Abc-09_.~", "Abc-09_.~"},
        {"", ""},
        {"a b", "a%20b"},
        {"a&b=c?d/e#f", "a%26b%3Dc%3Fd%2Fe%23f"},
        {"\"\\+%", "%22%5C%2B%25"},
        {"\xc3\xa9", "%C3%A9"},
        {std::string("\0\n", 2), "%00%0A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeDataString(c.text), c.escaped) << c.text;
    }
}

}  // namespace
}  // namespace Runtime
