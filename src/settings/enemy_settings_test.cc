/*
 * Checks the enemy section and the GameSettings calls that reach it against one small authored
 * document. The fixture registers a shared GameSettings as the settings asset and fills it from
 * JSON, so both routes read the same data. Expected values come from the authored numbers, or from
 * defaults where the JSON leaves a member out.
 */
#include "settings/enemy_settings.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

class EnemySettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    EnemySettingsTest() {
        // The loader captures this, so it is usable only while the fixture lives. It hands out the
        // shared instance, so later Author calls show through the asset.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [this] { return settings; });
        Author(R"({
            "_enemies": [{"_type": "Orc", "_class": "Soldier", "_health": 100,
                          "_difficultyMultiplier": 2, "_attacks": [{"_damage": 4}, {"_type": "Slam"}]}],
            "_enemyClassKillXP": [{"_enemyClass": "Soldier", "_value": 7}],
            "_traps": [{"_type": "Spikes", "_damage": 3}],
            "_grenades": [{"_type": "GrenadeBomber", "_radius": 4}],
            "_levelBoostSet": {"_levelSequence": [{"_damageBonus": 1, "_healthBonus": 10}],
                               "_finalLevelSequence": {"_damageBonus": 1, "_healthBonus": 10}},
            "_specialRaidEnemyLevelSet": [3, 5, 8], "_specialRaidEnemyLevelOverflow": 2,
            "_localEnemyTypes": ["Orc"],
            "_localEnemySet": {"_name": "Local", "_enemyClasses": [{"Class": "Soldier", "Type": "Orc"}]}})");
    }

    void Author(const std::string& enemies) {
        Runtime::PopulateFromJsonText(R"({"_enemySettings": )" + enemies + "}",
                                      settings->AsRecord());
    }

    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
};

TEST_F(EnemySettingsTest, LookupsAndLevelScaledValues) {
    const EnemySettings& section = settings->GetEnemySettings();
    const auto* orc = section.GetEnemyDescriptor(AIEnemyType::Orc);
    ASSERT_NE(orc, nullptr);
    EXPECT_EQ(orc->GetHealth(0), 120);  // 100 + 10 x 2
    // The attack without a _type is found as "Attack". Its damage is 4 + 1 x 2 = 6, the level
    // bonus times the multiplier; the trap below adds the plain bonus, 3 + 1 = 4.
    EXPECT_EQ(orc->GetAttackDescriptor("Attack")->GetDamage(0, orc->DifficultyMultiplier()), 6);
    // Slam authors no chance, so 40 is the default. The next lookup shows that attack names are
    // case-sensitive.
    EXPECT_EQ(orc->GetAttackDescriptor("Slam")->Chance(), 40);
    EXPECT_EQ(orc->GetAttackDescriptor("slam"), nullptr);
    EXPECT_EQ(section.GetDangeonTrapDescriptor(DungeonTrapType::Spikes)->GetDamage(0), 4);
    EXPECT_EQ(section.GetDangeonTrapDescriptor(DungeonTrapType::Saw), nullptr);
    EXPECT_EQ(section.GetEnemyKillXP(AIEnemyClass::Soldier), 7);
    EXPECT_EQ(section.GetEnemyKillXP(AIEnemyClass::Boss), 0);
    EXPECT_EQ(section.GetGrenadeDescriptor(BulletType::GrenadeBomber).Radius(), 4);
    // No GrenadeRa is authored, so the result carries the requested type with default values
    // instead of being null.
    const auto fallback = section.GetGrenadeDescriptor(BulletType::GrenadeRa);
    EXPECT_EQ(fallback.Type(), BulletType::GrenadeRa);
    EXPECT_EQ(fallback.Radius(), 2);
    EXPECT_EQ(fallback.ExplosionTime(), 1);
    EXPECT_EQ(fallback.AttackAngle(), 15);
    EXPECT_TRUE(section.IsLocalEnemy(AIEnemyType::Orc));
    EXPECT_FALSE(section.IsLocalEnemy(AIEnemyType::Bat));
    EXPECT_EQ(settings->GetLocalEnemyType(AIEnemyClass::Soldier), AIEnemyType::Orc);
    EXPECT_EQ(section.GetLocalEnemyType(AIEnemyClass::None), AIEnemyType::None);
    EXPECT_EQ(section.GetEnemyIcon(AIEnemyType::Orc), nullptr);
}

TEST_F(EnemySettingsTest, SpecialRaidLadderAddsTheOverflowPastItsEnd) {
    // A negative index reads the first entry. Past the end, each step adds 2 to the last entry:
    // index 5 is three steps beyond index 2, so 8 + 3 x 2 = 14.
    for (const auto& [index, level] : {std::pair{-1, 3}, {0, 3}, {2, 8}, {3, 10}, {5, 14}}) {
        EXPECT_EQ(settings->GetSpecialRaidEnemyLevelIndex(index), level) << index;
    }
    Author(R"({"_specialRaidEnemyLevelSet": []})");
    // Capture begins after authoring, so the single entry comes from the lookup on the empty
    // ladder.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(settings->GetSpecialRaidEnemyLevelIndex(2), 0);
    EXPECT_EQ(console.Entries().size(), 1u);
}

TEST_F(EnemySettingsTest, UpgradePowerRoundsHalfToEven) {
    using Upgrade = EnemySettings::EnemyUpgradeDescriptor;
    // The first argument times the third raised to the second: 3 x 2^1.5.
    EXPECT_EQ(Upgrade::CalculatePower(3, 1.5f, 2), 8);  // 8.485
    EXPECT_EQ(Upgrade::CalculatePower(2.5f, 1, 1), 2);
    EXPECT_EQ(Upgrade::CalculatePower(3.5f, 1, 1), 4);
    EXPECT_EQ(Upgrade().GetHealthIncrement(1, 3), 30);

    Testing::FakeEnemyLevel level;
    // LevelIndex is static and is given no level, so it picks this one up through the fake; the
    // intro flag bypasses it.
    level.enemyLevelIndex = 6;
    EXPECT_EQ(Upgrade::LevelIndex(false), 6);
    EXPECT_EQ(Upgrade::LevelIndex(true), 2);  // the intro enemy level
}

}  // namespace
}  // namespace Game
