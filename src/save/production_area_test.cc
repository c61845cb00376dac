#include "save/production_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ProductionAreaTest : public ::testing::Test {
protected:
    ProductionAreaTest() {
        GameSaveServices::SetCurrent(_services);
        _save.AnimalCountUpdated.Add([this](const std::string& farm, int count) {
            _services->Record("AnimalCountUpdated " + farm + " " + std::to_string(count));
        });
        _save.SpecialResourceMineStateChanged.Add([this](const std::string& mine, bool active) {
            _services->Record("SpecialResourceMineStateChanged " + mine
                              + (active ? " on" : " off"));
        });
        _save.PrincessEscaped.Add([this] { _services->Record("PrincessEscaped"); });
        _save.OnKrackenWasDefeated.Add([this] { _services->Record("OnKrackenWasDefeated"); });
        _save.PortalStoneWasFound.Add([this](ResourceType stone) {
            _services->Record("PortalStoneWasFound " + Runtime::EnumName(stone));
        });
    }

    ~ProductionAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(ProductionAreaTest, FarmsAndSpecialMinesAnnounceOnlyChanges) {
    EXPECT_EQ(_save.GetAnimalCount("Farm_cows"), 0);  // the query keeps a record
    _save.SetAnimalCount("Farm_cows", 0);
    _save.SetAnimalCount("Farm_cows", 3);
    _save.SetSpecialResourceMineActive("RubyMine", true);
    _save.SetSpecialResourceMineActive("RubyMine", true);
    _save.SetSpecialResourceMineActive("RubyMine", false);
    EXPECT_THAT(_services->calls,
                ElementsAre("LogGameEvent 7 Farm_cows ", "AnimalCountUpdated Farm_cows 3",
                            "SpecialResourceMineStateChanged RubyMine on",
                            "SpecialResourceMineStateChanged RubyMine off"));
    EXPECT_EQ(_save.GetFarmData("Farm_cows").Count(), 3);
}

TEST_F(ProductionAreaTest, StoryFlagsReportWhatWasFoundAndFreed) {
    _save.SetPrincessWasEscaped(true);
    _save.SetPrincessWasEscaped(false);  // announced, not reported
    _save.SetKrackenWasDefeated(true);
    _save.SetKrackenWasDefeated(true);
    _save.SetKrackenWasDefeated(false);
    _save.SetRedPortalStoneWasFound(true);
    _save.SetRedPortalStoneWasFound(true);
    _save.SetBluePortalStoneWasFound(false);
    EXPECT_THAT(_services->calls,
                ElementsAre("PrincessWasSaved", "PrincessEscaped", "PrincessEscaped",
                            "OnKrackenWasDefeated", "OnKrackenWasDefeated",
                            "PortalStoneWasFount PortalStoneRed",
                            "PortalStoneWasFound PortalStoneRed"));

    _save.UnlockFisherLevel(0);
    EXPECT_EQ(_save.FisherLevel(), 1);
    _save.UnlockFisherLevel(3);
    EXPECT_EQ(_save.FisherLevel(), 3);
}

TEST_F(ProductionAreaTest, CaveObjectsAndMineTimers) {
    _save.CollectCaveObject("Cave_1", "chest");
    _save.CollectCaveObject("Cave_1", "chest");
    EXPECT_TRUE(_save.WasCaveObjectCollected("Cave_1", "chest"));
    _save.ClearCollectCaveObjects("Cave_1");
    EXPECT_FALSE(_save.WasCaveObjectCollected("Cave_1", "chest"));

    ResourceMineContainer& mine = _save.GetResourceMineContainer("Level_mine_1");
    EXPECT_EQ(mine.LastIterationTime(), Runtime::DateTime::MaxValue());
    EXPECT_EQ(mine.Timer(), 0);
    _save.TryClearMineContainer("Level_mine_1");
    _save.TryClearMineContainer("Level_mine_1");
}

TEST_F(ProductionAreaTest, LevelTracksCallTheirTypesCallbacks) {
    ResourceLevelContainer& speed = _save.SpecialMineSpeed();
    std::vector<std::string> calls;
    Runtime::EventSubscription ruby = speed.SubscribeLevelChanged(
        ResourceType::Ruby, [&](int level) { calls.push_back("ruby " + std::to_string(level)); });
    speed.ResourcePackLevelChanged.Add(
        [&](ResourceType type) { calls.push_back("pack " + Runtime::EnumName(type)); });
    speed.SetLevelIndex(ResourceType::Ruby, 2);
    speed.IncreaseLevelIndex(ResourceType::Ruby);
    speed.IncreaseLevelIndex(ResourceType::Emerald);
    speed.UnsubscribeLevelChanged(ResourceType::Ruby, ruby);
    speed.SetLevelIndex(ResourceType::Ruby, 0);
    EXPECT_THAT(calls, ElementsAre("ruby 0", "ruby 2", "ruby 3", "pack Ruby", "pack Emerald"));
    EXPECT_EQ(speed.GetLevelIndex(ResourceType::Emerald), 1);
}

TEST_F(ProductionAreaTest, TheAreaRoundTrips) {
    Testing::ExpectRoundTrip(R"({
        "_farms": {"Farm_cows": {"_count": 4}},
        "_resourceMineContainers": {"Level_mine_1": {"t": {"$date": {"$numberLong":
                                    "1767225600000"}}, "i": 60.0, "m": 1.5}},
        "_activeSpecialResourceMines": ["RubyMine"],
        "_specialMineProduction": {"_levels": {"Ruby": 2}}, "_specialMineSpeed": {"_levels": {}},
        "_specialMineCapacity": {"_levels": {"Emerald": 1}},
        "_completedSpecialMineSettingsMigration": ["m1"],
        "_colectedEnemyResourceEmitters": {"Cave_1": ["chest", "chest"]},
        "_princessWasEscaped": true, "_princessCaveCompleted": true,
        "_princessEscapedStoryWasShown": false, "_krackenWasDefeated": true, "_fisherLevel": 3,
        "_bluePortalStoneWasFound": false, "_greenPortalStoneWasFound": true,
        "_redPortalStoneWasFound": false
    })");
    Testing::ExpectEntries(Testing::DocumentOf(GameSaveData()), nlohmann::ordered_json::parse(R"({
        "_farms": {}, "_specialMineSpeed": {"_levels": {}}, "_fisherLevel": {"$numberInt": "1"}
    })"));
}

}  // namespace
}  // namespace Game
