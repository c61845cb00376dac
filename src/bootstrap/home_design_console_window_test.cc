/*
 * Checks the home design window by pressing its buttons by caption and reading the outcome back
 * from the save's HomeArea. One table test covers the level arithmetic alone. Two fixture tests
 * then drive the same buttons without and with a house object in the scene, because the upper
 * limit of the upgrades differs between the two. The fixture installs the settings first and
 * builds the window after.
 */
#include "bootstrap/home_design_console_window.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cosmetics/home/home_level_controller.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_test_support.h"
#include "devconsole/custom_console_window.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

namespace Console = Halden::DevConsole;
using ::testing::ElementsAre;

// Two home parts and a home table of three levels.
constexpr const char* kHome = R"({"_homeSettings": {
    "_homePartContentDescriptors": [{"_id": "sofa"}, {"_id": "lamp"}],
    "_homeUpgradeVisualContainers": [{}, {}, {}]}})";

TEST(NextHomeLevelTest, GoesOneUpToTheTablesLastLevelAndSaturates) {
    // The row {7, 2, 7} keeps a level already past the last one instead of pulling it down to 2.
    // INT_MAX stays put even with no table, since adding one to it would overflow a signed int.
    const struct {
        int level;
        int last;
        int next;
    } cases[] = {{0, 2, 1}, {1, 2, 2}, {2, 2, 2}, {7, 2, 7}, {0, -1, 1}, {INT_MAX, -1, INT_MAX}};

    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.level) + " of " + std::to_string(each.last));
        EXPECT_EQ(NextHomeLevel(each.level, each.last), each.next);
    }
}

class HomeDesignConsoleWindowTest : public Testing::MissionsTest {
protected:
    HomeDesignConsoleWindowTest() {
        Testing::InstallSettings(kHome);
        window = MakeHomeDesignWindow();
    }

    void Press(const std::string& text) { Console::Testing::Button(*window, text).Press(); }

    HomeArea& Home() const { return *CurrentSaveArea<HomeArea>(); }

    std::shared_ptr<Console::ConsoleWindow> window;
};

// "Unlock" buys the chosen part, "Unlock All" the rest; the house goes up to the table's last
// level and back to 0.
TEST_F(HomeDesignConsoleWindowTest, PartsAreBoughtAndTheHouseStopsAtTheTablesLastLevel) {
    auto& parts = Console::Testing::Control<Console::StringDropdown>(*window);
    EXPECT_EQ(parts.Value(), "sofa");
    Press("Unlock");
    EXPECT_THAT(Home().GetPurchasedHomeProducts(), ElementsAre("sofa"));
    // "sofa" is already bought here, so only "lamp" may be added. ElementsAre checks count and
    // order, so a second "sofa" would fail.
    Press("Unlock All");
    EXPECT_THAT(Home().GetPurchasedHomeProducts(), ElementsAre("sofa", "lamp"));

    std::vector<int> levels;
    // Three containers give levels 0 to 2, so the third press has nowhere to go: 1, 2, 2, then 0
    // from the reset.
    for (int i = 0; i < 3; ++i) {
        Press("Upgrade House");
        levels.push_back(Home().HomeLevel());
    }
    Press("Reset House Upgrade");
    levels.push_back(Home().HomeLevel());
    EXPECT_THAT(levels, ElementsAre(1, 2, 2, 0));
}

// With the house in the scene the buttons go through it: its two parts end the upgrades at
// level 1 and the reset shows the first part again.
TEST_F(HomeDesignConsoleWindowTest, TheHouseInTheSceneTakesTheUpgradesAndTheReset) {
    auto house = Engine::SceneObject::Create("House");
    // Two parts give levels 0 and 1, one fewer than the table allows. A second press that stays at
    // 1 therefore shows that the scene's house sets the limit, not the table.
    std::vector<Engine::Ref<Engine::SceneObject>> parts{
        Engine::SceneObject::Create("Small", house->Transform()),
        Engine::SceneObject::Create("Big", house->Transform())};
    house->AddComponent<HomeLevelController>()->SetParts(parts, CustomVfxType::None);

    std::vector<int> levels;
    for (int i = 0; i < 2; ++i) {
        Press("Upgrade House");
        levels.push_back(Home().HomeLevel());
    }
    EXPECT_TRUE(parts[1]->ActiveSelf());
    Press("Reset House Upgrade");
    levels.push_back(Home().HomeLevel());
    EXPECT_THAT(levels, ElementsAre(1, 1, 0));
    EXPECT_TRUE(parts[0]->ActiveSelf());
    EXPECT_FALSE(parts[1]->ActiveSelf());
}

}  // namespace
}  // namespace Game
