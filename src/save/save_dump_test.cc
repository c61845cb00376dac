#include "save/save_dump.h"

#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/bson_codec.h"
#include "platform/runtime/exception.h"
#include "save/game_save_data.h"

namespace Game {
namespace {

TEST(SaveDump, ShowsEveryKeyOfTheDocumentAsIndentedJson) {
    GameSaveData save;
    save.AddResourceForPlayer(ResourceType::Wood, 3, "p");
    save.OnBeforeSave();
    std::string text = SaveDump::ToReadableJson(Runtime::ToBson(save.AsRecord()));

    EXPECT_THAT(text, ::testing::HasSubstr("\n  \"PlayerName\": \"\",\n"));
    auto json = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(json["_resourceStorages"]["PlayerStorage"]["r"]["Wood"], 3);
    EXPECT_EQ(json["CloudSaveTime"]["$date"]["$numberLong"], "-62135596800000");
    EXPECT_EQ(json["DataVersion"], 26);
}

TEST(SaveDump, BytesThatAreNotADocumentAreRefused) {
    std::vector<std::uint8_t> document = Runtime::ToBson(GameSaveData().AsRecord());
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
