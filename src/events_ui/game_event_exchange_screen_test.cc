/*
 * Drives the exchange pop-up from its shipped scene file through real button events and
 * hand-stepped frames, then checks the wood and eggs held, the picker's value and whether the
 * screen is still there. The fixture registers the components and the scene, Open shows the screen
 * with a wood-for-eggs rule, and Part finds controls by their name under "Content". Nothing
 * animates unless a test steps frames, so each test decides whether it acts during the opening or
 * after it.
 */
#include "events_ui/game_event_exchange_screen.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

// Sets up what the scene needs to load: texts, tweens, component types, a screen manager and the
// scene itself. The description is a parameter so that a derived fixture can supply a different
// translation.
class GameEventExchangeScreenTest : public Testing::BuildingsTest {
protected:
    explicit GameEventExchangeScreenTest(const std::string& description = "Swap your {0} for {1}") {
        Start("{}");
        StartEnglishTexts({{"ev_exchange_description_key", description}});
        Engine::Tweens::Install();
        // The types have to be registered before the scene is instantiated, because the scene
        // file's components are created from them.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The callback reads the JSON when the scene is loaded, so each opening gets a fresh set
        // of objects.
        Engine::SceneManager::AddSceneToApplication(
            "GameEventExchangeScreen", [](Engine::Scene scene) {
                const auto roots =
                    Engine::SceneFile::Read(
                        (SourceTree::Assets() / "scenes" / "GameEventExchangeScreen.json").string())
                        ->Instantiate(scene, nullptr);
                // Replaces the screen's parts with the test support's quiet ones before the screen
                // is shown.
                roots.front()->GetComponent<GameEventExchangeScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
    }

    // The rate is eggs per wood: at the default 0.5 one egg costs two wood. The close callback
    // counts into closed, which lets a test prove that the screen closed exactly once.
    Engine::Ref<GameEventExchangeScreen> Open(int exchangeValue, float rate = 0.5f) {
        GameEventExchangeScreen::Show(
            {.ExchangeValue = exchangeValue, .ExchangeSettings = {EasterEgg, Wood, rate}},
            [this](const auto&) { ++closed; });
        // A single frame of one millisecond loads the screen but leaves its opening animation
        // still running.
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<GameEventExchangeScreen>();
    }

    // The name must exist under "Content"; the result of Find is dereferenced without a check, so
    // a renamed object in the scene crashes the test instead of failing an expectation.
    template <class T>
    static Engine::Ref<T> Part(GameEventExchangeScreen& screen, const std::string& name) {
        return screen.SceneObject()
            ->Transform()
            .Find("Content/" + name)
            ->SceneObject()
            ->GetComponent<T>();
    }

    static Sunmeadow::UI::ResourceButtonModuleLegacy& Price(GameEventExchangeScreen& screen) {
        return *Part<Sunmeadow::UI::ResourceButtonModuleLegacy>(screen, "EventExchangeButton");
    }

    int closed = 0;
};

// The screen opens on what the wood buys, names both resources, and the paid exchange adds the
// chosen eggs and closes once, however often the price button is pressed.
TEST_F(GameEventExchangeScreenTest, TheExchangeAddsTheChosenEggsAndClosesOnce) {
    Give(Wood, 7);
    const auto screen = Open(6);
    ASSERT_TRUE(screen);
    // Seven wood at 0.5 is worth 3.5 eggs and the picker starts on 4, below the limit of 6. Four
    // eggs cost 4 / 0.5 = 8 wood, one more than is held, which sets up the refused purchase below.
    EXPECT_EQ(screen->Picker().Value(), 4);
    EXPECT_EQ(Price(*screen).Amount(), 8);
    EXPECT_EQ(Part<Engine::UI::UIText>(*screen, "ToValue")->Text(), "4");
    EXPECT_EQ(Part<Engine::UI::UIText>(*screen, "Description")->Text(),
              "Swap your Wood for EasterEgg");

    // Four eggs cost more wood than held: the store is asked for and the screen stays.
    StepFrames(10, 0.05f);
    Price(*screen).Press();
    StepFrames(10, 0.05f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<GameEventExchangeScreen>());
    EXPECT_EQ(Held(Wood), 7);
    EXPECT_EQ(Held(EasterEgg), 0);

    // Two steps down take the value from 4 to 2, so the price falls to 2 / 0.5 = 4 wood, which the
    // seven held can cover.
    screen->Picker().DecreaseValue();
    screen->Picker().DecreaseValue();
    ASSERT_EQ(Price(*screen).Amount(), 4);
    Price(*screen).Press();
    // The second press comes before any frame has run, while the screen is still closing. It must
    // neither take wood nor add eggs: 7 - 4 leaves 3 wood, and the eggs stay at 2.
    Price(*screen).Press();
    StepFrames(20, 0.05f);
    EXPECT_EQ(Held(Wood), 3);
    EXPECT_EQ(Held(EasterEgg), 2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventExchangeScreen>());
}

// A held increase runs from 1 to the offer of 99 and ends on it; clicks at the bounds keep them.
TEST_F(GameEventExchangeScreenTest, AHeldIncreaseEndsOnTheOffer) {
    const auto screen = Open(99);
    ASSERT_TRUE(screen);
    // No wood was given, yet the picker starts on its minimum of 1, not on 0.
    ASSERT_EQ(screen->Picker().Value(), 1);
    Part<Loomwork::UI::LoomButton>(*screen, "EventExchangeDecrease")->OnClick.Raise();
    EXPECT_EQ(screen->Picker().Value(), 1);
    // Only the press is raised, never a release, so the hold has to stop by itself on reaching the
    // limit. The 40 frames give it 0.8 seconds to climb from 1 to 99.
    Part<Loomwork::UI::LoomButton>(*screen, "EventExchangeIncrease")->PressedDown.Raise({});
    StepFrames(40, 0.02f);
    EXPECT_EQ(screen->Picker().Value(), 99);
    EXPECT_FALSE(screen->Picker().IsHolding());
    EXPECT_FLOAT_EQ(Part<Engine::UI::Slider>(*screen, "EventExchangeSlider")->Value(), 1);
    Part<Loomwork::UI::LoomButton>(*screen, "EventExchangeIncrease")->OnClick.Raise();
    EXPECT_EQ(screen->Picker().Value(), 99);
    // At two wood per egg, 99 eggs cost 198, so the price has followed the value to the end.
    EXPECT_EQ(Price(*screen).Amount(), 198);
}

// A translation that is no pattern of the two resources shows as it is written.
class GameEventExchangeScreenMalformedTextTest : public GameEventExchangeScreenTest {
protected:
    // The text has only two resources to fill in, numbered 0 and 1, so {2} refers to nothing.
    GameEventExchangeScreenMalformedTextTest()
        : GameEventExchangeScreenTest("Swap your {0} for {2}") {}
};

TEST_F(GameEventExchangeScreenMalformedTextTest, TheDescriptionShowsAsWritten) {
    const auto screen = Open(3);
    ASSERT_TRUE(screen);
    // Even the valid {0} stays unfilled: the pattern is rejected as a whole, not filled in part.
    EXPECT_EQ(Part<Engine::UI::UIText>(*screen, "Description")->Text(), "Swap your {0} for {2}");
}

// The back button does nothing while the panel opens, and closes without an exchange after.
TEST_F(GameEventExchangeScreenTest, BackWaitsForTheOpening) {
    Give(Wood, 50);
    const auto screen = Open(5);
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    // Only one millisecond of the opening has passed, so this press must be swallowed; the screen
    // is still there a second later.
    screen->OnBackButtonPressed(early);
    StepFrames(20, 0.05f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<GameEventExchangeScreen>());
    EXPECT_TRUE(screen->IsPanelInteractable());
    Loomwork::BackButtonPressedEventArgs late;
    screen->OnBackButtonPressed(late);
    StepFrames(20, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventExchangeScreen>());
    // The close callback runs for a cancelled exchange as well, and the balances below show that
    // nothing was traded.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Held(Wood), 50);
    EXPECT_EQ(Held(EasterEgg), 0);
}

}  // namespace
}  // namespace Game
