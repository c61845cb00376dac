/*
 * Checks the mine and factory settings by authoring JSON fragments into one record and asking it
 * for prices, presets, unlocks and descriptors. The fixture holds that record and a fake of the
 * save's progress; the record is never handed the fake, yet its version and unlock answers follow
 * the fields set there. Author calls within a test build on each other, so their order matters.
 * Lookups that find nothing are expected to give null, and fields absent from the JSON to keep
 * their defaults.
 */
#include "settings/resource_factory_and_mine_settings.h"

#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

class ResourceFactoryAndMineSettingsTest : public ::testing::Test {
protected:
    // Fields the JSON leaves out keep their current values: PresetsByVersionAndTracks sets a flag
    // with a second call and still finds the presets of the first. A list that is named is
    // replaced, as the empty preset list there shows.
    void Author(const std::string& json) { Runtime::PopulateFromJsonText(json, mines); }

    ResourceFactoryAndMineSettings mines;
    Testing::FakeProductionProgress progress;
};

TEST_F(ResourceFactoryAndMineSettingsTest, SkipPriceCurve) {
    struct Case {
        float minutes;
        int price;
    };

    // The price is not a fixed rate: the first 60 minutes cost 210, the next 420 only 60 more.
    // Half a minute already costs 1.
    const Case cases[] = {{0, 0},     {0.5f, 1},         {1, 1}, {60, 210}, {480, 270},
                          {720, 400}, {720 + 10080, 500}};
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsRecords::MineTimeSkipPreset::SkipPrice(c.minutes), c.price) << c.minutes;
    }

    // The preset is found by its _mineType, Ruby, not by its _resourceType, Gold.
    Author(R"({"_specialMineTimeSkipSettings": {"_mineTimeSkipPreset": [
        {"_mineType": "Ruby", "_resourceType": "Gold", "_x": 0.5, "_y": 0.5}]}})");
    const auto* preset = mines.SpecialMineTimeSkipSettings().GetPresetFor(ResourceType::Ruby);
    // Stops the test on null, because the price checks below dereference the preset.
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(mines.SpecialMineTimeSkipSettings().GetPresetFor(ResourceType::Crystal), nullptr);
    // 30 / 60 x ((2 + 3) / (5 + 5) x 0.5 + 0.5) x 210 = 78.75
    EXPECT_EQ(preset->GetPricePerMinute(2, 3, 30, 5, 5, 60, 210), 79);
    // 0.5 x 1 x 5 = 2.5: halves go to the even neighbour.
    EXPECT_EQ(preset->GetPricePerMinute(5, 5, 30, 5, 5, 60, 5), 2);

    // Both an unset cap and a negative one mean no cap, reported as the largest int, so a caller
    // can take the minimum without a special case.
    EXPECT_EQ(mines.SkipGemsMineTimeMinuteCostCap(), std::numeric_limits<int>::max());
    Author(R"({"_skipGemsMineTimeMinuteCostCap": -2})");
    EXPECT_EQ(mines.SkipGemsMineTimeMinuteCostCap(), std::numeric_limits<int>::max());
    Author(R"({"_skipGemsMineTimeMinuteCostCap": 5})");
    EXPECT_EQ(mines.SkipGemsMineTimeMinuteCostCap(), 5);
}

TEST_F(ResourceFactoryAndMineSettingsTest, PresetsByVersionAndTracks) {
    Author(R"({"_specialMineSettingsPresets": [
        {"_maxVersion": 10, "_settings": [{"_resourceType": "Ruby",
            "_productionLevels": [{"_value": 1}, {"_value": 2}, {"_value": 4}],
            "_speedLevels": [{"_value": 60}, {"_value": 45}, {"_value": 30}],
            "_capacityLevels": [{"_value": 5}]}]},
        {"_maxVersion": 20, "_settings": []},
        {"_maxVersion": 30, "_settings": [{"_resourceType": "Ruby",
            "_productionLevels": [{"_value": 9}], "_speedLevels": [{"_value": 9}],
            "_capacityLevels": [{"_value": 9}]}]}]})");
    // A version gets the first preset whose _maxVersion is not below it: 5 gives 10 and 15 gives
    // 20. Version 31 is above them all and falls back to the last preset.
    EXPECT_EQ(mines.GetSpecialMineSettingsPreset(5)->MaxVersion(), 10);
    EXPECT_EQ(mines.GetSpecialMineSettingsPreset(15)->MaxVersion(), 20);
    EXPECT_EQ(mines.GetSpecialMineSettingsPreset(31)->MaxVersion(), 30);

    // The newest preset, unless old players keep theirs.
    EXPECT_EQ(mines.GetSpecialMineSettings(ResourceType::Ruby)->GetProductionSettings(0)->Value(),
              9);
    Author(R"({"_useOldSettingsForOldUsers": true})");
    // Version 3 now selects the preset up to 10, whose production values are 1, 2 and 4.
    progress.specialMineDataVersion = 3;
    const SettingsRecords::SpecialMineSettings* ruby =
        mines.GetSpecialMineSettings(ResourceType::Ruby);
    ASSERT_NE(ruby, nullptr);
    // Level indexes are clamped to the list: -3 reads the first value and 99 the last.
    EXPECT_EQ(ruby->GetProductionSettings(-3)->Value(), 1);
    EXPECT_EQ(ruby->GetProductionSettings(99)->Value(), 4);
    // Version 15 selects the preset up to 20, which has no settings. The result is null; the
    // lookup does not go on to a preset that does list Ruby.
    progress.specialMineDataVersion = 15;
    EXPECT_EQ(mines.GetSpecialMineSettings(ResourceType::Ruby), nullptr);

    // Builds an upgrade step that has just a value, for the reverse lookups from a value to a
    // level index.
    const auto probe = [](float value) {
        SettingsRecords::SpecialMineUpgradeSettings step;
        Runtime::PopulateFromJsonText(R"({"_value": )" + std::to_string(value) + "}", step);
        return step;
    };
    // Speed values fall with the level (60, 45, 30), so the match is the first value not above the
    // probe: 50 gives 45 at index 1. Nothing is as low as 20, and the answer is then 0, not the
    // last index.
    EXPECT_EQ(ruby->GetSpeedLevelIndex(probe(50)), 1);
    EXPECT_EQ(ruby->GetSpeedLevelIndex(probe(20)), 0);
    // Production values rise, so the comparison turns round: the first value not below 3 is 4, at
    // index 2.
    EXPECT_EQ(ruby->GetProductionLevelIndex(probe(3)), 2);
    EXPECT_EQ(ruby->GetCapacityLevelIndex(probe(6)), 0);

    // This replaces the presets that ruby was taken from, so the checks through that pointer have
    // to come before it.
    Author(R"({"_specialMineSettingsPresets": []})");
    Runtime::ConsoleCapture console;
    EXPECT_EQ(mines.GetSpecialMineSettings(ResourceType::Ruby), nullptr);
    // Without presets the lookup logs exactly one console entry besides returning null.
    EXPECT_EQ(console.Entries().size(), 1u);
    std::vector<std::string> problems;
    mines.CollectDataProblems(problems);
    EXPECT_THAT(problems,
                ::testing::ElementsAre(
                    "ResourceFactoryAndMineSettings._specialMineSettingsPresets is empty"));
}

TEST_F(ResourceFactoryAndMineSettingsTest, GemMinesUnlockThroughTheirUpgrades) {
    progress.unlocked = {UpgradeType::SapphireMines, UpgradeType::CrystalMines};
    EXPECT_TRUE(mines.IsResourceMineUnlocked(ResourceType::Sapphire));
    EXPECT_FALSE(mines.IsResourceMineUnlocked(ResourceType::Emerald));
    EXPECT_FALSE(mines.IsResourceMineUnlocked(ResourceType::Ruby));
    EXPECT_TRUE(mines.IsResourceMineUnlocked(ResourceType::Crystal));
    // Clears the count left by the gem lookups above, so that it covers the Gold lookup alone.
    progress.asked = 0;
    EXPECT_FALSE(mines.IsResourceMineUnlocked(ResourceType::Gold));
    EXPECT_EQ(progress.asked, 0);  // other resources never ask the save
}

TEST_F(ResourceFactoryAndMineSettingsTest, LookupsByTypeAndDescriptors) {
    Author(R"({"_resourceMineSettings": [{"_resourceType": "Stone", "_resourcesPerMinute": 12}],
               "_resourceConvertingFactorySettings": [{"_resourceType": "WoodenPlank"}],
               "_capacityUpgradeDescriptors": [{"_resourceType": "Wood", "_upgradeType": "SawmillCapacity",
                                                "_statType": "None"}],
               "_resourceProcessingFarmDescriptors": [{"_type": "Sheep", "_resourceLimit": 8}],
               "_dedicatedFactories": [{"_productId": "Level_Build_Plankmill", "_iapProductId": ""}],
               "_factoryEventPremiumBoosts": [{"_resourceType": "Stone", "_bonusValue": 3}]})");
    EXPECT_EQ(mines.GetResourceMineSettings(ResourceType::Stone)->ResourcesPerMinute(), 12);
    EXPECT_EQ(mines.GetResourceMineSettings(ResourceType::Wood), nullptr);
    // The entry authors no rate, so 60 is the default.
    EXPECT_EQ(mines.GetResourceConvertingSettings(ResourceType::WoodenPlank)->ResourcesPerMinute(),
              60);
    EXPECT_EQ(mines.TryGetCapacityUpgradeDescriptor(ResourceType::Wood)->UpgradeType(),
              UpgradeType::SawmillCapacity);
    EXPECT_EQ(mines.TryGetCapacityUpgradeDescriptor(ResourceType::Stone), nullptr);
    EXPECT_EQ(mines.GetResourceProcessingFarmDescriptor(AIAnimalType::Sheep)->ResourceLimit(), 8);
    EXPECT_EQ(mines.GetResourceProcessingFarmDescriptor(AIAnimalType::Camel), nullptr);
    const auto& factory = mines.DedicatedFactories()[0];
    // The name key is the product id in lower case with "_key" appended.
    EXPECT_EQ(factory.NameKey(), "level_build_plankmill_key");
    EXPECT_FALSE(factory.IsIAP());
    EXPECT_EQ(mines.GetFactoryEventPremiumBoostDescriptor(ResourceType::Stone)->BonusValue(), 3);
    // The JSON above sets neither limit, so these two are defaults as well.
    EXPECT_EQ(mines.PipelineFactoryOutcomeLimit(), 30);
    EXPECT_EQ(mines.FallbackFactoryStorageLimit(), 100);
}

}  // namespace
}  // namespace Game
