/*
 * Checks both JSON views of a save by serialising a GameSaveData to BSON, handing the bytes to
 * SaveDump and parsing the returned text. The last test passes damaged bytes and expects
 * InvalidDataException in place of text.
 */
#include "save/save_dump.h"

#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/bson_codec.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "save/game_save_data.h"

namespace Game {
namespace {

TEST(SaveDump, ShowsEveryKeyOfTheDocumentAsIndentedJson) {
    GameSaveData save;
    save.AddResourceForPlayer(ResourceType::Wood, 3, "p");
    save.OnBeforeSave();
    std::string text = SaveDump::ToReadableJson(Runtime::ToBson(save.AsRecord()));

    // Matched on the raw text, since parsing would lose the line breaks and the two-space indent.
    EXPECT_THAT(text, ::testing::HasSubstr("\n  \"PlayerName\": \"\",\n"));
    auto json = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(json["_resourceStorages"]["PlayerStorage"]["r"]["Wood"], 3);
    // Relaxed extended JSON keeps a date before 1970 as milliseconds; this count is midnight of
    // 0001-01-01.
    EXPECT_EQ(json["CloudSaveTime"]["$date"]["$numberLong"], "-62135596800000");
    EXPECT_EQ(json["DataVersion"], 26);
}

// The game's own JSON form reads back into the same save, as the build's test saves are read.
TEST(SaveDump, TheGameJsonFormReadsBackIntoTheSave) {
    GameSaveData save;
    save.SetPlayerName("Ada");
    save.AddResourceForPlayer(ResourceType::Wood, 3, "p");
    save.OnBeforeSave();
    const std::string text = SaveDump::ToGameJson(Runtime::ToBson(save.AsRecord()));

    EXPECT_EQ(nlohmann::ordered_json::parse(text)["CloudSaveTime"], "0001-01-01T00:00:00.0000000Z");
    GameSaveData read;
    Runtime::PopulateFromJsonText(text, read.AsRecord());
    EXPECT_EQ(read.PlayerName(), "Ada");
    EXPECT_EQ(Runtime::ToJson(read.AsRecord()), Runtime::ToJson(save.AsRecord()));
    // The length 5 is right for an empty document, but the last byte is 1 where the zero
    // terminator belongs.
    EXPECT_THROW(SaveDump::ToGameJson(std::vector<std::uint8_t>{5, 0, 0, 0, 1}),
                 Runtime::InvalidDataException);
}

TEST(SaveDump, BytesThatAreNotADocumentAreRefused) {
    std::vector<std::uint8_t> document = Runtime::ToBson(GameSaveData().AsRecord());
    // In order: no bytes, a prefix that promises more than the 20 bytes present, a wrong
    // terminator, and a string of stated length 2 with one byte left, the document's own
    // terminator.
    const std::vector<std::uint8_t> bad[] = {
        {},
        std::vector<std::uint8_t>(document.begin(), document.begin() + 20),
        {5, 0, 0, 0, 1},
        {12, 0, 0, 0, 2, 'a', 0, 2, 0, 0, 0, 0},
    };
    for (const auto& bytes : bad) {
        EXPECT_THROW(SaveDump::ToReadableJson(bytes), Runtime::InvalidDataException);
    }
}

}  // namespace
}  // namespace Game
