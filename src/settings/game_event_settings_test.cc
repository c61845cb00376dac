/*
 * Reads small JSON texts into the event settings records and checks what their accessors derive
 * from them: defaults, multipliers, drop conditions, count ranges, rewards and tiers. Each test
 * builds its own records through FromJson, so no state passes from one test to another. Where
 * chance is involved, a ScriptedRandom is given its results in advance, which makes the outcome
 * repeatable. The expected numbers follow from the JSON literals beside them, so the two have to
 * change together.
 */
#include "settings/game_event_settings.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/random_source_test_support.h"

namespace Game {
namespace {

using Runtime::DateTime;
using Testing::ScriptedRandom;

template <class Record>
Record FromJson(const std::string& text) {
    Record record;
    // EXPECT is needed because gtest's ASSERT macros return void and cannot be used in a function
    // that returns a record. After a failed parse the test therefore goes on with whatever the
    // record holds, and the printed text shows which input failed.
    EXPECT_TRUE(Runtime::PopulateFromJsonText(text, record)) << text;
    return record;
}

TEST(GameEventSettingsTest, AnEmptyRecordTakesItsDefaults) {
    // Every list holds one empty object, because the checks below read element 0 and an empty list
    // would leave nothing to read.
    const auto event = FromJson<GameEventSettings>(R"({"_id": "e",
        "_eventResources": [{"_conditions": [{}]}], "_eventProducts": [{}],
        "_missionsSettings": {"_missionsSequences": [{"_predefinedMissionsPacks": [{}]}]},
        "_leaderboardChallengeSettings": {"_challengeMissionsSettings":
            {"_missionSlots": [{"_progressiveMissions": [{}]}]}},
        "_eventConvertSettings": {"_convertSettings": [{}]}})");
    EXPECT_EQ(event.ScreenType(), GameEventScreenType::Full);
    EXPECT_TRUE(event.EventResources()[0].IsPrimaryResource());
    EXPECT_EQ(event.EventResources()[0].Conditions()[0].CountRange(), (Engine::Vector2Int{1, 1}));
    EXPECT_EQ(event.EventProducts()[0].Count(), 1);
    EXPECT_TRUE(event.EventProducts()[0].IsEnabled());
    const GameEventMissionsPack& pack =
        event.MissionsSettings()->MissionsSequences()[0]._predefinedMissionsPacks[0];
    EXPECT_EQ(pack._premiumMissions, 2);
    EXPECT_EQ(pack._megaPremiumMissions, 2);
    EXPECT_EQ(pack._superPremiumMissions, 2);
    const ChallengeMissionslot& slot =
        event.LeaderboardChallengeSettings()->_challengeMissionsSettings._missionSlots[0];
    EXPECT_EQ(slot._coolDownMinutes, 5);
    const ExpirableMissionSettings& mission = slot._progressiveMissions[0];
    EXPECT_EQ(mission.DurationMinutes(), 10);
    EXPECT_EQ(mission.MedalPointsReward(), 10);
    EXPECT_EQ(mission.LavrPointsReward(), 10);
    // The expected text starts with a space, and its number agrees with the default duration of
    // 10.
    EXPECT_EQ(mission.Name(), " Duration:10");
    EXPECT_EQ(event.MineSettings().GetPickaxeToolCountLimit(false), 15);
    EXPECT_EQ(event.MineSettings().PickaxeResourceType(), ResourceType::MineMiniGameToolPickaxe);
    EXPECT_EQ(event.MineSettings().GetEventMineMode(), MineMiniGameMode::Normal);
    // The mode follows the pickaxe resource: the default tool pickaxe gives Normal above, while
    // EventBalloon gives Event.
    EXPECT_EQ(FromJson<GameEventMineSettings>(R"({"_pickaxeResourceType": "EventBalloon"})")
                  .GetEventMineMode(),
              MineMiniGameMode::Event);
    const auto& convert = event.EventConvertSettings().ConvertSettings()[0];
    EXPECT_FLOAT_EQ(convert.a, -0.0036f);
    EXPECT_FLOAT_EQ(convert.b, 25.6f);
    EXPECT_FLOAT_EQ(convert.c, 8.5f);
    EXPECT_EQ(convert.valueCap, 3300);
    EXPECT_FALSE(event.IsResourcePrimary(ResourceType::Wood));  // no primary list
}

TEST(GameEventSettingsTest, MultipliersAndDropRates) {
    // The number is pasted unquoted into the JSON. Zero and negative multipliers count as 1, so a
    // bad value cannot wipe out or invert the XP; 1.5 is kept.
    for (const auto& [authored, multiplier] : {std::pair{"0", 1.0f}, {"-2", 1.0f}, {"1.5", 1.5f}}) {
        EXPECT_EQ(FromJson<GameEventSettings>(std::string(R"({"_premiumXpMultiplier": )") + authored
                                              + "}")
                      .PremiumXpMultiplier(),
                  multiplier)
            << authored;
    }
    const auto capped = FromJson<GameEventSettings>(R"({"_dropCap": 100, "_dropRateMultipliers": [
        {"normalizedDropCap": 0.5, "dropRateMultiplier": 0.5},
        {"normalizedDropCap": 0.8, "dropRateMultiplier": 0.2}]})");
    // Collected amounts are measured against the cap of 100: 85 gives 0.85, which reaches both
    // steps and takes the higher one's 0.2; 60 gives 0.6, which reaches only the 0.5 step; 10
    // reaches neither and keeps the full rate of 1.
    for (const auto& [collected, multiplier] : {std::pair{85, 0.2f}, {60, 0.5f}, {10, 1.0f}}) {
        EXPECT_EQ(capped.GetDropRateMultiplier(collected), multiplier) << collected;
    }
    const auto fromZero = FromJson<GameEventSettings>(
        R"({"_dropCap": 100, "_dropRateMultipliers": [{"normalizedDropCap": 0, "dropRateMultiplier": 0.7}]})");
    // The threshold is inclusive: with nothing collected the share is 0, which already reaches a
    // step placed at 0.
    EXPECT_EQ(fromZero.GetDropRateMultiplier(0), 0.7f);
}

TEST(GameEventSettingsTest, ConditionsDropBySourceChanceAndCooldown) {
    const auto event = FromJson<GameEventSettings>(R"({"_eventResources": [
        {"_resourceType": "EventBalloon", "_conditions": [
            {"_resourceSource": "ResourceEmitter", "_possibility": 0.3,
             "_overriddenResourceTypes": [{"_resourceTypes": ["Wood"], "_possibility": 0.6}]},
            {"_resourceSource": "SpawnPoint", "_cooldown": 600},
            {"_resourceSource": "Resource", "_possibility": 0.5, "_replacedResourceTypes": ["Wood"]},
            {"_resourceSource": "Enemy", "_enemyPossibilities": [{"_enemies": ["Archer"], "_possibility": 1}]},
            {"_resourceSource": "SpawnPoint"}]}]})");
    const auto& conditions = event.EventResources()[0].Conditions();
    const GameEventResourceCondition& emitter = conditions[0];
    const DateTime now(2027, 4, 3, 9, 0, 0, Runtime::DateTimeKind::Utc);
    // A default DateTime is passed as the last drop time wherever a case should not be held back
    // by an earlier drop.
    const DateTime never;
    auto match = [&](const GameEventResourceCondition& c, DateTime last, ResourceType type,
                     double draw, AIEnemyClass enemy = AIEnemyClass::Archer) {
        // Each call gets a fresh source holding a single draw, so the cases cannot use up each
        // other's numbers and may be reordered.
        ScriptedRandom random({draw}, {});
        return c.IsMatch(last, now, 1, type, enemy, random);
    };

    // A draw of 0.45 passes Wood's 0.6 but not the 0.3 of any other emitter.
    EXPECT_TRUE(match(emitter, never, ResourceType::Wood, 0.45));
    EXPECT_FALSE(match(emitter, never, ResourceType::Stone, 0.45));
    EXPECT_TRUE(match(emitter, never, ResourceType::Stone, 0.29));
    // The spawn point drops on every call once its cooldown passed, never within it.
    const GameEventResourceCondition& spawn = conditions[1];
    // A draw of 0 is the most favourable one, so the refusal can only come from the cooldown,
    // which is one second short of 600.
    EXPECT_FALSE(match(spawn, now.AddSeconds(-599), ResourceType::None, 0));
    // Exactly 600 seconds is enough, and the draw of 0.99 shows that this condition, authored
    // without a possibility, does not depend on chance.
    EXPECT_TRUE(match(spawn, now.AddSeconds(-600), ResourceType::None, 0.99));
    EXPECT_TRUE(match(spawn, never, ResourceType::None, 0.99));
    // A replacement drops only with the types it replaces; an enemy only of its classes.
    EXPECT_TRUE(match(conditions[2], never, ResourceType::Wood, 0.4));
    // The draw of 0 rules out chance as the cause: Stone is not among the replaced types.
    EXPECT_FALSE(match(conditions[2], never, ResourceType::Stone, 0));
    // The possibility of 1 authored for Archer lets even a draw of 0.9 pass.
    EXPECT_TRUE(match(conditions[3], never, ResourceType::None, 0.9));
    EXPECT_FALSE(match(conditions[3], never, ResourceType::None, 0, AIEnemyClass::Tank));

    // Two spawn-point conditions list the resource twice under that source.
    EXPECT_EQ(event.EventResourcesBySource().at(GameEventResourceSource::SpawnPoint).size(), 2u);
    // A source that no condition names has no entry at all, rather than an empty list, so calling
    // at() for it would throw.
    EXPECT_EQ(event.EventResourcesBySource().count(GameEventResourceSource::Hunt), 0u);
}

TEST(GameEventSettingsTest, CountRangesAreOrderedAndNeverNegative) {
    struct Case {
        const char* count;
        Engine::Vector2Int range;
    };

    // Swapped bounds are put in order, 4 and 2 becoming 2 to 4, and a negative bound is raised to
    // 0, so -3 to 1 becomes 0 to 1.
    for (const Case& c : {Case{R"({"x": 2, "y": 4})", {2, 4}}, Case{R"({"x": 4, "y": 2})", {2, 4}},
                          Case{R"({"x": -3, "y": 1})", {0, 1}}}) {
        const auto condition =
            FromJson<GameEventResourceCondition>(std::string(R"({"_count": )") + c.count + "}");
        EXPECT_EQ(condition.CountRange(), c.range) << c.count;
        ScriptedRandom random({}, {c.range.y});
        EXPECT_EQ(condition.Count(random), c.range.y);
        // The upper bound handed to the random source is exclusive, hence the added 1: a range of
        // 2 to 4 asks for {2, 5}, and without it 4 could never be drawn.
        EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{c.range.x, c.range.y + 1}}));
    }
}

TEST(GameEventSettingsTest, ProductsTiersUpgradesAndMissionRewards) {
    const auto event = FromJson<GameEventSettings>(R"({
        "_eventProducts": [{"_id": "p", "_dropChestChance": [{"_value": true, "_weight": 3}]},
                           {"_id": "c", "_chestId": "chest",
                            "_dropChestChance": [{"_value": true, "_weight": 3}, {"_value": false, "_weight": 1}]}],
        "_passSettings": {"_productsSets": [{"_products": [{"_colorScheme": "Green"}, {"_colorScheme": "Blue"}]}]},
        "_premiumSettings": {"_tiers": [{"_premiumIapID": "t0"}, {"_premiumIapID": "t1"}, {"_premiumIapID": "t2"}],
                             "_premiumUpgrades": [{"_fullPriceIapId": "u1"}, {"_fullPriceIapId": "u2"}]},
        "_missionsSettings": {
            "_missionDefaultReward": {"_baseReward": {"_id": "base"}},
            "_missionRewardsOverride": [{"_missionType": "UpgradeAxe",
                "_premiumReward": {"_id": "premium"}, "_superPremiumReward": {"_id": "super"}}]}})");

    // Without a false outcome the main reward share is 0; with one, its share of the weights.
    EXPECT_EQ(event.EventProducts()[0].GetMainRewardPercentage(), 0);
    EXPECT_FALSE(event.EventProducts()[0].IsChestBehavior());
    // The false outcome weighs 1 out of 3 + 1, which gives 0.25.
    EXPECT_FLOAT_EQ(event.EventProducts()[1].GetMainRewardPercentage(), 0.25f);
    EXPECT_TRUE(event.EventProducts()[1].IsChestBehavior());

    const GameEventPassProductsSet& set = event.PassSettings()->_productsSets[0];
    // Indexes outside the set are clamped to its ends: -1 gives the first product and 99 the last.
    EXPECT_EQ(set.GetProduct(-1)->ColorScheme(), GameEventPassProductColorScheme::Green);
    EXPECT_EQ(set.GetProduct(99)->ColorScheme(), GameEventPassProductColorScheme::Blue);
    EXPECT_TRUE(set.GetProduct(0)->ChestId().empty());

    const GameEventPremiumSettings& premium = *event.PremiumSettings();
    // Unlike the product sets, tiers are not clamped: an index outside the list falls back to the
    // first tier, so 5 gives t0 and not t2.
    for (const auto& [tier, id] : {std::pair{5, "t0"}, {1, "t1"}, {-4, "t0"}}) {
        EXPECT_EQ(premium.PremiumIapID(tier), id) << tier;
    }
    EXPECT_EQ(premium.MegaPremiumIapID(1), "");

    // The capture has to exist before the calls below, since their messages are checked
    // afterwards.
    Runtime::ConsoleCapture console;
    // Levels count from 1, so with two upgrades both 0 and 3 are out of range; each returns null
    // and writes its own message.
    EXPECT_EQ(premium.GetForLevel(0), nullptr);
    EXPECT_EQ(premium.GetForLevel(3), nullptr);
    // ElementsAre also fixes the order and allows no further message.
    EXPECT_THAT(console.Messages(),
                ::testing::ElementsAre("Level should be greater than 0",
                                       "Level is greater than premium upgrades count"));
    EXPECT_EQ(premium.GetForLevel(1)->_fullPriceIapId, "u1");

    const GameEventMissionsSettings& missions = *event.MissionsSettings();
    using Type = DailyMission::MissionType;
    // With the first and third flags both set, the super premium reward wins over the premium one.
    EXPECT_EQ(missions.GetMissionReward(Type::UpgradeAxe, true, false, true).Id(), "super");
    EXPECT_EQ(missions.GetMissionReward(Type::UpgradeAxe, true, false, false).Id(), "premium");
    // DigHole has no override, and the default reward authors only a base part. Asking for a
    // premium reward then yields an empty id instead of falling back to the base reward.
    EXPECT_EQ(missions.GetMissionReward(Type::DigHole, true, true, true).Id(), "");
    EXPECT_EQ(missions.GetMissionReward(Type::DigHole, false, false, false).Id(), "base");
}

}  // namespace
}  // namespace Game
