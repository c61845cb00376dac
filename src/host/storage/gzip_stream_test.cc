/*
 * Sends data through GZipStream over memory streams, with one helper per direction, and checks the
 * bytes produced, the text recovered and the exception for bad input.
 */
#include "host/storage/gzip_stream.h"

#include <string>

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/engine/memory_stream.h"
#include "platform/runtime/exception.h"

namespace Halden::Storage {
namespace {

std::vector<std::uint8_t> Compress(const std::string& text) {
    auto memory = std::make_unique<Engine::MemoryStream>();
    // The gzip stream takes ownership of the memory stream, so this pointer is valid only while
    // `gzip` lives; the result is built before that ends.
    Engine::MemoryStream* raw = memory.get();
    GZipStream gzip(std::move(memory), CompressionMode::Compress);
    Engine::WriteText(gzip, text);
    // Without Close the trailer would be missing and the bytes would read as truncated.
    gzip.Close();
    return raw->Bytes();
}

std::string Decompress(std::vector<std::uint8_t> bytes) {
    GZipStream gzip(std::make_unique<Engine::MemoryStream>(std::move(bytes)),
                    CompressionMode::Decompress);
    std::vector<std::uint8_t> out = Engine::ReadToEnd(gzip);
    gzip.Close();
    return std::string(out.begin(), out.end());
}

TEST(GZipStreamTest, RoundTripsAndWritesTheGzipFormat) {
    std::string text;
    // Yields 289,000 digits, since each run of 1000 steps gives every number from 0 to 999 once,
    // 2890 digits in all.
    for (int i = 0; i < 100000; ++i) {
        text += std::to_string(i * 7919 % 1000);
    }
    std::vector<std::uint8_t> bytes = Compress(text);
    // A gzip member has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(bytes.size(), 18u);
    EXPECT_EQ(bytes[0], 0x1f);  // the gzip magic, RFC 1952
    EXPECT_EQ(bytes[1], 0x8b);
    EXPECT_LT(bytes.size(), text.size());
    EXPECT_EQ(Decompress(bytes), text);
    // Empty text still makes a complete member, unlike input of no bytes, which fails.
    EXPECT_EQ(Decompress(Compress("")), "");
}

TEST(GZipStreamTest, ReadsConcatenatedMembers) {
    std::vector<std::uint8_t> bytes = Compress("first,");
    std::vector<std::uint8_t> second = Compress("second");
    bytes.insert(bytes.end(), second.begin(), second.end());
    EXPECT_EQ(Decompress(bytes), "first,second");
}

TEST(GZipStreamTest, DamagedInputFailsWithInvalidData) {
    std::vector<std::uint8_t> good = Compress("some content that is long enough to matter");
    // Cuts into the 8-byte trailer: the content still decodes, but the member never ends.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 6);
    std::vector<std::uint8_t> flipped = good;
    flipped[good.size() / 2] ^= 0xff;
    std::vector<std::uint8_t> trailing = good;
    // The extra byte counts as the start of a next member, which then ends too early.
    trailing.push_back(0x42);
    std::string plain = "{\"not\": \"gzip\"}";

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };

    for (const Case& c :
         {Case{"empty", {}}, Case{"truncated", truncated}, Case{"flipped", flipped},
          Case{"trailing", trailing}, Case{"plain", {plain.begin(), plain.end()}}}) {
        EXPECT_THROW(Decompress(c.bytes), Runtime::InvalidDataException) << c.name;
    }
}

}  // namespace
}  // namespace Halden::Storage
