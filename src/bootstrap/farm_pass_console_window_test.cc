/*
 * Drives the window through its controls against a real manager and season, then reads the outcome
 * from the controls and the missions. The fixture installs the settings and publishes its manager
 * as the shared instance that the window's callbacks look up, and withdraws it at the end. A test
 * that needs missions calls StartSeason before the opening, because the opening reads the season
 * and the active missions at that moment.
 */
#include "bootstrap/farm_pass_console_window.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_sliders.h"
#include "devconsole/console_test_support.h"
#include "missions/passes/pass_mission_holder.h"
#include "missions/passes/pass_missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/runtime/date_time.h"
#include "save/current_save_queries.h"
#include "save/pass_seasons.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/seeded_random.h"

namespace Game {
namespace {

namespace Console = Halden::DevConsole;
using ::testing::ElementsAre;

// A pass of two basic missions a day out of two dig-style ones.
constexpr const char* kPass = R"({"_dailyMissionsLibrary": {"_missionGroups": [
        {"_group": "Misc", "_missions": [
            {"_id": "holes", "_type": "DigHole"}, {"_id": "quests", "_type": "CompleteQuests"}]}]},
    "_farmPassSettings": {"_missionWeights": [
            {"_missionGroup": "Misc", "_baseWeight": 10, "_passWeight": 10}],
        "_farmPasses": [{"_passID": "farm", "_entries": [{}, {}, {}],
            "_totalBaseMissions": 2, "_totalPassMissions": 0,
            "_missions": [{"_id": "holes", "_target": 2}, {"_id": "quests", "_target": 3}]}]}})";

class FarmPassConsoleWindowTest : public Testing::MissionsTest {
protected:
    // The window member is already built when this body runs; that works because its constructor
    // reads neither the settings nor the manager, which its callbacks and its opening look up
    // later.
    FarmPassConsoleWindowTest() {
        RegisterCurrentSaveQueries();
        Testing::InstallSettings(kPass);
        PassMissionsManager::SetInstance(manager);
    }

    // The instance outlives a test, so it is cleared here to keep the next one from reaching this
    // fixture's manager.
    ~FarmPassConsoleWindowTest() override { PassMissionsManager::SetInstance(nullptr); }

    // The season starts at midnight and is updated to one hour later, so it is running when the
    // missions are synced from the pass "farm".
    void StartSeason() {
        season->Start(Runtime::DateTime(2027, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc));
        season->Update(Runtime::DateTime(2027, 1, 1, 1, 0, 0, Runtime::DateTimeKind::Utc));
        manager->SyncMissions(GameSettings::Get().FarmPasses().front(), season, true);
    }

    Console::StringDropdown& Missions() {
        return Console::Testing::Control<Console::StringDropdown>(window);
    }

    Console::IntSlider& Slider() { return Console::Testing::Control<Console::IntSlider>(window); }

    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& item : *Missions().Items()) {
            ids.push_back(item->Value());
        }
        return ids;
    }

    // Throws on an unknown id, since a reference cannot stand for a missing mission.
    const PassMissionHolder& Mission(const std::string& id) const {
        for (const auto& mission : manager->ActiveMissions()) {
            if (mission->Id() == id) {
                return *mission;
            }
        }
        throw std::runtime_error("no mission " + id);
    }

    void Press(const std::string& text) { Console::Testing::Button(window, text).Press(); }

    // Declared before the manager, which is given its address, so it is built first and destroyed
    // last. The fixed seed keeps the draw the same on each run.
    SeededRandom random{7};
    std::shared_ptr<PassMissionsManager> manager = std::make_shared<PassMissionsManager>(&random);
    std::shared_ptr<FarmPassSeason> season = std::make_shared<FarmPassSeason>();
    FarmPassConsoleWindow window;
};

// Without a season the window shows nothing of a pass and its steps change nothing.
TEST_F(FarmPassConsoleWindowTest, WithoutASeasonNothingShowsOrChanges) {
    window.OnConsoleOpening();
    // Index 3 is the fourth text added, counted from 0: the closing notice, "Pass missions",
    // "Debug info", then the date.
    EXPECT_EQ(Console::Testing::Control<Console::ConsoleText>(window, 3).Text(), "Start date: N/A");
    EXPECT_TRUE(Listed().empty());
    Press("Complete mission");
    Press("Add Progress");
    Press("Next day");
    EXPECT_TRUE(manager->ActiveMissions().empty());
}

// The opening lists the day's missions, the first chosen with the slider up to its target; the
// slider's amount moves it on, "Complete mission" completes it.
TEST_F(FarmPassConsoleWindowTest, TheDaysMissionsAreListedAndMovedOnOrCompleted) {
    StartSeason();
    window.OnConsoleOpening();
    EXPECT_EQ(Console::Testing::Control<Console::ConsoleText>(window, 3).Text(),
              "Start time: Friday, 01 January 2027");
    ASSERT_EQ(Listed().size(), 2u);
    const std::string first = Listed().front();
    EXPECT_EQ(Missions().Value(), first);
    EXPECT_EQ(Slider().Value(), 0);
    EXPECT_EQ(Slider().MaxValue(), Mission(first).Target());

    // An amount of 1 is below both targets, 2 and 3, so the mission stays incomplete whichever of
    // the two is listed first.
    Slider().SetValue(1);
    Press("Add Progress");
    EXPECT_EQ(Mission(first).Progress(), 1);
    EXPECT_FALSE(Mission(first).IsCompleted());
    Press("Complete mission");
    EXPECT_TRUE(Mission(first).IsCompleted());
    // The other mission stays open, which shows that the step acts on the selected id alone.
    EXPECT_FALSE(Mission(Listed().back()).IsCompleted());
}

}  // namespace
}  // namespace Game
