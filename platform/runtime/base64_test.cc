/*
 * Checks both Base64 forms against fixed texts in both directions, then the inputs that decoding
 * must refuse.
 */
#include "platform/runtime/base64.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Runtime {
namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(Base64Test, RoundTripsEveryTailLength) {
    struct Case {
        std::string text, standard, url;
    };

    // The rows cover one, two and no bytes in the last group. The last row's bytes split into the
    // values 62, 63, 63, 62, the two places where the alphabets differ.
    for (const Case& c : std::vector<Case>{
             {"", "", ""},
             {"f", "Zg==", "Zg"},
             {"fo", "Zm8=", "Zm8"},
             {"foo", "Zm9v", "Zm9v"},
             {"key:", "a2V5Og==", "a2V5Og"},
             {"\xfb\xff\xfe", "+//+", "-__-"},
         }) {
        EXPECT_EQ(Base64::Encode(c.text), c.standard) << c.text;
        const std::vector<std::uint8_t> bytes(c.text.begin(), c.text.end());
        EXPECT_EQ(Base64::EncodeUrl(bytes), c.url) << c.text;
        EXPECT_EQ(Text(Base64::Decode(c.standard)), c.text) << c.text;
        EXPECT_EQ(Text(Base64::DecodeUrl(c.url)), c.text) << c.text;
        EXPECT_EQ(Text(Base64::DecodeUrl(c.standard.empty() ? "" : Base64::EncodeUrl(bytes))),
                  c.text);
    }
}

TEST(Base64Test, RefusesBrokenText) {
    // In order: a wrong length twice, a foreign character that also spoils the length, a space,
    // padding without data, and padding in the middle.
    for (const char* broken : {"Zg=", "Z", "Zm9v!", "Zm 9", "====", "Zg==Zg=="}) {
        EXPECT_THROW(Base64::Decode(broken), FormatException) << broken;
    }
    // `+` belongs only to the standard alphabet.
    EXPECT_THROW(Base64::DecodeUrl("ab+c"), FormatException);
}

}  // namespace
}  // namespace Runtime
