/*
 * Opens the upgrade screen on a small set of port settings and checks its cards, purchases,
 * closing and guidance. The fixture registers the components and the scene before a test opens the
 * screen, since the scene needs them to load. Tests then press the cards' buttons or raise their
 * hint events, step frames past the animation times and look at card states, Money and the trace,
 * where each close result leaves one "closed".
 */
#include "island_screens/trade_port_upgrade_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/trade_port_views.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "island_screens/tab_panel.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;

// Three ships at 100, 200 and 300 Money, capacity levels at 0, 50 and 100 Money.
const std::string kPortSettings = R"({
    "_tradePortSettings": {
        "_shipSettings": [
            {"_id": "Ship_A", "_price": {"_type": "Money", "_count": 100}},
            {"_id": "Ship_B", "_price": {"_type": "Money", "_count": 200}},
            {"_id": "Ship_C", "_price": {"_type": "Money", "_count": 300}}],
        "_shipUpgradeSettings": {"_capacityLevels": [
            {"_value": 10, "_price": {"_type": "Money", "_count": 0}},
            {"_value": 20, "_price": {"_type": "Money", "_count": 50}},
            {"_value": 30, "_price": {"_type": "Money", "_count": 100}}]}}})";

class TradePortUpgradeScreenTest : public Testing::BuildingScreensTest {
protected:
    TradePortUpgradeScreenTest() {
        StartScreens(kPortSettings);
        RegisterIslandScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Testing::AddShippedScreenScene<TradePortUpgradeScreen>("TradePortUpgradeScreen");
    }

    Engine::Ref<TradePortUpgradeScreen> Open() {
        TradePortUpgradeScreen::Show([this](const auto&) { trace->push_back("closed"); });
        // Half a second outlasts the opening: 0.2 s for the panel, and the caption done at 0.4 s.
        StepFrames(5, 0.1f);
        return UIScreenLayout::FindScreen<TradePortUpgradeScreen>();
    }

    // The path is relative to the card and is followed without checks, so it must name an object
    // that carries the button module.
    static Sunmeadow::UI::ResourceButtonModuleLegacy& Button(const TradePortShipView& card,
                                                             const char* path) {
        return *card.Transform()
                    .Find(path)
                    ->SceneObject()
                    ->GetComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    }

    // Reads the states in card order, so one ElementsAre checks the whole row.
    static std::vector<TradePortShipView::State> States(const TradePortUpgradeScreen& screen) {
        std::vector<TradePortShipView::State> states;
        for (const auto& card : screen.Cards()) {
            states.push_back(card->CurrentState());
        }
        return states;
    }
};

using ShipState = TradePortShipView::State;

TEST_F(TradePortUpgradeScreenTest, OneCardPerShipTheSceneCardFirstAndTheShipsTabShown) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Cards().size(), 3u);
    std::vector<std::string> ids;
    for (const auto& card : screen->Cards()) {
        ids.push_back(card->ShipId());
    }
    EXPECT_THAT(ids, ElementsAre("Ship_A", "Ship_B", "Ship_C"));
    EXPECT_EQ(screen->Cards()[0]->SceneObject()->Name(), "ShipCard");
    // With no ship owned, just the next one in order can be bought; the later ones stay locked
    // whatever their price.
    EXPECT_THAT(States(*screen), ElementsAre(ShipState::Buy, ShipState::Locked, ShipState::Locked));
    // The copies sit beside the scene's card, and the panel opens on its first tab.
    EXPECT_EQ(screen->Cards()[2]->Transform().Parent(), screen->Cards()[0]->Transform().Parent());
    const auto tabs = Engine::FindObjectsByType<TabPanel>();
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0]->SelectedIndex(), 0);
    // The "Ships" tab is the one at index 0, so TabPanel's start hides "Port".
    EXPECT_FALSE(screen->Transform().Find("Panel/Tabs/Port")->SceneObject()->ActiveSelf());
    EXPECT_TRUE(screen->Transform().Find("Panel/Tabs/Ships")->SceneObject()->ActiveSelf());
}

TEST_F(TradePortUpgradeScreenTest, ACapacityLevelRedrawsTheOthersAndAShipClosesTheScreen) {
    // Level index 1 stands for one ship owned: the first card offers capacity and the second is
    // for sale.
    SaveArea<TradePortArea>(save)->PortProduction().SetLevelIndex(1);
    // Chosen so that 50 for capacity leaves exactly the 200 that the second ship costs; less would
    // stop the purchase below.
    Give(ResourceType::Money, 250);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_THAT(States(*screen),
                ElementsAre(ShipState::Upgrade, ShipState::Buy, ShipState::Locked));

    // 50 for capacity leaves 200, still enough for the second ship; the screen stays.
    Button(*screen->Cards()[0], "UpgradeLayout/UpgradeButton").Press();
    EXPECT_EQ(Held(ResourceType::Money), 200);
    StepFrames(5, 0.1f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<TradePortUpgradeScreen>());

    // The level index moves from 1 to 2 with the purchase at once, while the screen is still
    // running its closing animation.
    Button(*screen->Cards()[1], "BuyLayout/BuyButton").Press();
    EXPECT_EQ(SaveArea<TradePortArea>(save)->PortProduction().LevelIndex(), 2);
    // A close while closing is ignored: the screen closes once.
    screen->Close();
    // One second is well past the 0.3 s of closing.
    StepFrames(10, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<TradePortUpgradeScreen>());
    // Counts the close results, which would show a second close even though the screen is already
    // gone.
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "closed"), 1);
}

TEST_F(TradePortUpgradeScreenTest, TheGuidanceHidesTheScreenAndItsEndShowsItAgain) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    const auto panel =
        screen->Transform().Find("Panel")->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    // Short of Money: the ship card asks the guidance, which shows the place and hides us.
    screen->Cards()[0]->HintStarted.Raise(true);
    // Hiding takes 0.3 s. After it the panel is fully transparent, but the screen must still be
    // found, as it was not closed.
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
    EXPECT_TRUE(UIScreenLayout::FindScreen<TradePortUpgradeScreen>());
    screen->Cards()[0]->HintCompleted.Raise(true);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);

    // Once closing, a late end of the guidance leaves the screen closing.
    screen->Close();
    // Close has already dropped the hint subscriptions and marked the screen as closing, so this
    // must not start PopIn and bring the panel back.
    screen->Cards()[0]->HintCompleted.Raise(true);
    StepFrames(10, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<TradePortUpgradeScreen>());
}

}  // namespace
}  // namespace Game
