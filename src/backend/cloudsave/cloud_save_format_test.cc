/*
 * Checks the storage keys, the block wrapper, the encoder and the header values of cloud saves
 * against fixed expected texts. The encoder tests share a fixture and use Await to get the result
 * of a task before they compare it. The key, wrapper and header tests call plain functions and
 * need no fixture.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/cloudsave/blocks_encoder.h"
#include "backend/cloudsave/cloud_save_header.h"
#include "backend/cloudsave/cloud_save_service_utils.h"
#include "platform/net/testing/await_task.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Nakama::CloudSave {
namespace {

using Net::Testing::Await;

// The metadata type of the typed header test. Its default level of 0 differs from the stored 7, so
// a value that was not read would show.
struct Record {
    int level = 0;

    static constexpr auto Fields() { return std::tuple{Runtime::Field("level", &Record::level)}; }
};

// Text that gzip cannot shrink much: letters from a seeded generator.
std::string NoisyText(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        // Two draws per character: one picks among 26 letters, the other may add 32, the distance
        // from upper to lower case. A draw of 30 gives 30 % 26 = 4, so 'E' or 'e'.
        text += static_cast<char>('A' + random() % 52 % 26 + (random() % 2 ? 32 : 0));
    }
    return text;
}

TEST(CloudSaveServiceUtilsTest, ParsesOnlyTheSlotKeys) {
    struct Case {
        const char* key;
        bool parses;
        int slot;
        StorageObjectType type;
        int index;
    };

    // A failed parse still writes its outputs: slot and index become -1, and "s1-block" even
    // reports the type Block. Text after "header" is ignored, "03" reads as 3, and 99999999999 is
    // refused because it does not fit a 32-bit int.
    const Case cases[] = {
        {"s1-header", true, 1, StorageObjectType::Header, -1},
        {"s1-headerX", true, 1, StorageObjectType::Header, -1},
        {"s12-block03", true, 12, StorageObjectType::Block, 3},
        {"s1-block12", true, 1, StorageObjectType::Block, 12},
        {"s-5-header", false, -1, StorageObjectType::Undefined, -1},
        {"s1-block", false, -1, StorageObjectType::Block, -1},
        {"s1-blockx", false, -1, StorageObjectType::Block, -1},
        {"S1-header", false, -1, StorageObjectType::Undefined, -1},
        {"s1-", false, -1, StorageObjectType::Undefined, -1},
        {"", false, -1, StorageObjectType::Undefined, -1},
        {"s99999999999-header", false, -1, StorageObjectType::Undefined, -1},
        {"s1-other", false, -1, StorageObjectType::Undefined, -1},
    };
    for (const Case& expected : cases) {
        int slot = 0;
        int index = 0;
        StorageObjectType type{};
        EXPECT_EQ(CloudSaveServiceUtils::TryParseStorageKey(expected.key, slot, type, index),
                  expected.parses)
            << expected.key;
        EXPECT_EQ(slot, expected.slot) << expected.key;
        EXPECT_EQ(type, expected.type) << expected.key;
        EXPECT_EQ(index, expected.index) << expected.key;
    }
    EXPECT_EQ(CloudSaveServiceUtils::GetSaveHeaderKey(1), "s1-header");
    EXPECT_EQ(CloudSaveServiceUtils::GetSaveBlockKey(1, 12), "s1-block12");
    EXPECT_TRUE(CloudSaveServiceUtils::IsSaveBlockKey("s2-block0", 2));
    EXPECT_FALSE(CloudSaveServiceUtils::IsSaveBlockKey("s2-header", 2));
    EXPECT_FALSE(CloudSaveServiceUtils::IsSaveKey("s2-block0", 1));
}

TEST(CloudSaveServiceUtilsTest, WrapsAndUnwrapsBlocks) {
    EXPECT_EQ(CloudSaveRawBlock::GetBlock("QUJD"), R"({"r":"QUJD"})");
    EXPECT_EQ(CloudSaveRawBlock::GetPayload(R"({"r":"QUJD"})"), "QUJD");
    EXPECT_EQ(CloudSaveRawBlock::GetPayload(R"({"r": "QUJD" })"), "QUJD");
    // One space after the colon or before the brace is accepted above; two spaces after the colon,
    // a longer key or a run of spaces at the end are not.
    for (const char* broken : {"", R"({"r")", R"({"r":  "QUJD"})", "{\"rrrrrrrr\":\"QUJD\"}",
                               R"({"r":"QUJD"}         )"}) {
        try {
            static_cast<void>(CloudSaveRawBlock::GetPayload(broken));
            ADD_FAILURE() << "no failure for " << broken;
        } catch (const Runtime::FormatException& error) {
            EXPECT_EQ(error.Message(), "Raw block format is broken.");
        }
    }
}

TEST(CloudSaveServiceUtilsTest, GivesOnlyTheGzipBase64Encoder) {
    // The cast gives null for an encoder of another class, so the assertion must come before the
    // pointer is used. A requested block size of 0 yields 524288.
    auto encoder = std::dynamic_pointer_cast<GZipBase64BlocksEncoder>(
        CloudSaveServiceUtils::GetBlocksEncoder("gz.base64", 0));
    ASSERT_TRUE(encoder);
    EXPECT_EQ(encoder->BlockSize(), 524288);
    try {
        static_cast<void>(CloudSaveServiceUtils::GetBlocksEncoder("GZ.BASE64"));
        ADD_FAILURE() << "no failure";
    } catch (const Runtime::NotImplementedException& error) {
        EXPECT_EQ(error.Message(), "Compression 'GZ.BASE64' not supported.");
    }
}

class BlocksEncoderTest : public ::testing::Test {
protected:
    Runtime::ScopedProcessReset reset;
    Runtime::TaskPool::CancelFlag running{false};
};

TEST_F(BlocksEncoderTest, CutsBlocksNoLongerThanTheBlockSizeAndDecodesThemExactly) {
    GZipBase64BlocksEncoder encoder(1024);
    // Letters, an emoji and a character outside the basic plane, long enough for many blocks.
    const std::string text = NoisyText(6000, 7) + "\xF0\x9F\x8C\xB4 \xF0\x90\x8D\x88 \"end\"";
    const std::optional<Blocks> blocks = Await(encoder.EncodeAsync(text, {}));
    ASSERT_TRUE(blocks);
    // Letters drawn from 52 carry about 5.7 bits each, so 6000 of them need roughly 4275 bytes. A
    // block of 1024 characters spends 8 on its wrapper and holds at most 762 bytes in the other
    // 1016, which makes about six blocks.
    ASSERT_GT(blocks->size(), 2u);
    for (const std::string& block : *blocks) {
        EXPECT_LE(block.size(), 1024u);
    }
    EXPECT_EQ(blocks->front().size(), 1024u);
    EXPECT_EQ(Await(encoder.DecodeAsync(*blocks, {})), text);
    // An empty text gives an empty list while an absent one stays absent, so a caller can tell the
    // two apart.
    EXPECT_EQ(Await(encoder.EncodeAsync(std::string(), {})), Blocks());
    EXPECT_EQ(Await(encoder.EncodeAsync(std::nullopt, {})), std::nullopt);
    EXPECT_EQ(Await(encoder.DecodeAsync(std::nullopt, {})), std::nullopt);
}

TEST_F(BlocksEncoderTest, AByteBeyondAFullChunkTakesABlockOfItsOwn) {
    // The first 393208 bytes make 131070 base64 groups, or 524280 characters, and the wrapper
    // {"r":""} adds 8 to reach 524288. The one byte left over, 0x5A, encodes as "Wg==".
    const std::vector<std::uint8_t> compressed(393209, 0x5A);
    const Blocks blocks = GZipBase64BlocksEncoder::SplitIntoBlocks(compressed, 524288, running);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].size(), 524288u);
    EXPECT_EQ(CloudSaveRawBlock::GetPayload(blocks[1]), "Wg==");
}

TEST_F(BlocksEncoderTest, ACancelledFlagStopsTheWork) {
    Runtime::TaskPool::CancelFlag cancelled{true};
    // The flag is set before the call, so the outcome does not depend on timing.
    EXPECT_THROW(GZipBase64BlocksEncoder::Encode("text", 1024, 1024, cancelled),
                 Runtime::OperationCanceledException);
}

TEST(CloudSaveHeaderTest, TheTypedHeaderReportsTheLaterTimeTheUntypedTheCreateTime) {
    ::Nakama::ApiStorageObject object;
    object.value = R"({"BlocksCount":2,"Encoder":"gz.base64","Metadata":{"level":7}})";
    object.createTime = "2026-03-01T10:00:00Z";
    object.updateTime = "2026-03-01T12:00:00Z";
    const CloudSaveHeader untyped = CloudSaveHeader::Create(object);
    const auto typed = TypedCloudSaveHeader<Record>::Create(object);
    EXPECT_EQ(untyped.CreateTime().Hour(), 10);
    EXPECT_EQ(typed.CreateTime().Hour(), 12);
    EXPECT_EQ(typed.BlocksCount(), 2);
    EXPECT_EQ(typed.Encoder(), "gz.base64");
    ASSERT_TRUE(typed.Metadata());
    EXPECT_EQ(typed.Metadata()->level, 7);
    EXPECT_EQ(untyped.Metadata(), R"({"level":7})");
    // A JSON null gives no metadata at all, not a Record with default values.
    object.value = R"({"BlocksCount":1,"Encoder":"gz.base64","Metadata":null})";
    EXPECT_FALSE(TypedCloudSaveHeader<Record>::Create(object).Metadata());
    EXPECT_EQ(CloudSaveHeaderBase::ToValue(3, "gz.base64", std::nullopt),
              R"({"BlocksCount":3,"Encoder":"gz.base64","Metadata":null})");
}

}  // namespace
}  // namespace Loomwork::Nakama::CloudSave
