#include "settings/arena_settings.h"

#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/random_source_test_support.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Arena = GameSettings::ArenaSettings;

// As a base class, the process reset is constructed before settings and random and destroyed after
// them, so both members live entirely inside its scope.
class ArenaSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    ArenaSettingsTest() {
        // The provider reads the member when it is called, so code that looks the asset up by name
        // gets the same object that Author fills.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [this] { return settings; });
        // Equal Min and Max pin a count to one value, and the default dust is the one real range
        // here. A reward may leave out a count, as the default one does with runes; that count
        // still takes a draw, which the tests script as 0.
        Author(R"({
            "_defaultArenaReward": {"_sphereCount": {"Min": 1, "Max": 1},
                                    "_dustCount": {"Min": 10, "Max": 20}},
            "_baseGlyphArenaReward": {"_dustCount": {"Min": 1, "Max": 1},
                                      "_runeCount": {"Min": 1, "Max": 1}},
            "_specialGlyphArenaReward": {"_sphereCount": {"Min": 1, "Max": 1},
                                         "_runeCount": {"Min": 2, "Max": 2}},
            "_sphereDropData": [{"weight": 3, "resourceType": "OrbRare"},
                                {"weight": 1, "resourceType": "OrbEpic"}],
            "_spheresMergeData": [{"Type": "OrbRare", "Value": 4}],
            "_enemyClassArenaScore": [{"_enemyClass": "Tank", "_value": 2.5}],
            "_ememySets": [{"_name": "Cave G_Simple",
                            "_enemyClasses": [{"Class": "Soldier", "Type": "Orc"}]}],
            "_chunkDifficulties": [{"_type": "Room4x4", "_difficulties": [5, 7, 9]},
                                   {"_type": "Exit", "_difficulties": [2]}],
            "_abilityDemoList": ["AcidRing", "AcidRain", "PoisonSplash"]})");
    }

    // Takes the section as a complete JSON object and fills the existing settings object in place.
    // References obtained earlier, such as the lock in the dungeon test, therefore show the new
    // values after another call.
    void Author(const std::string& arena) {
        Runtime::PopulateFromJsonText(R"({"_arenaSettings": )" + arena + "}", settings->AsRecord());
    }

    const Arena& Section() const { return settings->GetArenaSettings(); }

    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    std::shared_ptr<Engine::Testing::ScriptedRandom> random =
        Engine::Testing::ScriptedRandom::Install();
};

TEST_F(ArenaSettingsTest, ARaidRewardAddsOneRewardPerGlyphToTheDefaultOne) {
    Testing::FakeSphereDraws save;
    // The reward for two common glyphs and one special glyph holds two spheres, which take the
    // first two drops in order. The third is there for the default reward rolled at the end.
    save.drops = {ResourceType::OrbEpic, ResourceType::OrbLegend, ResourceType::OrbEpic};
    // Dust, runes and spheres per reward: the default, two common glyphs, one special glyph.
    random->Ints({12, 0, 1, 1, 1, 0, 1, 1, 0, 0, 2, 1});
    GameSettings::ArenaReward reward = settings->GetArenaReward(2, 1);
    EXPECT_THAT(reward.Spheres(), ElementsAre(ResourceType::OrbEpic, ResourceType::OrbLegend));
    // Dust is 12 + 1 + 1 + 0 = 14 and runes are 0 + 1 + 1 + 2 = 4, summed over the four rewards.
    EXPECT_EQ(reward.DustCount(), 14);
    EXPECT_EQ(reward.RuneCount(), 4);
    // Four rewards with three draws each use up all twelve scripted numbers; a skipped or added
    // draw would shift every later value.
    EXPECT_EQ(random->Remaining(), 0u);
    // The draw order of one reward: dust, runes, then the sphere count.
    EXPECT_EQ(random->Draws()[0], (Engine::Testing::ScriptedRandom::Draw{true, 10, 21}));
    // The upper bound of a draw is exclusive, so an authored Max of 20 is requested as 21, and a
    // fixed count of 1 still draws from 1 up to 2.
    EXPECT_EQ(random->Draws()[2], (Engine::Testing::ScriptedRandom::Draw{true, 1, 2}));

    random->Ints({10, 0, 1});
    EXPECT_THAT(settings->GetArenaReward(0, 0).Spheres(), ElementsAre(ResourceType::OrbEpic));
    EXPECT_TRUE(GameSettings::ArenaReward().IsEmpty());
    EXPECT_FALSE(reward.IsEmpty());
}

TEST_F(ArenaSettingsTest, WithoutASaveSpheresArePickedByWeightFromTheDropTable) {
    // Two random sources are at work: the engine-wide one gives the dust, rune and sphere counts,
    // while the one passed to GenerateReward picks the sphere type.
    random->Ints({10, 0, 1});
    // Group of weight 1 (the second distinct weight), then its only member.
    Testing::ScriptedRandom weights({0.9}, {0});
    EXPECT_THAT(Section().DefaultArenaReward().GenerateReward(weights).Spheres(),
                ElementsAre(ResourceType::OrbEpic));

    Author(R"({"_sphereDropData": []})");
    Runtime::ConsoleCapture console;
    random->Ints({10, 0, 1});
    // The sphere count still comes out as 1, but an empty drop table yields no sphere and one
    // console entry instead of a failure.
    EXPECT_TRUE(Section().DefaultArenaReward().GenerateReward(weights).Spheres().empty());
    EXPECT_EQ(console.Entries().size(), 1u);
}

TEST_F(ArenaSettingsTest, SelectFromWalksTheRunningSum) {
    const std::vector<ResourceFloatPair> weights{{ResourceType::OrbRare, 1},
                                                 {ResourceType::OrbEpic, 3}};
    // The weights add up to 4 and the draw is on that scale. A draw equal to a running sum belongs
    // to the entry that reached it: 1.0 gives OrbRare, 1.5 passes it and gives OrbEpic, and 4.0
    // still lands on the last entry.
    for (const auto& [draw, expected] : {std::pair{0.0f, ResourceType::OrbRare},
                                         {1.0f, ResourceType::OrbRare},
                                         {1.5f, ResourceType::OrbEpic},
                                         {4.0f, ResourceType::OrbEpic}}) {
        random->Floats({draw});
        EXPECT_EQ(GameSettings::ArenaRewardSetup::SelectFrom(weights), expected) << draw;
    }
    // With nothing to choose from, the result is a fixed fallback type.
    EXPECT_EQ(GameSettings::ArenaRewardSetup::SelectFrom({}), ResourceType::OrbUncommon);
}

TEST_F(ArenaSettingsTest, TheFirstBonusLootAlwaysHoldsTheFirstLuckyExtra) {
    Author(R"({"_bonusLootSetup": {
        "_resources": [{"_resource": "MagicDust", "_count": {"Min": 1, "Max": 2}}],
        "_resourcesQueue": [{"_resource": "OrbRare", "_chance": 0},
                            {"_resource": "OrbEpic", "_chance": 0.3}]}})");
    const GameSettings::LootSetup& loot = settings->BonusLootSetup();
    EXPECT_THAT(loot.LuckyResources(), ElementsAre(ResourceType::OrbRare, ResourceType::OrbEpic));
    auto resources = [](const std::vector<GameSettings::LootData>& data) {
        std::vector<ResourceType> types;
        for (const auto& entry : data) {
            types.push_back(entry.Resource());
        }
        return types;
    };
    Testing::FakeBonusLootState state;
    // No float is scripted here: the first collection grants the first queue entry even though its
    // chance is 0, and sets the collected flag that sends later calls to the chance draws.
    EXPECT_THAT(resources(loot.GetLootData()),
                ElementsAre(ResourceType::OrbRare, ResourceType::MagicDust));
    EXPECT_TRUE(state.collected);
    // Then one draw per entry until one is within its chance; at most one extra.
    random->Floats({0.5f, 0.3f});
    EXPECT_THAT(resources(loot.GetLootData()),
                ElementsAre(ResourceType::OrbEpic, ResourceType::MagicDust));
    random->Floats({0.5f, 0.31f});
    EXPECT_THAT(resources(loot.GetLootData()), ElementsAre(ResourceType::MagicDust));
    EXPECT_TRUE(loot.IsLootExists());
    EXPECT_FALSE(GameSettings::LootSetup().IsLootExists());
}

TEST_F(ArenaSettingsTest, TheDungeonLockGrowsPerVisitUpToItsSteps) {
    Author(R"({"_arenaSkipTimeSettings": {"_startCooldown": 60, "_cooldownIncrement": 30,
        "_maxSteps": 4, "_skipTimePriceConfig": {"_pricePerTimeStep": 5, "_priceTimeStep": 60,
                                                 "_maxSkipCooldownPrice": 100}}})");
    const auto& lock = settings->ArenaSkipTimerSettings();
    // The cooldown is 60 + 30 * steps, where steps is visits - 1 kept between 0 and 4. Two visits
    // give 90; six would be five steps but stop at four, so 180. The first element names the pair
    // type, from which the braces after it take theirs.
    for (const auto& [visits, seconds] :
         {std::pair{0, 60}, {1, 60}, {2, 90}, {6, 180}, {10, 180}}) {
        EXPECT_EQ(lock.GetCooldown(visits), seconds) << visits;
    }
    // A started time step is charged in full: 61 seconds are two steps of 60, so 2 * 5 = 10, and
    // 1000 seconds are 17 steps, so 85. An hour would cost 300 and is cut to the maximum of 100.
    for (const auto& [remaining, price] : {std::pair{61.0, 10}, {1000.0, 85}, {3600.0, 100}}) {
        EXPECT_EQ(lock.GetSkipPrice(remaining), price) << remaining;
    }
    Author(R"({"_arenaSkipTimeSettings": {"_skipTimePriceConfig": {"_pricePerTimeStep": 10,
        "_priceTimeStep": 60, "_maxSkipCooldownPrice": 25}}})");
    // 125 seconds are three started steps, 30 in total, cut to 25.
    EXPECT_EQ(lock.GetSkipPrice(125), 25);

    // A manual progression gives its entry at the step, kept to the list; without a time step
    // the price is the price per step times the steps, at least 1.
    Author(R"({"_arenaSkipTimeSettings": {"_startCooldown": 60, "_maxSteps": 4,
        "_skipTimePriceConfig": {"_pricePerTimeStep": 0, "_priceTimeStep": 0,
                                 "_manualTimeProgression": [0, 100, 400]}}})");
    // The second visit reads index 1 of the list, and the ninth is held at its last entry; the
    // start cooldown of 60 plays no part.
    EXPECT_EQ(lock.GetCooldown(2), 100);
    EXPECT_EQ(lock.GetCooldown(9), 400);
    EXPECT_EQ(lock.GetSkipPrice(50), 1);

    // Hostile values: a lock neither overflows nor ends before it starts, and the settings check
    // names the negative one.
    for (const auto& [authored, visits, seconds] :
         {std::tuple{R"("_startCooldown": 2000000000, "_cooldownIncrement": 2000000000,
                       "_maxSteps": 5, "_skipTimePriceConfig": {"_manualTimeProgression": []})",
                     4, std::numeric_limits<int>::max()},
          {R"("_startCooldown": 60, "_cooldownIncrement": 30, "_maxSteps": -5,
              "_skipTimePriceConfig": {"_manualTimeProgression": []})",
           3, 0},
          {R"("_skipTimePriceConfig": {"_manualTimeProgression": [-10]})", 2, 0}}) {
        Author(std::string(R"({"_arenaSkipTimeSettings": {)") + authored + "}}");
        EXPECT_EQ(lock.GetCooldown(visits), seconds) << authored;
    }
    // The check looks at the state left by the last case, whose list holds -10.
    EXPECT_THAT(settings->CollectDataProblems(),
                Contains("_arenaSettings._arenaSkipTimeSettings has a negative cooldown"));
}

TEST_F(ArenaSettingsTest, ChunkDifficultiesKeepTheTierToTheList) {
    // Tiers count from 1, so tier 3 reads the third value, 9; tier 0 is treated as 1 and tier 8 as
    // the last. Dealer has no entry and gets 5, the first value of the first list, not that list's
    // 9 for tier 3.
    for (const auto& [type, tier, difficulty] : {std::tuple{CaveChunkType::Room4x4, 0, 5},
                                                 {CaveChunkType::Room4x4, 1, 5},
                                                 {CaveChunkType::Room4x4, 3, 9},
                                                 {CaveChunkType::Room4x4, 8, 9},
                                                 {CaveChunkType::Exit, 2, 2},
                                                 {CaveChunkType::Dealer, 3, 5}}) {
        EXPECT_EQ(settings->GetChunkDifficulty(type, tier), difficulty) << tier;
    }
    Author(R"({"_chunkDifficulties": [], "_arenaRoomSets": [{"_rooms": ["Entering", "Exit"]}]})");
    Runtime::ConsoleCapture console;
    // With no lists at all there is nothing to fall back on, so the difficulty is 0 and one
    // console entry is written.
    EXPECT_EQ(settings->GetChunkDifficulty(CaveChunkType::Exit, 1), 0);
    EXPECT_EQ(console.Entries().size(), 1u);
    EXPECT_THAT(settings->CollectDataProblems(),
                Contains("_arenaSettings has room sets but no _chunkDifficulties"));
}

TEST_F(ArenaSettingsTest, LookupsAndDefaults) {
    // Index 5 lies past the three authored abilities and still yields the one at index 2.
    EXPECT_EQ(settings->GetAbilityDemo(5), AbilityAttackType::PoisonSplash);
    EXPECT_EQ(settings->GetSpheresMergeCountFor(ResourceType::OrbRare), 4);
    // A type or class without an entry gives 0, not an error.
    EXPECT_EQ(settings->GetSpheresMergeCountFor(ResourceType::OrbEpic), 0);
    EXPECT_EQ(settings->GetArenaScore(AIEnemyClass::Tank), 2.5f);
    EXPECT_EQ(settings->GetArenaScore(AIEnemyClass::Boss), 0);
    ASSERT_NE(settings->GetDefaultArenaEnemySet(), nullptr);
    EXPECT_EQ(settings->GetDefaultArenaEnemySet()->GetEnemyType(AIEnemyClass::Soldier),
              AIEnemyType::Orc);
    // Set names are matched with case: the authored name is "Cave G_Simple".
    EXPECT_EQ(settings->GetArenaEnemySet("cave g_simple"), nullptr);
    EXPECT_EQ(settings->GetChunkWaveCount(EnemyLevelMode::SpecialRaid), 3);
    EXPECT_EQ(settings->GetChunkWaveCount(EnemyLevelMode::Default), 1);

    Author(R"({"_abilityDemoList": []})");
    EXPECT_EQ(settings->GetAbilityDemo(0), AbilityAttackType::None);
    const Arena& section = Section();
    // None of the values from here on is authored by the fixture, so they check the defaults that
    // the settings carry themselves.
    EXPECT_TRUE(section.EnableBonusLoot());
    EXPECT_EQ(section.ArenaScoreValue(), 1000);
    EXPECT_EQ(section.ArenaBossCompanionCount(), 4);
    EXPECT_EQ(section.OrbsShardsBigPack(), 600);
    EXPECT_EQ(section.MultiSphereRebornCount(), 10);
    EXPECT_EQ(settings->DefaultArenaWeapon(), "steel_sword_new");
    EXPECT_TRUE(section.Is7GlyphsEnabled());
}

}  // namespace
}  // namespace Game
