#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/random_test_support.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/missions_migration_helper.h"
#include "save/save_test_support.h"
#include "save/unlocked_premium_migration.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The island curve of the migrated saves, the hero curve whose level 3 of the old curve maps to
// level 2, the one level whose tracking records are merged, the backpacks' default and ads
// order, and the daily missions with the one farm pass that lists "collect_wood".
constexpr const char* kSettings = R"({
    "_backpackSettings": {"_defaultBackpack": "bag_default",
                          "_adsOrder": ["bag_panda", "bag_heart", "bag_fox"]},
    "_dailyMissionsLibrary": {"_missionGroups": [
        {"_group": 1, "_missions": [{"_id": "sell_any", "_type": 27}]},
        {"_group": 0, "_missions": [
            {"_id": "collect_any", "_type": 26, "_parameter": "any", "_hideResourceIcons": true,
             "_allAtOnce": true},
            {"_id": "collect_wood", "_type": 26, "_parameter": "forest", "_resources": [0, 1]}]}]},
    "_farmPassSettings": {"_farmPasses": [{"_passID": "farm", "_missions": [
        {"_id": "collect_any_other", "_target": 3}, {"_id": "collect_wood", "_target": 8}]}]},
    "_xpSettings": {"_levelProgressDescriptor": [0, 50, 50],
                    "_levelMigrations": [{"x": 3, "y": 2}]},
    "_playerCharacterSettings": {"_levelBoostSet": {"_levelSequence": [{"_xp": 100}, {"_xp": 100}]}},
    "_missionSettings": {"_missions": [{"_levelName": "Level"}]},
    "_inventorySettings": {"_inventoryItemEconomyDescriptors": [
        {"_id": "helmet_1", "_type": "Helmet"}, {"_id": "sword_1", "_type": "Weapon"}]}
})";

// What every corpus document holds unless it says otherwise: a player name and the fish kinds
// merged, so that a document shows only the steps it is about.
constexpr const char* kQuietDefaults = R"({"PlayerName": "Ada", "_fishMigrationCompleted": true})";

nlohmann::ordered_json CorpusDocument(int version) {
    std::ostringstream name;
    name << "v" << (version < 10 ? "0" : "") << version << ".json";
    std::ifstream file(SourceTree::Root() / "src" / "save" / "testdata" / "migrations"
                       / name.str());
    EXPECT_TRUE(file.good()) << name.str();
    return nlohmann::ordered_json::parse(file);
}

// The document as an older build wrote it: the quiet defaults, then the corpus entries.
std::shared_ptr<GameSaveData> ReadOld(const nlohmann::ordered_json& in) {
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(kQuietDefaults);
    document.update(in);
    return Testing::Read(Testing::BsonFrom(document.dump()));
}

class DataMigrationsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    DataMigrationsTest() {
        Testing::InstallSettings(kSettings);
        GameSaveServices::SetCurrent(_services);
    }

    ~DataMigrationsTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
};

// One document per data version from the oldest to one past the current: each gives the keys
// its corpus entry expects; written and read again it is unchanged, and migrating it again
// changes nothing.
TEST_F(DataMigrationsTest, EveryVersionOfTheCorpusGivesItsDocumentedKeys) {
    for (int version = 1; version <= 27; ++version) {
        SCOPED_TRACE("data version " + std::to_string(version));
        const nlohmann::ordered_json corpus = CorpusDocument(version);
        std::shared_ptr<GameSaveData> save = ReadOld(corpus["in"]);
        save->DoMigrations();
        const nlohmann::ordered_json migrated = Testing::DocumentOf(*save);
        Testing::ExpectEntries(migrated,
                               Testing::CanonicalJson(Testing::BsonFrom(corpus["out"].dump())));

        std::shared_ptr<GameSaveData> again = Testing::Read(Runtime::ToBson(save->AsRecord()));
        EXPECT_EQ(Testing::DocumentOf(*again), migrated);
        again->DoMigrations();
        EXPECT_EQ(Testing::DocumentOf(*again), migrated);
    }
}

TEST_F(DataMigrationsTest, OldItemsAreCollectedAndTheCommonOnesEquipped) {
    std::shared_ptr<GameSaveData> save = ReadOld(CorpusDocument(1)["in"]);
    save->DoMigrations();
    ASSERT_EQ(save->GetInventory().size(), 2u);
    EXPECT_EQ(save->GetInventory()[0]->Id(), "helmet_1");
    EXPECT_EQ(save->GetInventory()[1]->Id(), "sword_1");
    EXPECT_EQ(save->GetEquippedItemKey(EquipmentItemType::Helmet), save->GetInventory()[0]->Key());
    EXPECT_FALSE(save->IsItemTypeEquipped(EquipmentItemType::Weapon));  // sword_9 is not owned
}

TEST_F(DataMigrationsTest, StorageIdsWithSeparatorsKeepTheFullerStorage) {
    std::shared_ptr<GameSaveData> save = ReadOld(CorpusDocument(16)["in"]);
    save->DoMigrations();
    const auto& storages = save->StoredStorages();
    EXPECT_FALSE(storages.contains("Buffer_MedicineFactory_Level_(-47.6, 0.0, 98.0)"));
    EXPECT_FALSE(storages.contains("Buffer_MedicineFactory_Level_(-47,6, 0,0, 98,0)"));
    EXPECT_EQ(storages.at("Buffer_MedicineFactory_Level_(-476 00 980)")->ResourcesTotal(), 7);
    EXPECT_EQ(storages.at("To10_Chicken_Level_(583 31 924)")->ResourcesTotal(), 9);
    EXPECT_EQ(save->GetMoney(), 10 + 34);  // one Halloween hat traded
}

TEST_F(DataMigrationsTest, APremiumListMeetingAKeptSetIsReportedOnce) {
    _services->publisherSdkInitialized = true;
    std::shared_ptr<GameSaveData> save = ReadOld(CorpusDocument(21)["in"]);
    save->DoMigrations();
    EXPECT_EQ(UnlockedPremiumMigration::Report(),
              "Key Island already exists in '_unlockedPremiumEmblemsSet'. Kept local state.\n"
              "Key values (1): Star\n---\n");
    UnlockedPremiumMigration::TrackIssues();
    UnlockedPremiumMigration::TrackIssues();
    EXPECT_THAT(_services->events, ElementsAre("migration_error Key Island already exists in "
                                               "'_unlockedPremiumEmblemsSet'. Kept local state.\n"
                                               "Key values (1): Star\n---\n "));
}

TEST_F(DataMigrationsTest, RepairsTheMoneyAndABlankNameOfAMigratedSave) {
    Engine::Testing::ScriptedRandom::Install()->Ints({4321});
    std::shared_ptr<GameSaveData> save =
        ReadOld(nlohmann::ordered_json::parse(R"({"DataVersion": 25, "PlayerName": "  ",
                                                  "_currencies": [-5, 0]})"));
    save->DoMigrations();
    EXPECT_EQ(save->GetMoney(), 2147483647);
    EXPECT_EQ(save->PlayerName(), "Player4321");
}

TEST_F(DataMigrationsTest, ANewerDocumentIsLeftAsItIsWithAWarning) {
    Runtime::ConsoleCapture console;
    std::shared_ptr<GameSaveData> save = ReadOld(CorpusDocument(27)["in"]);
    save->DoMigrations();
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_EQ(console.Entries().back().message,
              "Version of saved data is more than version of class. It may cause unexpected "
              "behaviour.");
}

TEST(MissionsMigrationHelperTest, TrackingIdsReadAsLevelNumberAndMission) {
    struct Case {
        const char* value;
        bool parses;
        const char* level;
        int number;
        const char* mission;
    };

    for (const Case& c :
         {Case{"Level_001_Collect", true, "Level", 1, "Collect"},
          Case{"DistantIsland_6_012_Go_Far", true, "DistantIsland_6", 12, "Go_Far"},
          Case{"A_001_B_002_C", true, "A_001_B", 2, "C"}, Case{"Level_004_", false, "", 0, ""},
          Case{"_004_Mission", false, "", 0, ""}, Case{"Level_04_Mission", false, "", 0, ""},
          Case{"Level_Mission", false, "", 0, ""}}) {
        std::string level;
        std::string mission;
        int number = 0;
        EXPECT_EQ(MissionsMigrationHelper::TryParseTrackingId(c.value, level, number, mission),
                  c.parses)
            << c.value;
        if (c.parses) {
            EXPECT_EQ(level, c.level) << c.value;
            EXPECT_EQ(number, c.number) << c.value;
            EXPECT_EQ(mission, c.mission) << c.value;
        }
    }
}

TEST_F(DataMigrationsTest, AFailingStepNamesItselfAndTheVersion) {
    std::shared_ptr<GameSaveData> save =
        ReadOld(nlohmann::ordered_json::parse(R"({"DataVersion": 5, "_xp": 250})"));
    Runtime::ResetProcessState();  // the settings are read again, and fail
    Testing::InstallSettings(R"({"_xpSettings": {"_levelProgressDescriptor": "none"}})");
    GameSaveServices::SetCurrent(_services);
    try {
        save->DoMigrations();
        ADD_FAILURE() << "no failure";
    } catch (const Runtime::InvalidDataException& error) {
        EXPECT_THAT(error.Message(),
                    HasSubstr("The data migration step 6 of a save at data version 5 failed: "));
    }
}

}  // namespace
}  // namespace Game
