#include "bootstrap/raid_calculator.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootstrap/raid_calculator_console_window.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_test_support.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/resource_extensions.h"
#include "settings/seeded_random.h"

namespace Game {
namespace RaidCalculatorTests {

namespace Console = Halden::DevConsole;
using ::testing::ElementsAre;

// Ten hero levels 100 XP apart; the rewards of levels 4, 5 and 6 are 4 wood, 5 stone and 6 gold.
// The boss gives 300 XP, a soldier 10. The one arena's enemies are a boss and a soldier.
std::string Settings(const std::string& roomSets, const std::string& difficulty = "[1, 2, 3]") {
    return R"({"_playerCharacterSettings": {
        "_levelBoostSet": {"_levelSequence": [{"_xp": 100}, {"_xp": 100}, {"_xp": 100}, {"_xp": 100},
                                              {"_xp": 100}, {"_xp": 100}, {"_xp": 100}, {"_xp": 100}],
                           "_finalLevelSequence": {"_xp": 100}},
        "_levelUpRewards": [{"_level": 4, "_rewards": [{"_type": "Wood", "_amount": 4}]},
                            {"_level": 5, "_rewards": [{"_type": "Stone", "_amount": 5}]},
                            {"_level": 6, "_rewards": [{"_type": "Gold", "_amount": 6}]}]},
      "_enemySettings": {"_enemyClassKillXP": [{"_enemyClass": "Boss", "_value": 300},
                                               {"_enemyClass": "Soldier", "_value": 10}]},
      "_zoneSetting": {"_equipmentDropChance": 1},
      "_arenaSettings": {
        "_defaultArenaReward": {"_dustCount": {"Min": 3, "Max": 3}},
        "_arenaLevelList": [{"_sceneName": "Arena_Sand"}],
        "_ememySets": [{"_name": "Arena_Sand", "_enemyClasses": [{"Class": "Boss", "Type": "Anubis"},
                                                                 {"Class": "Soldier", "Type": "Mummy"}]}],
        "_chunkDifficulties": [{"_type": "Room4x4", "_difficulties": [1]}],
        "_arenaRoomSets": )"
           + roomSets + R"(, "_arenaRoomDifficulty": )" + difficulty + "}}";
}

constexpr const char* kWayOf3 = R"({"_way": ["Right", "Right", "Up"]})";
constexpr const char* kWayOf5 = R"({"_way": ["Right", "Up", "Up", "Left", "Up"]})";

// Writes down the rooms passed, one list per dungeon.
class RecordingCalculator final : public RaidCalculator {
public:
    void DoDungeonRoomIteration(RandomSource& random, int roomIndex) override {
        if (roomIndex == 1) {
            dungeons.emplace_back();
        }
        dungeons.back().push_back(roomIndex);
        RaidCalculator::DoDungeonRoomIteration(random, roomIndex);
    }

    std::vector<std::vector<int>> dungeons;
};

class RaidCalculatorTest : public Console::Testing::ConsoleTest {
protected:
    void Install(const std::string& settings) {
        Restart();
        Testing::InstallSettings(settings);
    }

    static int Count(const RaidCalculator& calculator, ResourceType type) {
        const auto found = calculator.Resources().find(type);
        return found == calculator.Resources().end() ? -1 : found->second;
    }
};

// Rooms 1 to n - 1 but 3 get a pass: 1 and 2 for a way of 3, 1, 2 and 4 for a way of 5.
TEST_F(RaidCalculatorTest, TheRoomsOfAWayButTheThirdArePassed) {
    for (const auto& [set, rooms] : {std::pair{kWayOf3, std::vector<int>{1, 2}},
                                     std::pair{kWayOf5, std::vector<int>{1, 2, 4}}}) {
        Install(Settings(std::string("[") + set + "]"));
        RecordingCalculator calculator;
        calculator.Recalculate(1, 0, 0);
        EXPECT_THAT(calculator.dungeons, ElementsAre(rooms));
    }
}

// Three dungeons from index 7 draw their room sets with the seeds 7, 8 and 9 and end at index 10;
// the same start draws the same again.
TEST_F(RaidCalculatorTest, EachDungeonDrawsItsRoomsByItsArenaLevelIndex) {
    Install(Settings(std::string("[") + kWayOf3 + ", " + kWayOf5 + "]"));
    std::vector<std::vector<int>> expected;
    for (const int seed : {7, 8, 9}) {
        SeededRandom random(static_cast<std::uint64_t>(seed));
        expected.push_back(random.Next(0, 2) == 0 ? std::vector<int>{1, 2}
                                                  : std::vector<int>{1, 2, 4});
    }
    RecordingCalculator first;
    first.SetArenaEnemyLevelIndex(7);
    first.Recalculate(3, 0, 0);
    EXPECT_EQ(first.dungeons, expected);
    EXPECT_EQ(first.ArenaEnemyLevelIndex(), 10);
    RecordingCalculator second;
    second.SetArenaEnemyLevelIndex(7);
    second.Recalculate(3, 0, 0);
    EXPECT_EQ(second.dungeons, first.dungeons);
    EXPECT_EQ(second.PlayerXP(), first.PlayerXP());
}

// A room of difficulty d kills d soldiers; the boss and the chest follow. From hero level 3 to 6
// the rewards of levels 4 and 5 are added, not those of 6; every rune type is added, with 0, and
// the dust becomes orb shards. No equipment can drop: every kill rolls, nothing drops.
TEST_F(RaidCalculatorTest, ADungeonKillsTheRoomsAndTheBossAndOpensTheChest) {
    Install(Settings(std::string("[") + kWayOf3 + "]", "[0, 1, 2]"));
    RaidCalculator calculator;
    const GameSettings& settings = GameSettings::Get();
    const int start = settings.GetXPForPlayerLevel(3);
    ASSERT_EQ(settings.GetPlayerLevelForXP(start + 330), 6);
    calculator.SetPlayerXP(start);
    calculator.Recalculate(1, 0, 0);
    EXPECT_EQ(calculator.PlayerXP(), start + 330);  // rooms 1 and 2: three soldiers, the boss
    EXPECT_EQ(calculator.InventoryDropTries(), 4);
    EXPECT_TRUE(calculator.Inventory().empty());
    EXPECT_EQ(Count(calculator, ResourceType::Wood), 4);
    EXPECT_EQ(Count(calculator, ResourceType::Stone), 5);
    EXPECT_EQ(Count(calculator, ResourceType::Gold), -1);
    for (const ResourceType rune : ResourceExtensions::RunesList) {
        EXPECT_EQ(Count(calculator, rune), 0);
    }
    EXPECT_EQ(Count(calculator, ResourceType::OrbsShards), 3);
}

// Without room sets or room difficulties the boss and the chest still count; a huge count of
// dungeons is cut to the bound with a warning, and the index and the XP stop at the 32-bit end.
TEST_F(RaidCalculatorTest, EmptyTablesAndHugeCountsAreSafe) {
    Install(Settings("[]", "[]"));
    RaidCalculator calculator;
    calculator.Recalculate(2, 0, 0);
    EXPECT_EQ(calculator.PlayerXP(), 600);
    EXPECT_EQ(calculator.ArenaEnemyLevelIndex(), 2);

    Install(Settings(std::string("[") + kWayOf5 + "]", "[]"));
    calculator.Clear();
    calculator.SetArenaEnemyLevelIndex(INT_MAX - 1);
    calculator.SetPlayerXP(INT_MAX - 500);
    calculator.Recalculate(INT_MAX, INT_MAX, 0);
    EXPECT_EQ(calculator.InventoryDropTries(), RaidCalculator::kMaxIterations);
    EXPECT_EQ(calculator.ArenaEnemyLevelIndex(), INT_MAX);
    EXPECT_EQ(calculator.PlayerXP(), INT_MAX);
    std::vector<std::string> messages;
    for (const auto& entry : _capture.Entries()) {
        messages.push_back(entry.message);
    }
    EXPECT_THAT(messages, ::testing::Contains(
                              ::testing::HasSubstr("2147483647 dungeons are more than 10000")));
}

// The window plays from the save's arena level index and hero XP and hands the outcome to the
// save; 0 dungeons write both back unchanged and grant nothing, and every press starts again.
TEST_F(RaidCalculatorTest, TheWindowHandsTheOutcomeToTheSave) {
    Install(Settings(std::string("[") + kWayOf3 + "]"));
    Testing::InstallFileSaveProvider();
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    SaveArea<CavesArea>(save)->SetArenaLevelIndex(7);
    RaidCalculatorConsoleWindow window;
    const auto press = [&] {
        Console::Testing::Button(window, "Recalculate").Press();
    };
    const auto shards = [&] {
        return SaveArea<ResourceStorageArea>(save)->GetResource(
            std::string(PlayerStorage::kPlayerStorageId), ResourceType::OrbsShards);
    };
    press();
    EXPECT_EQ(SaveArea<CavesArea>(save)->ArenaLevelIndex(), 7);
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->PlayerXP(), 0);
    EXPECT_EQ(shards(), 0);

    Console::Testing::TypeOver(Console::Testing::Control<Console::IntInputField>(window, 0), "2");
    press();
    EXPECT_EQ(SaveArea<CavesArea>(save)->ArenaLevelIndex(), 9);
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->PlayerXP(), window.Calculator().PlayerXP());
    EXPECT_EQ(shards(), 6);
    press();
    EXPECT_EQ(SaveArea<CavesArea>(save)->ArenaLevelIndex(), 11);
    EXPECT_EQ(shards(), 12);
}

}  // namespace RaidCalculatorTests
}  // namespace Game
