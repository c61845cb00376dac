/*
 * Tests the store's exchange screen by loading its real scene file and driving it the way a player
 * would. The fixture prepares texts, layers, component types and a screen manager, and registers a
 * loader that builds the scene when a test shows the screen. Tests then move the picker, press or
 * hold buttons, step frames, and check the picker's value, the price on the button and the
 * resources held. Some also subscribe to the exchange view event before opening, so that the first
 * reported view is caught. Time moves only through StepFrames, so each opening, hold and closing
 * needs its frames stepped by hand.
 */
#include "offers/themed_store_screens/facade_store_exchange_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_screen_colors.h"
#include "hud/resource_button_module.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "offers/themed_store_screens/shipped_store_look_test_support.h"
#include "offers/themed_store_screens/store_screen_colors_test_support.h"
#include "offers/themed_store_screens/themed_store_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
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

// The rate is how much is bought per unit paid: at 0.5, two Wood buy one Money, so an amount of 15
// costs 30.
GameEventResourceExchangeSettings MoneyFromWood(float rate) {
    return {Money, Wood, rate};
}

// The constructor does the setup every test shares, and Open, Part, Cost and Hold act on the live
// screen. Tests that open the screen more than once must close it first, since Open looks the
// screen up by type and could return the earlier one.
class FacadeStoreExchangeScreenTest : public Testing::BuildingsTest {
protected:
    // The save starts as an empty object, so a test that needs Wood gives it before opening; the
    // screen picks its starting amount from what is held.
    FacadeStoreExchangeScreenTest() {
        Start("{}");
        StartEnglishTexts({{"facade_store_exchange_description_key", "Get {1} for {0}"}});
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        RegisterThemedStoreScreensComponentTypes();
        Engine::ComponentTypes::Register<GameEventScreenColorElement>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The loader only runs when the screen is shown, by which time the component types above
        // are registered. The screen component must sit on the scene's first root, because its
        // parts are set through that object.
        Engine::SceneManager::AddSceneToApplication(
            "FacadeStoreExchangeScreen", [](Engine::Scene scene) {
                const auto roots = Engine::SceneFile::Read((SourceTree::Assets() / "scenes"
                                                            / "FacadeStoreExchangeScreen.json")
                                                               .string())
                                       ->Instantiate(scene, nullptr);
                roots.front()->GetComponent<FacadeStoreExchangeScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
    }

    Engine::Ref<FacadeStoreExchangeScreen>
    Open(int exchangeValue, GameEventResourceExchangeSettings rule, bool hideHeader = false,
         std::optional<GameEventScreenColorSchemeData> colorScheme = std::nullopt) {
        // The three button fields stay empty here, so the screen uses its own buttons; the test of
        // the store's buttons calls Show directly to fill them.
        FacadeStoreExchangeScreen::Show({.ExchangeValue = exchangeValue,
                                         .ExchangeSettings = rule,
                                         .ExchangeDecor = {},
                                         .ShouldDisableExchangeScreenHeader = hideHeader,
                                         .ExchangeButton = {},
                                         .ExchangeIncreaseButton = {},
                                         .ExchangeDicreaseButton = {},
                                         .ExchangeColorScheme = std::move(colorScheme),
                                         .ColorSchemeId = "village_fair"});
        // One very short frame lets the screen appear while its opening is still under way. Tests
        // that close it with the back button step about a second more first.
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<FacadeStoreExchangeScreen>();
    }

    // Looks a component up by its object's path under Content. The name must exist in the scene or
    // have been added by the screen, as the store's buttons are, because the result of Find is
    // used directly.
    template <class T>
    static Engine::Ref<T> Part(FacadeStoreExchangeScreen& screen, const std::string& name) {
        return screen.SceneObject()
            ->Transform()
            .Find("Content/" + name)
            ->SceneObject()
            ->GetComponent<T>();
    }

    // Reads the price from the screen's own exchange button, so it doesn't follow a button the
    // store puts in its place.
    static int Cost(FacadeStoreExchangeScreen& screen) {
        return Part<Sunmeadow::UI::ResourceButtonModuleLegacy>(screen, "ExchangeButton")->Amount();
    }

    // Holds a button down for `frames` frames.
    static void Hold(FacadeStoreExchangeScreen& screen, const std::string& button, int frames) {
        // Only the press is raised and no release follows, so the hold goes on through later
        // StepFrames calls until the picker ends it at a bound.
        Part<Loomwork::UI::LoomButton>(screen, button)->PressedDown.Raise({});
        StepFrames(frames, 0.02f);
    }
};

TEST_F(FacadeStoreExchangeScreenTest, OpensOnWhatTheWoodBuysAndExchangesItInFull) {
    Give(Wood, 30);
    const auto screen = Open(50, {Stone, Wood, 0.5f});
    ASSERT_TRUE(screen);
    // 30 Wood at 0.5 buys 15 of the 50 Stone on offer, and those 15 cost 15 / 0.5 = 30 Wood.
    EXPECT_EQ(screen->Picker().Value(), 15);
    EXPECT_EQ(Cost(*screen), 30);
    // The slider runs from 1 to 50, not from 0, so 15 stands at (15 - 1) / (50 - 1) = 14 / 49.
    EXPECT_FLOAT_EQ(Part<Engine::UI::Slider>(*screen, "ExchangeSlider")->Value(), 14.0f / 49);

    // The slider's end offers the whole price; its start one.
    screen->Picker().ValueChanged(1);
    // The picker isn't held to what the player can pay: the full 50 can be chosen at a price of
    // 100 with only 30 Wood held.
    EXPECT_EQ(screen->Picker().Value(), 50);
    EXPECT_EQ(Cost(*screen), 100);
    screen->Picker().ValueChanged(0);
    EXPECT_EQ(screen->Picker().Value(), 1);
    EXPECT_EQ(Cost(*screen), 2);
    // Stepping down from 1 changes nothing, as 1 is the smallest amount.
    screen->Picker().DecreaseValue();
    EXPECT_EQ(screen->Picker().Value(), 1);

    // A storage that is full still receives all that was paid for.
    screen->Picker().ValueChanged(14.0f / 49);
    // The limit of 5 lies below the 15 being bought, so the check on Stone below would fail if the
    // exchange respected the storage limit.
    CurrentSaveArea<ResourceStorageArea>()->GetStorage("PlayerStorage").SetResourcesLimit(5);
    StepFrames(10, 0.05f);
    Part<Sunmeadow::UI::ResourceButtonModuleLegacy>(*screen, "ExchangeButton")->Press();
    EXPECT_EQ(Held(Wood), 0);
    EXPECT_EQ(Held(Stone), 15);
    StepFrames(10, 0.05f);
    // A completed exchange closes the screen by itself; no back press is needed.
    EXPECT_FALSE(UIScreenLayout::FindScreen<FacadeStoreExchangeScreen>());
}

TEST_F(FacadeStoreExchangeScreenTest, TheStoresLookMayTakeTheHeaderAway) {
    for (const bool hide : {false, true}) {
        std::vector<FacadeStoreExchangeView> views;
        // The subscription has to exist before Open, because the first view is reported during the
        // opening. It ends with each pass of the loop, so the list holds views of one opening
        // only.
        const Runtime::ScopedSubscription watch = FacadeStoreExchangesShown().Subscribe(
            [&views](const FacadeStoreExchangeView& view) { views.push_back(view); });
        const auto screen = Open(50, MoneyFromWood(0.5f), hide);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->Transform().Find("Content/Header")->SceneObject()->ActiveSelf(), !hide);
        ASSERT_FALSE(views.empty());
        EXPECT_EQ(views.front().headerHidden, hide);
        // The opening must be over before the back press, or the press would close nothing.
        StepFrames(20, 0.05f);
        Loomwork::BackButtonPressedEventArgs back;
        screen->OnBackButtonPressed(back);
        StepFrames(10, 0.05f);
        // This stops the test at a screen that stayed open, as the next pass would otherwise find
        // it in place of its own.
        ASSERT_FALSE(UIScreenLayout::FindScreen<FacadeStoreExchangeScreen>()) << hide;
    }
}

// Runs the same opening for each scheme case and checks the colours in the reports, not on the
// scene's objects.
TEST_F(FacadeStoreExchangeScreenTest, TheStoresSchemeColoursTheScreensColourElements) {
    // Without a scheme the screen keeps its colours and reports none; a scheme colours only the
    // elements of its groups, reported with the first view alone.
    for (const StoreSchemeCase& each : StoreSchemeCases("ChestInfoPopup", "Popup")) {
        std::vector<FacadeStoreExchangeView> views;
        const Runtime::ScopedSubscription watch = FacadeStoreExchangesShown().Subscribe(
            [&views](const FacadeStoreExchangeView& view) { views.push_back(view); });
        const auto screen = Open(50, MoneyFromWood(0.5f), false, each.scheme);
        ASSERT_TRUE(screen);
        // Moving the slider to its end makes the screen report again, which gives a later view to
        // compare with the first.
        screen->Picker().ValueChanged(1);
        // At least two views are needed: with a single one, front and back would be the same view
        // and the two checks below would contradict each other for a case with colours.
        ASSERT_GE(views.size(), 2u);
        ExpectStoreSchemeColours(views.front().elementColors, each);
        EXPECT_TRUE(views.back().elementColors.empty());
        StepFrames(20, 0.05f);
        Loomwork::BackButtonPressedEventArgs back;
        screen->OnBackButtonPressed(back);
        StepFrames(10, 0.05f);
        ASSERT_FALSE(UIScreenLayout::FindScreen<FacadeStoreExchangeScreen>());
    }
}

// The fair's look gives its own exchange, increase and decrease buttons: each stands where the
// screen's stood, which hide, and the picker and the exchange answer the store's buttons only.
TEST_F(FacadeStoreExchangeScreenTest, TheStoresButtonsStandInForTheScreensOwn) {
    const auto look = ShippedVillageFairLook();
    // This is a reference into the look's component, so the look must stay alive until the screen
    // has been shown; it is destroyed on the last line of the test.
    const FacadeStoreViewSettings::Settings& settings =
        look->GetComponent<FacadeStoreViewSettings>()->ViewSettings();
    Give(Wood, 30);
    std::vector<FacadeStoreExchangeView> views;
    const Runtime::ScopedSubscription watch = FacadeStoreExchangesShown().Subscribe(
        [&views](const FacadeStoreExchangeView& view) { views.push_back(view); });
    FacadeStoreExchangeScreen::Show({.ExchangeValue = 50,
                                     .ExchangeSettings = {Stone, Wood, 0.5f},
                                     .ExchangeDecor = {},
                                     .ShouldDisableExchangeScreenHeader = false,
                                     .ExchangeButton = settings.exchangeButton,
                                     .ExchangeIncreaseButton = settings.exchangeIncreaseButton,
                                     .ExchangeDicreaseButton = settings.exchangeDicreaseButton,
                                     .ExchangeColorScheme = std::nullopt,
                                     .ColorSchemeId = "village_fair"});
    StepFrames(1, 0.001f);
    const auto screen = UIScreenLayout::FindScreen<FacadeStoreExchangeScreen>();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(views.empty());
    // The names are reported in a fixed order: exchange, increase, decrease.
    EXPECT_EQ(views.front().replacedButtons,
              (std::vector<std::string>{"FairExchangeButton", "FairMore", "FairLess"}));

    // Pairs each of the screen's own buttons with the store's button that replaces it; both are
    // looked up under Content.
    const struct {
        const char* own;
        const char* store;
    } replaced[] = {{"ExchangeButton", "FairExchangeButton"},
                    {"ExchangeIncrease", "FairMore"},
                    {"ExchangeDecrease", "FairLess"}};

    for (const auto& each : replaced) {
        const Engine::Transform* own = screen->Transform().Find(std::string("Content/") + each.own);
        const Engine::Transform* store =
            screen->Transform().Find(std::string("Content/") + each.store);
        ASSERT_NE(own, nullptr) << each.own;
        ASSERT_NE(store, nullptr) << each.store;
        // The screen's own button is hidden but still in the scene, which is why it can be found
        // here and clicked further down.
        EXPECT_FALSE(own->SceneObject()->ActiveSelf()) << each.own;
        EXPECT_TRUE(store->SceneObject()->ActiveInHierarchy()) << each.store;
        // Positions are compared with a small tolerance, since placing one object at another's
        // position goes through floating point.
        EXPECT_NEAR(Engine::Vector3::Distance(store->Position(), own->Position()), 0, 1e-3f)
            << each.store;
    }
    StepFrames(10, 0.05f);
    EXPECT_EQ(screen->Picker().Value(), 15);
    // A click raised on the hidden button must leave the 15 alone, which shows that the picker no
    // longer listens to it.
    Part<Loomwork::UI::LoomButton>(*screen, "ExchangeIncrease")->OnClick.Raise();
    EXPECT_EQ(screen->Picker().Value(), 15);
    Part<Loomwork::UI::LoomButton>(*screen, "FairLess")->OnClick.Raise();
    EXPECT_EQ(screen->Picker().Value(), 14);
    const auto exchange =
        Part<Sunmeadow::UI::ResourceButtonModuleLegacy>(*screen, "FairExchangeButton");
    // One step down from 15 gives 14, priced at 14 / 0.5 = 28. Of the 30 Wood, 2 remain after the
    // exchange.
    EXPECT_EQ(exchange->Amount(), 28);
    exchange->Press();
    EXPECT_EQ(Held(Stone), 14);
    EXPECT_EQ(Held(Wood), 2);
    Engine::Object::Destroy(look.Get());
}

// Steps the hold frame by frame. No Wood is given, so the picker opens at its smallest amount, 1.
TEST_F(FacadeStoreExchangeScreenTest, HeldButtonsSpeedUpAndStopAtTheBounds) {
    const auto screen = Open(100, MoneyFromWood(0.5f));
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Picker().Value(), 1);
    // No change on the frame of the press; then 1 a frame, 2 a frame from the sixth.
    Hold(*screen, "ExchangeIncrease", 5);
    // Five frames at 1 each take 1 to 6; the next five at 2 each reach 16, and five more at 3 each
    // reach 31.
    EXPECT_EQ(screen->Picker().Value(), 6);
    StepFrames(5, 0.02f);
    EXPECT_EQ(screen->Picker().Value(), 16);
    StepFrames(5, 0.02f);
    EXPECT_EQ(screen->Picker().Value(), 31);
    StepFrames(20, 0.02f);
    // The speed must keep growing for this to pass: 20 frames at 3 each would only reach 91. The
    // amount stops exactly at the offer's 100, and reaching it ends the hold.
    EXPECT_EQ(screen->Picker().Value(), 100);
    EXPECT_FALSE(screen->Picker().IsHolding());

    // With 99 steps between 1 and 100, a slider value of 1 / 99 stands for 2, one step above the
    // lower bound.
    screen->Picker().ValueChanged(1.0f / 99);
    ASSERT_EQ(screen->Picker().Value(), 2);
    Hold(*screen, "ExchangeDecrease", 1);
    EXPECT_EQ(screen->Picker().Value(), 1);
    EXPECT_FALSE(screen->Picker().IsHolding());
}

// Covers an offer whose smallest and largest amounts are both 1, which leaves the slider no range
// to divide by. The 500 Wood would pay for far more, so it is the offer that sets the limit here.
TEST_F(FacadeStoreExchangeScreenTest, AnOfferOfOneStandsAtTheEndAndBackWaitsForTheOpening) {
    Give(Wood, 500);
    const auto screen = Open(1, MoneyFromWood(0.5f));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Picker().Value(), 1);
    EXPECT_FLOAT_EQ(Part<Engine::UI::Slider>(*screen, "ExchangeSlider")->Value(), 1);
    screen->Picker().ValueChanged(0.3f);
    EXPECT_EQ(screen->Picker().Value(), 1);

    // During the opening the back button is held here and closes nothing.
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    StepFrames(20, 0.05f);
    // After a full second the screen is still there, so the early press was dropped and not kept
    // for when the opening ended.
    EXPECT_TRUE(UIScreenLayout::FindScreen<FacadeStoreExchangeScreen>());
    Loomwork::BackButtonPressedEventArgs late;
    screen->OnBackButtonPressed(late);
    StepFrames(10, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<FacadeStoreExchangeScreen>());
    // Leaving with the back button spends nothing.
    EXPECT_EQ(Held(Wood), 500);
}

}  // namespace
}  // namespace Game
