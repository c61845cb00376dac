/*
 * Checks that GzipInflate undoes GzipCompress for empty, small and multi-chunk bodies, and that it
 * returns nothing for broken or oversized data instead of a partial result.
 */
#include "platform/net/gzip_body.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace Net {
namespace {

TEST(GzipBodyTest, BodiesGoThroughWholeAndBrokenOrOversizedOnesDoNot) {
    std::string large;
    for (int i = 0; i < 20'000; ++i) {
        large += "{\"row\":" + std::to_string(i) + "}";  // past one 64 KiB chunk both ways
    }
    // The limit is the text's exact size, so a body that just reaches it must pass, down to the
    // empty text with a limit of 0.
    for (const std::string& text : {std::string(), std::string("{\"id\":\"a b\"}"), large}) {
        EXPECT_EQ(GzipInflate(GzipCompress(text), text.size()), text) << text.size();
    }

    // This text is 7 bytes long, which is why a limit of 6 below is one too few.
    const std::string member = GzipCompress("{\"a\":1}");

    const struct {
        const char* name;
        std::string data;
        std::size_t limit;
        std::optional<std::string> inflated;
    } cases[] = {
        {"two members read as one body", member + GzipCompress("tail"), 64,
         std::string("{\"a\":1}tail")},
        {"not gzip", "{\"a\":1}", 64, std::nullopt},
        {"cut short", member.substr(0, member.size() - 4), 64, std::nullopt},
        {"a good member, then garbage", member + "x", 64, std::nullopt},
        {"one byte past the limit", member, 6, std::nullopt},
        {"a megabyte of zeros against 64 KiB", GzipCompress(std::string(1 << 20, '\0')), 64 * 1024,
         std::nullopt},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(GzipInflate(c.data, c.limit), c.inflated) << c.name;
    }
}

}  // namespace
}  // namespace Net
