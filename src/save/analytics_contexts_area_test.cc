/*
 * Checks the analytics JSON as exact text, so a changed key, value format or key order shows up as
 * a failure. The fixture supplies default settings, recording services and a save with one dungeon
 * completed twice; each test then adds the state it needs through the save's own methods. Gameplay
 * power is absent until a test sets it, which is how both forms of the shared dungeon part are
 * reached.
 */
#include "save/analytics_contexts_area.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/arena_settings.h"

namespace Game {
namespace {

class AnalyticsContextsAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    AnalyticsContextsAreaTest() {
        Testing::InstallSettings("{}");
        GameSaveServices::SetCurrent(_services);
        // The two completions are seen again below: as a "passage" of 3 in the dungeon contexts
        // and as 2 in "dungeons_completed".
        _save.IncreaseDungeonCompletionRate("Cave_A");
        _save.IncreaseDungeonCompletionRate("Cave_A");
    }

    ~AnalyticsContextsAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(AnalyticsContextsAreaTest, DungeonContextsListTheirKeysInOrder) {
    struct Case {
        bool power;
        int completionTime;
        const char* expected;
    };

    // The first two rows differ only in the time: at 0 the seven kills disappear with it, at 40
    // both are written.
    const Case cases[] = {
        {false, 0, R"({"enter_location":"Level","monsters_available":9})"},
        {false, 40, R"({"enter_location":"Level","kills":7,"time":40,"monsters_available":9})"},
        {true, 40,
         R"({"enter_location":"Level","power_level":1,"health":120,"attack":15,)"
         R"("recovery":"","crit_chance":"0.25","passage":3,"monsters_level":0,)"
         R"("equipment_levels":{},"equipment_type":{},"kills":7,"time":40,)"
         R"("monsters_available":9})"},
    };
    for (const Case& c : cases) {
        // The power is set once and not cleared again, so rows without it must come before the row
        // with it. The failed-dungeon check after the loop relies on it still being set.
        if (c.power) {
            // The fractions show the formatting: health and attack are cut to 120 and 15, and a
            // recovery of 0.005 becomes empty text.
            _services->gameplayPower = GameplayPowerValues{120.9f, 15.5f, 0.005f, 0.25f};
        }
        EXPECT_EQ(_save.GetDungeonContext("Cave_A", 9, 7, c.completionTime), c.expected);
    }
    // Parsing into the ordered type keeps the keys in their written order, so the comparison still
    // covers order. The time of 0 leaves out "kills" and "time" even though the power block is
    // present.
    EXPECT_EQ(
        nlohmann::ordered_json::parse(_save.GetDungeonFailedContext("Cave_A", 9, 7, 0, 3)).dump(),
        R"({"enter_location":"Level","power_level":1,"health":120,"attack":15,)"
        R"("recovery":"","crit_chance":"0.25","passage":3,"monsters_level":0,)"
        R"("equipment_levels":{},"equipment_type":{},"Wave":3,"monsters_available":9})");
}

TEST_F(AnalyticsContextsAreaTest, TheRaidContextAddsTheRaidAndTheSelection) {
    _save.AddResource("PlayerStorage", ResourceType::HealthPotion, 2, "test");
    _save.AddResource("ArenaStorage", ResourceType::GlyphCommon, 5, "test");
    _save.AddResource("ArenaStorage", ResourceType::GlyphSpecial, 1, "test");
    const DungeonSelectionAnalyticsData selection{1, 30.5f, 12, 1, "hub_m", "hub_q", "hub_s"};
    // No power is set here, so the shared part shrinks to the location. The empty boss name must
    // leave no "boss_name" key.
    EXPECT_EQ(
        _save.GetRaidDungeonContext("Raid_1", EnemyLevelMode::Default, selection, 1, 2, 7, 0, ""),
        R"({"enter_location":"Level","raid_iteration":0,"raid_type":"common_raid",)"
        R"("health_poitons":2,"common_glyphs":5,"legendary_glyphs":1,)"
        R"("health_potions_used":1,"revive_count":2,"skip":1,"skip_time":30.5,)"
        R"("skip_price":12.0,"raid_id":"Raid_1","random":1,"raid_mission":"hub_m",)"
        R"("raid_quest":"hub_q","raid_quest_sequence":"hub_s",)"
        R"("is_select_dungeon_enable":false})");
    // The same selection with another mode, a time above 0 and a boss name; only the keys affected
    // by these changes are checked.
    const nlohmann::ordered_json special =
        nlohmann::ordered_json::parse(_save.GetRaidDungeonContext(
            "Raid_1", EnemyLevelMode::SpecialRaid, selection, 0, 0, 7, 40, "Kraken"));
    EXPECT_EQ(special["raid_type"], "special_raid");
    EXPECT_EQ(special["kills"], 7);
    EXPECT_EQ(special["boss_name"], "Kraken");
}

TEST_F(AnalyticsContextsAreaTest, TheItemUpgradeContextSumsMinesDungeonsAndPurchases) {
    _save.TrackEquipmentUpgrade();
    _save.TrackEquipmentDrop();
    _save.TrackEquipmentDrop();
    _save.TrackEquipmentBought();
    _save.TrackSuccessfulIAP("pack");
    // Production 2 and capacity 1 with speed untouched make the "ruby_mine_level" of 3.
    _save.SpecialMineProduction().SetLevelIndex(ResourceType::Ruby, 2);
    _save.SpecialMineCapacity().SetLevelIndex(ResourceType::Ruby, 1);
    EXPECT_EQ(_save.GetItemUpgradeContext(EquipmentItem("sword", ItemRarity::Rare, 3)),
              R"({"item_category":"None","item_rarity":"Rare","upgrades_count":1,"level":1,)"
              R"("crystals_mine_level":0,"ruby_mine_level":3,"emerald_mine_level":0,)"
              R"("sapphire_mine_level":0,"dungeons_completed":2,"items_from_drop":2,)"
              R"("items_from_shop":1,"iaps_count":1})");

    // This 3 is the production index 2 plus 1, not the sum above, which happens to be equal. Count
    // is no real upgrade and has no container, hence -1.
    EXPECT_EQ(_save.GetUpgradeLevel(ResourceType::Ruby, UpgradeMineType::Production), 3);
    EXPECT_EQ(_save.GetUpgradeLevel(ResourceType::Ruby, UpgradeMineType::Count), -1);
    EXPECT_EQ(_save.GetSpecialMineUpgradeLevelContainer(UpgradeMineType::None), nullptr);
    // The counters sit at the top level of the saved document, not under a key of their own as the
    // patrol's "_afkPatrol" does.
    Testing::ExpectRoundTrip(R"({"_equipmentUpgrades": 4, "_equipmentFromDrop": 2,
                                 "_equipmentFromShop": 1})");
}

}  // namespace
}  // namespace Game
