/*
 * Checks that GUID text and the stored byte order convert both ways, that other texts are refused,
 * and that new GUIDs are distinct and well marked.
 */
#include "platform/runtime/guid.h"

#include <unordered_set>

#include <gtest/gtest.h>

namespace Runtime {
namespace {

TEST(Guid, TextAndPlatformByteOrder) {
    std::optional<Guid> guid = Guid::TryParse("00112233-4455-6677-8899-AaBbCcDdEeFf");
    ASSERT_TRUE(guid.has_value());
    // The first three groups appear reversed, the last eight bytes in text order.
    const Guid::Bytes expected = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                  0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(guid->ToByteArray(), expected);
    EXPECT_EQ(guid->ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid(expected), *guid);
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, RejectsOtherTexts) {
    // The last three have the right length and fail on a misplaced hyphen, a non-hex digit and a
    // hyphen in a digit's place.
    const std::string_view texts[] = {
        "",
        "00112233445566778899aabbccddeeff",
        "{00112233-4455-6677-8899-aabbccddeeff}",
        "00112233-4455-6677-8899-aabbccddeef",
        "00112233-4455-6677-8899-aabbccddeeffa",
        "0011223-34455-6677-8899-aabbccddeeff",
        "00112233-4455-6677-8899-aabbccddeegg",
        "-0112233-4455-6677-8899-aabbccddeeff",
    };
    for (std::string_view text : texts) {
        EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
    }
}

TEST(Guid, NewGuidsAreRandomVersionFour) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 100; ++i) {
        Guid guid = Guid::NewGuid();
        // Index 14 is the first digit of the third group.
        EXPECT_EQ(guid.ToString()[14], '4');
        EXPECT_EQ(guid.ToByteArray()[8] & 0xC0, 0x80);
        // insert reports false for a repeated value.
        EXPECT_TRUE(seen.insert(guid).second);
        EXPECT_EQ(Guid::TryParse(guid.ToString()), guid);
    }
}

}  // namespace
}  // namespace Runtime
