#include "settings/mine_mini_game_settings.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

// Makes itself the current event source for as long as it lives. An unset id means that no event
// is active, and a test may assign or reset it between two calls.
class ScriptedEvent final : public IActiveGameEvent {
public:
    ScriptedEvent() { SetCurrent(this); }

    ~ScriptedEvent() override { SetCurrent(nullptr); }

    // SetCurrent receives this object's address, and the destructor clears it, so a copy going out
    // of scope would unregister the one still in use.
    ScriptedEvent(const ScriptedEvent&) = delete;
    ScriptedEvent& operator=(const ScriptedEvent&) = delete;

    std::optional<std::string> ActiveEventId() const override { return id; }

    std::optional<std::string> id;
};

// Bases are built before members and destroyed after them, so ScopedProcessReset is in place
// before the settings exist and goes away after the fixture's hold on them ends.
class MineMiniGameSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    MineMiniGameSettingsTest() {
        // The callable owns its own shared_ptr copy instead of capturing the fixture, and hands
        // out the same object that is populated below.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [settings = settings] { return settings; });
        // The value 9 sets the bits 8 and 1. Five distance rewards with a loop of 2 make 40 and 50
        // the repeating pair.
        Runtime::PopulateFromJsonText(R"({"_mineMiniGameSettings": {
            "_vipBonusTypes": 9,
            "_cellHealthValues": [{"_type": "Stone", "_count": 4}],
            "_eventResourceGroups": [
                {"_eventId": "xmas", "_cellResourceGroups": [{"_name": "gifts", "_resources": [{"_type": "Diamond"}]},
                                                             {"_name": "empty"}],
                 "_eventPlacementEntries": [{"_name": "gifts", "_minCount": 1, "_maxCount": 2}]},
                {"_eventId": "easter", "_cellResourceGroups": [{"_name": "eggs", "_resources": [{"_type": "Wood"}]}]}],
            "_mineMiniGameSettingsCollection": [{
                "_useGameEventPlacementData": true, "_useGameEventResourceGroups": true,
                "_cellResourceGroups": [
                    {"_name": "ores", "_important": true, "_resources": [{"_type": "Wood"}, {"_type": "Stone"}]},
                    {"_name": "rare", "_important": true, "_resources": [{"_type": "Diamond"}]},
                    {"_name": "tools", "_resources": [{"_type": "MineMiniGameToolDrill"}]}],
                "_fallbackResourceGroup": {"_name": "fallback", "_resources": [{"_type": "Money"}]},
                "_cellResourceGroupPlacementSettings": {"_maxNumberPerRow": 3,
                    "_groups": [{"_name": "ores", "_minCount": 2, "_maxCount": 4}]},
                "_specialContentChests": [{"_type": "Chest", "_chestId": "a"}, {"_type": "Chest", "_chestId": "b", "_weight": 3},
                                          {"_type": "Chest", "_chestId": "c", "_weight": 0.5}, {"_type": "VipChest", "_chestId": "v"}],
                "_distanceRewards": [{"_distance": 10}, {"_distance": 20}, {"_distance": 30},
                                     {"_distance": 40}, {"_distance": 50}],
                "_distanceRewardLoop": 2}]}})",
                                      settings->AsRecord());
    }

    // Must stay declared before the reference below, whose initializer dereferences it.
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    // Bound before the constructor body runs, so the tests see the JSON values only because
    // populating fills this same section in place.
    const GameSettings::MineMiniGameSettings& mine = settings->GetMineMiniGameSettings();

    // The island's mine of the settings the constructor populated.
    const GameSettings::MineMiniGameSettingsData& Data() const {
        // The JSON gives the mine no id, so this lookup relies on the id a record has by default.
        return *mine.GetMiniGameSettings("mine_mini_game");
    }
};

TEST_F(MineMiniGameSettingsTest, DistanceRewardsLoopOverTheLastOnes) {
    // Indexes count from 0, so 4 is the last listed reward. Past the end the last two take turns:
    // index 5 gives 40, and index 8 lies 3 further, 3 % 2 = 1, which gives 50.
    for (const auto& [index, distance] :
         {std::pair{0, 10}, {4, 50}, {5, 40}, {6, 50}, {7, 40}, {8, 50}}) {
        EXPECT_EQ(Data().GetDistanceReward(index)->Distance(), distance) << index;
    }
    GameSettings other;
    Runtime::PopulateFromJsonText(R"({"_mineMiniGameSettings": {"_mineMiniGameSettingsCollection": [
        {"_mineMiniGameid": "one", "_distanceRewards": [{"_distance": 1}, {"_distance": 2}]},
        {"_mineMiniGameid": "bad", "_distanceRewards": [{"_distance": 1}], "_distanceRewardLoop": 0}]}})",
                                  other.AsRecord());
    const auto& loopOne = *other.GetMineMiniGameSettings().GetMiniGameSettings("one");
    // This mine sets no _distanceRewardLoop, yet an index far past its two rewards still finds the
    // last one.
    EXPECT_EQ(loopOne.GetDistanceReward(9)->Distance(), 2);
    // Starts here so that the one expected entry belongs to the failed lookup below.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(other.GetMineMiniGameSettings().GetMiniGameSettings("bad")->GetDistanceReward(3),
              nullptr);
    EXPECT_EQ(console.Entries().size(), 1u);
    std::vector<std::string> problems;
    other.GetMineMiniGameSettings().CollectDataProblems(problems);
    // Comparing the whole list also proves that mine "one" adds no problem.
    EXPECT_EQ(problems, std::vector<std::string>{"MineMiniGameSettings: mine \"bad\" has a "
                                                 "_distanceRewardLoop outside 1 to 1"});
}

TEST_F(MineMiniGameSettingsTest, VipBonusesChangeOnlyWhatTheirBitsName) {
    // With the VIP flag the limit doubles from 100 to 200 and the time halves from 3 to 1.5
    // minutes. These floats are exact in binary, so plain equality works.
    EXPECT_EQ(mine.GetPickaxeToolCountLimit(true), 200);
    EXPECT_EQ(mine.GetPickaxeToolMineTimeInMinutes(true), 1.5f);
    EXPECT_EQ(mine.GetPickaxeToolCountLimit(false), 100);
    EXPECT_EQ(mine.GetPickaxeToolMineTimeInMinutes(false), 3.0f);
    EXPECT_FALSE(mine.IsVipBonusEnabled(MinerVipBonusType::FreeChests));
    // Never populated, so the VIP flag alone must change nothing.
    const GameSettings plainSettings;
    const GameSettings::MineMiniGameSettings& plain = plainSettings.GetMineMiniGameSettings();
    EXPECT_EQ(plain.GetPickaxeToolCountLimit(true), 100);
    EXPECT_EQ(plain.GetPickaxeToolMineTimeInMinutes(true), 3.0f);
    EXPECT_EQ(mine.GetCellHealth(MineCellType::Stone), 4);
    // Rock has no entry in _cellHealthValues, which reads as 0.
    EXPECT_EQ(mine.GetCellHealth(MineCellType::Rock), 0);
    EXPECT_EQ(GameSettings::SpecialContentChest::CreateFirstVipChest().ChestId(),
              "first_vip_chest");
}

TEST_F(MineMiniGameSettingsTest, ASeedAlwaysPicksTheSameChest) {
    // Which of the chests a, b and c comes out is left open; only the repetition for an equal seed
    // is tested.
    const std::string first =
        Data().GetRandomSpecialContentChest(MineSpecialContentType::Chest, 42)->ChestId();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Data().GetRandomSpecialContentChest(MineSpecialContentType::Chest, 42)->ChestId(),
                  first);
    }
    // Only one chest has this type, so the seed cannot matter.
    EXPECT_EQ(Data().GetRandomSpecialContentChest(MineSpecialContentType::VipChest, 7)->ChestId(),
              "v");
    Runtime::ConsoleCapture console;
    EXPECT_EQ(Data().GetRandomSpecialContentChest(MineSpecialContentType::AncientChest, 1),
              nullptr);
}

TEST_F(MineMiniGameSettingsTest, GroupsKeepKnownResourcesAndTakeTheActiveEventsWhole) {
    Testing::FakeKnownResources known;
    // With Wood alone known, "ores" loses its Stone and keeps one resource.
    known.known = {ResourceType::Wood};
    ScriptedEvent event;
    // Writes each group as name:resource count, with "!" for an important one, so that one
    // comparison covers order, size and importance.
    auto names = [](const std::vector<GameSettings::CellResourceGroup>& groups) {
        std::vector<std::string> result;
        for (const auto& group : groups) {
            result.push_back(group.Name() + ":" + std::to_string(group.Resources().size())
                             + (group.Important() ? "!" : ""));
        }
        return result;
    };
    // No event: the island's groups; "rare" is unknown and takes the fall-back's resources and
    // importance, the tools always count as known.
    EXPECT_EQ(names(Data().GetCellResourceGroupsWithKnownResources(false)),
              (std::vector<std::string>{"ores:1!", "rare:1", "tools:1"}));
    // Money is not in the known set either: the fall-back's resources are taken as they are.
    EXPECT_EQ(Data().GetCellResourceGroupsWithKnownResources(false)[1].Resources()[0].Type(),
              ResourceType::Money);
    // The event's groups come first and skip the filter, since "gifts" keeps its unknown Diamond.
    // The group named "empty" has no resources and is left out.
    event.id = "xmas";
    EXPECT_EQ(names(Data().GetCellResourceGroupsWithKnownResources(false)),
              (std::vector<std::string>{"gifts:1", "ores:1!", "rare:1", "tools:1"}));
    // Passing true also brings in "eggs", which belongs to an event that is not active.
    EXPECT_EQ(names(Data().GetCellResourceGroupsWithKnownResources(true)),
              (std::vector<std::string>{"gifts:1", "eggs:1", "ores:1!", "rare:1", "tools:1"}));

    const GameSettings::CellResourceGroupPlacementSettings placement =
        Data().CellResourceGroupPlacement();
    EXPECT_EQ(placement.MaxNumberPerRow(), 3);
    EXPECT_EQ(placement.MaxNumberPerColumn(), 100);
    // Stops the test here on a wrong size, before the second element is read.
    ASSERT_EQ(placement.Groups().size(), 2u);
    EXPECT_EQ(placement.Groups()[1].Name(), "gifts");
    // Back to "ores" alone: the event's entries are joined for each call and do not stay in the
    // settings.
    event.id.reset();
    EXPECT_EQ(Data().CellResourceGroupPlacement().Groups().size(), 1u);
}

TEST_F(MineMiniGameSettingsTest, AvailabilityFollowsTheUnlockMission) {
    // The fixture's JSON names no unlock mission, which leaves the mine open.
    EXPECT_TRUE(mine.IsMineMiniGameAvailable());
    Testing::FakeMissionProgress missions;
    GameSettings locked;
    Runtime::PopulateFromJsonText(
        R"({"_mineMiniGameSettings": {"_mineMiniGameUnlockMission": "OpenMine"}})",
        locked.AsRecord());
    EXPECT_FALSE(locked.GetMineMiniGameSettings().IsMineMiniGameAvailable());
    // The same settings object changes its answer without being populated again.
    missions.completed.insert("OpenMine");
    EXPECT_TRUE(locked.GetMineMiniGameSettings().IsMineMiniGameAvailable());
}

}  // namespace
}  // namespace Game
