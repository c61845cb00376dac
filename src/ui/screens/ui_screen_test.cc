/*
 * Drives real screens through their life: Show loads a scene, the screen joins UIScreenLayout, and
 * Close unloads it and hands back a result. The fixture registers small scenes built in code and
 * installs a built-in screen manager. Loading and unloading need frames, so the tests call
 * StepFrame between an action and its checks. What happened is read from the callbacks, the
 * layout, the back-button chain, the haptics recorder and the captured console.
 */
#include "ui/screens/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_container.h"
#include "platform/engine/camera.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "ui/screens/back_button_test_support.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/hud_manager.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_camera.h"
#include "ui/screens/ui_shadow.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork::UI {
namespace {

using ::testing::ElementsAre;

struct TestParameters {
    std::string title;
};

// None comes first and is therefore the value-initialised result, which the tests expect from
// failed openings and from a reload.
enum class TestResult {
    None,
    Confirmed
};

// A screen with typed parameters and result that can be told to hold back its opening.
class TestScreen : public UIScreen<TestScreen, TestParameters, TestResult> {
public:
    using UIScreen::BeginClosing;
    using UIScreen::Close;
    using UIScreen::ClosingStarted;
    using UIScreen::IsClosing;

    // Filled on every OnLoaded call, even when the opening is held back, so a test can tell that
    // the parameters arrived.
    std::vector<std::string> titles;
    // Read inside OnLoaded, so it has to be changed from a scene's set-up function; after the
    // screen is loaded it has no effect.
    bool finishOpening = true;

protected:
    void OnLoaded(const TestParameters& parameters) override {
        titles.push_back(parameters.title);
        // The base OnLoaded finishes the opening. Skipping it leaves the screen active but not
        // interactable and unannounced.
        if (finishOpening) {
            UIScreen::OnLoaded(parameters);
        }
    }
};

// The full name appears in error messages, while its last part, TestScreen, is the scene loaded
// when none is given.
RUNTIME_TYPE_NAME(TestScreen, "Game.UI.TestScreen")

// A screen without parameters or result.
class PlainScreen : public UIScreen<PlainScreen> {
public:
    using UIScreen::Close;
};

RUNTIME_TYPE_NAME(PlainScreen, "Game.UI.PlainScreen")

// A screen the game keeps over itself while it plays.
class OverlayScreen : public UIScreen<OverlayScreen> {
public:
    using UIScreen::Close;

    bool IsOverlay() const override { return true; }
};

RUNTIME_TYPE_NAME(OverlayScreen, "Game.UI.OverlayScreen")

class UIScreenTest : public Testing::ScreensTest {
protected:
    // OtherTestScreen holds the same screen type under a second scene name, so a test can tell a
    // remembered scene from the type's own. EmptyScreen has a root object but no screen, for the
    // failing case.
    UIScreenTest() {
        AddScreenScene<TestScreen>("TestScreen");
        AddScreenScene<TestScreen>("OtherTestScreen");
        AddScreenScene<PlainScreen>("PlainScreen");
        AddScreenScene<OverlayScreen>("OverlayScreen");
        Engine::SceneManager::AddSceneToApplication("EmptyScreen", [](Engine::Scene scene) {
            Engine::SceneObject::Create("Nothing", scene);
        });
        UIScreenLayout::SetScreenManager(std::make_shared<BuiltInScreenManager>());
    }

    // A screen scene: one root object with a canvas, a canvas group and the screen, and
    // `setUp` applied to the screen before it is enabled.
    template <class TScreen>
    void AddScreenScene(const std::string& name, std::function<void(TScreen&)> setUp = {}) {
        // Name and set-up are captured by value because the builder runs later, when the scene is
        // loaded.
        Engine::SceneManager::AddSceneToApplication(name, [name, setUp](Engine::Scene scene) {
            auto root = Engine::SceneObject::Create(name, scene);
            // The root stays inactive while it is put together, so that the screen is enabled only
            // once its canvas, canvas group and set-up are in place.
            root->SetActive(false);
            root->AddComponent<Engine::UI::RectTransform>();
            root->AddComponent<Engine::UI::Canvas>();
            root->AddComponent<Engine::UI::CanvasGroup>();
            auto screen = root->AddComponent<TScreen>();
            if (setUp) {
                setUp(*screen);
            }
            root->SetActive(true);
        });
    }

    // Opens a TestScreen and waits for its scene.
    Engine::Ref<TestScreen> Open(std::string sceneName = {}, std::string title = {}) {
        // An empty scene name falls back to the type's own scene. The callback captures the
        // fixture, and its results gather in `results` in the order they arrive.
        TestScreen::Show(std::move(sceneName), TestParameters{std::move(title)},
                         [this](TestResult result) { results.push_back(result); });
        StepFrame();
        return Newest<TestScreen>();
    }

    template <class TScreen>
    static Engine::Ref<TScreen> Newest() {
        // Looks only at the last listed screen: if that one is of another type the handle is
        // empty, even when an older screen would match.
        const auto screens = UIScreenLayout::Screens();
        return screens.empty()
                   ? Engine::Ref<TScreen>()
                   : Engine::Ref<TScreen>(std::dynamic_pointer_cast<TScreen>(screens.back()));
    }

    // The HUD with its transit shadow, for openings that show it.
    Engine::Ref<Engine::UI::Image> AddHud() {
        auto object = Engine::SceneObject::Create("HUD");
        // Kept inactive until the parts are set, so the HUD is not enabled without its canvas and
        // shadow.
        object->SetActive(false);
        auto hud = object->AddComponent<HudManager>();
        auto shadowObject = Engine::SceneObject::Create("Shadow", object->Transform());
        auto shadow = shadowObject->AddComponent<UIShadow>();
        auto image = shadowObject->AddComponent<Engine::UI::Image>();
        // Starts hidden, so the image is enabled only if an opening shows the shadow.
        image->SetEnabled(false);
        shadow->SetShadow(image);
        shadow->SetCanvasGroup(shadowObject->AddComponent<Engine::UI::CanvasGroup>());
        HudManager::Parts parts;
        parts.canvas = object->AddComponent<Engine::UI::Canvas>();
        parts.shadow = shadow;
        hud->SetParts(std::move(parts));
        object->SetActive(true);
        return image;
    }

    std::vector<TestResult> results;
};

TEST_F(UIScreenTest, AScreenOpensWithItsParametersAndHandsItsResultBackAfterTheUnload) {
    std::vector<Runtime::TypeKey> loadedTypes;
    std::vector<Runtime::TypeKey> closingTypes;
    UIScreenLayout::ScreenLoaded().Add([&](Runtime::TypeKey type) { loadedTypes.push_back(type); });
    UIScreenLayout::ScreenClosing().Add(
        [&](Runtime::TypeKey type) { closingTypes.push_back(type); });
    std::vector<std::string> steps;
    // The two last callbacks are the transit one, which has run by the time Show returns, and the
    // shown one, which waits for the loaded screen.
    TestScreen::Show(
        "", TestParameters{"Shop"}, [&](TestResult result) { results.push_back(result); }, false,
        [&] { steps.push_back("transit"); },
        [&](TestScreen& screen) { steps.push_back("shown " + screen.titles.at(0)); });
    EXPECT_THAT(steps, ElementsAre("transit"));

    StepFrame();
    auto screen = Newest<TestScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->SceneObject()->Scene().Name(), "TestScreen");
    EXPECT_EQ(screen->Scene(), screen->SceneObject()->Scene());
    EXPECT_THAT(screen->titles, ElementsAre("Shop"));
    EXPECT_THAT(steps, ElementsAre("transit", "shown Shop"));
    EXPECT_TRUE(screen->IsActive());
    EXPECT_TRUE(screen->Interactable());
    EXPECT_TRUE(screen->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Interactable());
    EXPECT_EQ(screen->SceneObject()->GetComponent<Engine::UI::Canvas>()->GetRenderMode(),
              Engine::UI::RenderMode::ScreenSpaceCamera);
    EXPECT_THAT(_haptics->feedbacks, ElementsAre(HapticFeedbackType::RigidImpact));
    EXPECT_THAT(loadedTypes, ElementsAre(Runtime::TypeOf<TestScreen>()));
    EXPECT_EQ(_chain->Count(), 1);

    int closings = 0;
    screen->ScreenClosing().Add([&](TestScreen&) { ++closings; });
    // Announces the closing ahead of Close. Both the screen's own event and the layout's must
    // still be raised just once.
    screen->ClosingStarted();
    screen->Close(TestResult::Confirmed);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(closingTypes, ElementsAre(Runtime::TypeOf<TestScreen>()));
    EXPECT_EQ(screen->State(), ScreenState::Closing);
    EXPECT_FALSE(screen->Interactable());
    // Caught by hand rather than with a throw assertion, because the message is checked too.
    try {
        screen->Close(TestResult::None);
        ADD_FAILURE() << "a second close must fail";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Screen 'Game.UI.TestScreen' is already closed.");
    }
    // The result is held back until the scene is unloaded, which takes the next frame.
    EXPECT_TRUE(results.empty());

    StepFrame();
    EXPECT_THAT(results, ElementsAre(TestResult::Confirmed));
    EXPECT_EQ(screen->State(), ScreenState::Closed);
    EXPECT_TRUE(UIScreenLayout::Screens().empty());
    EXPECT_EQ(_chain->Count(), 0);
    EXPECT_EQ(Engine::Resources::UnloadUnusedAssetsCount(), 1);
    // Further frames show that the result is not delivered a second time.
    StepFrames(2);
    EXPECT_THAT(results, ElementsAre(TestResult::Confirmed));
}

TEST_F(UIScreenTest, TheCloseOnceGuardLetsTheFirstCloseThroughAndEachOpeningHasItsOwn) {
    auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsClosing());

    // The first call returns true and sets the mark; later calls return false.
    EXPECT_TRUE(screen->BeginClosing());
    // Marked before the base's closing state, which an animated close reaches as its fade begins.
    EXPECT_TRUE(screen->IsClosing());
    EXPECT_EQ(screen->State(), ScreenState::Active);
    EXPECT_FALSE(screen->BeginClosing());

    // The guard does not block Close itself: a caller that has won it goes on to close the screen
    // as usual.
    screen->Close(TestResult::Confirmed);
    StepFrame();
    EXPECT_THAT(results, ElementsAre(TestResult::Confirmed));
    EXPECT_FALSE(screen->BeginClosing());

    // The mark belongs to the screen instance, so a newly opened one starts unmarked.
    auto reopened = Open();
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->IsClosing());
    EXPECT_TRUE(reopened->BeginClosing());
}

TEST_F(UIScreenTest, EachScreenIsPlacedAboveTheOpenOnesAndNothingIsRenumbered) {
    auto first = Open();
    auto second = Open();
    auto third = Open();
    // The order start is 0, so the orders run from 1. The distances are 900 + -10 * 0 = 900 and
    // 900 + -10 * 1 = 890.
    EXPECT_EQ(first->Order(), 1);
    EXPECT_FLOAT_EQ(first->PlaneDistance(), 900);
    EXPECT_EQ(second->Order(), 2);
    EXPECT_FLOAT_EQ(second->PlaneDistance(), 890);
    EXPECT_EQ(third->Order(), 3);
    EXPECT_EQ(UIScreenLayout::FindScreen<TestScreen>(), first);

    // Closing the middle screen leaves orders 1 and 3. The next one builds on the highest, giving
    // order 4 and distance 900 + -10 * 3 = 870; order 2 stays free.
    second->Close(TestResult::None);
    StepFrame();
    auto fourth = Open();
    EXPECT_EQ(fourth->Order(), 4);
    EXPECT_FLOAT_EQ(fourth->PlaneDistance(), 870);
    EXPECT_EQ(first->Order(), 1);
    EXPECT_EQ(third->Order(), 3);
    EXPECT_EQ(_chain->Count(), 3);
}

TEST_F(UIScreenTest, AnOpenOverlayCountsAsNoScreenAndItsSceneAsNone) {
    // Measured rather than assumed, so the test does not depend on how many scenes exist
    // beforehand.
    const int base = Engine::SceneManager::SceneCount();
    OverlayScreen::Show();
    StepFrame();
    auto overlay = UIScreenLayout::FindScreen<OverlayScreen>();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(Engine::SceneManager::SceneCount(), base + 1);
    EXPECT_EQ(UIScreenLayout::ScenesBesideOverlays(), base);
    EXPECT_FALSE(UIScreenLayout::HasScreensBesideOverlays());

    auto screen = Open();
    // Now base + 2 scenes are loaded, and one of them is the overlay's.
    EXPECT_EQ(UIScreenLayout::ScenesBesideOverlays(), base + 1);
    EXPECT_TRUE(UIScreenLayout::HasScreensBesideOverlays());
    screen->Close(TestResult::None);
    overlay->Close(UntypedScreenValue{});
    StepFrame();
    EXPECT_EQ(UIScreenLayout::ScenesBesideOverlays(), base);
    EXPECT_FALSE(UIScreenLayout::HasScreensBesideOverlays());
}

TEST_F(UIScreenTest, ALockedOrderKeepsItsValueAndStillCountsForTheNextScreen) {
    // The start lies above the locked order of 5 on purpose, so the difference used for the plane
    // distance becomes negative.
    UIScreenLayout::SetOrder(10);
    AddScreenScene<TestScreen>("LockedScreen", [](TestScreen& screen) {
        // Set during set-up, before the screen is enabled and joins the layout; the lock then
        // keeps AddScreen from replacing it with 11.
        screen.SceneObject()->GetComponent<Engine::UI::Canvas>()->SetSortingOrder(5);
        UIScreenBase::Parts parts;
        parts.lockSortingOrder = true;
        screen.SetParts(std::move(parts));
    });
    auto locked = Open("LockedScreen");
    EXPECT_EQ(locked->Order(), 5);
    auto next = Open();
    // The highest listed order is 5, not the start of 10, so the order is 5 + 1 = 6 and the
    // distance 900 + -10 * (5 - 10) = 950.
    EXPECT_EQ(next->Order(), 6);
    EXPECT_FLOAT_EQ(next->PlaneDistance(), 950);
}

TEST_F(UIScreenTest, AScreenOutsideTheLayoutIsNeitherFoundNorAskedForTheBackButton) {
    AddScreenScene<TestScreen>("FreeScreen", [](TestScreen& screen) {
        // High enough to be noticed: if this screen counted, the next one would get order 41
        // instead of 1.
        screen.SceneObject()->GetComponent<Engine::UI::Canvas>()->SetSortingOrder(40);
        UIScreenBase::Parts parts;
        parts.excludeFromLayout = true;
        screen.SetParts(std::move(parts));
    });
    TestScreen::Show("FreeScreen", TestParameters{});
    StepFrame();
    EXPECT_FALSE(UIScreenLayout::FindScreen<TestScreen>());
    EXPECT_EQ(_chain->Count(), 0);

    auto listed = Open();
    EXPECT_EQ(listed->Order(), 1);
    std::vector<std::string> log;
    auto older = std::make_shared<Loomwork::Testing::RecordingHandler>("older", log);
    _chain->Add(older);
    // Removing and adding the screen again places it after the older handler, so it is asked
    // first.
    _chain->Remove(listed.Shared());
    _chain->Add(listed.Shared());
    // The base screen holds the press, so nothing older hears it.
    _chain->PropagateBackButtonPressed();
    // A second press shows that the screen goes on holding presses and does not let go after the
    // first.
    _chain->PropagateBackButtonPressed();
    EXPECT_TRUE(log.empty());
}

TEST_F(UIScreenTest, AnOpeningThatIsNotFinishedLeavesTheScreenSilent) {
    // Only this scene's screen holds back; the flag is set before the screen is enabled and so
    // before OnLoaded reads it.
    AddScreenScene<TestScreen>("SlowScreen",
                               [](TestScreen& screen) { screen.finishOpening = false; });
    int shown = 0;
    int loaded = 0;
    UIScreenLayout::ScreenLoaded().Add([&](Runtime::TypeKey) { ++loaded; });
    TestScreen::Show("SlowScreen", TestParameters{"Slow"}, {}, false, {},
                     [&](TestScreen&) { ++shown; });
    StepFrame();
    auto screen = Newest<TestScreen>();
    ASSERT_TRUE(screen);
    EXPECT_THAT(screen->titles, ElementsAre("Slow"));
    // Being active and being interactable are separate: the screen is up, but input, callbacks and
    // haptics wait for the opening to finish.
    EXPECT_TRUE(screen->IsActive());
    EXPECT_FALSE(screen->Interactable());
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(_haptics->feedbacks.empty());
}

TEST_F(UIScreenTest, AScreenTakesNoTapsUntilItsOpeningFinishes) {
    // Both cases run the same steps under their own scene names, so each load uses the builder
    // registered in its own round.
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        const std::string scene = finished ? "ReadyScreen" : "LoadingScreen";
        Engine::Ref<Engine::UI::Button> button;
        // The set-up captures loop locals by reference, so its scene must be loaded within the
        // same round, as the StepFrame below does.
        AddScreenScene<TestScreen>(scene, [&](TestScreen& screen) {
            screen.finishOpening = finished;
            // A child of the screen object, so the check covers a control inside the screen and
            // not just the screen's own flag.
            button = Engine::SceneObject::Create("Close", screen.SceneObject()->Transform())
                         ->AddComponent<Engine::UI::Button>();
        });
        TestScreen::Show(scene, TestParameters{"Tap"}, {});
        StepFrame();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->IsInteractable(), finished);
    }
}

TEST_F(UIScreenTest, ReloadAndShowClosesTheOldestAndReopensItsScene) {
    // Opened from the second scene name, so that the reopened scene shows whether the old screen's
    // scene was used or the type's own.
    auto old = Open("OtherTestScreen", "old");
    std::vector<std::string> reopened;
    TestScreen::ReloadAndShow(
        TestParameters{"new"}, [this](TestResult result) { results.push_back(result); }, false, {},
        [&](TestScreen& screen) { reopened.push_back(screen.SceneObject()->Scene().Name()); });
    // The first frame closes the old screen, whose opener gets None; the new one appears in the
    // frame after that.
    StepFrame();
    EXPECT_THAT(results, ElementsAre(TestResult::None));
    EXPECT_EQ(old->State(), ScreenState::Closed);
    StepFrame();
    EXPECT_THAT(reopened, ElementsAre("OtherTestScreen"));
    EXPECT_THAT(Newest<TestScreen>()->titles, ElementsAre("new"));

    // Without an open screen it is a plain Show of the type's scene.
    Newest<TestScreen>()->Close(TestResult::None);
    StepFrame();
    TestScreen::ReloadAndShow(TestParameters{"again"});
    StepFrame();
    ASSERT_TRUE(Newest<TestScreen>());
    // The earlier OtherTestScreen is not remembered once its screen is closed.
    EXPECT_EQ(Newest<TestScreen>()->SceneObject()->Scene().Name(), "TestScreen");
}

// Openings that fail hide the transit shadow they showed and hand the opener the default
// result, so nobody waits for ever; without a screen manager the load does not even start.
TEST_F(UIScreenTest, AFailedOpeningHidesTheShadowAndReportsTheDefaultResult) {
    auto shadow = AddHud();

    // `withManager` also serves as the expected transit flag: the callback runs before a load that
    // then fails, but not when there is no manager to start one.
    struct Case {
        std::string scene;
        bool withManager;
        std::string error;
    };

    for (const Case& failure :
         {Case{"EmptyScreen", true,
               "Missing component derived from UIScreen on scene 'EmptyScreen'."},
          Case{"NoSuchScreen", true, "Failed to load scene 'NoSuchScreen'."},
          Case{"TestScreen", false, "No screen manager to load scene 'TestScreen'."}}) {
        SCOPED_TRACE(failure.scene);
        UIScreenLayout::SetScreenManager(
            failure.withManager ? std::make_shared<BuiltInScreenManager>() : nullptr);
        // Made anew for each case, so the first entry belongs to this case; the results are
        // cleared for the same reason.
        Runtime::ConsoleCapture console;
        results.clear();
        bool transit = false;
        TestScreen::Show(
            failure.scene, TestParameters{},
            [this](TestResult result) { results.push_back(result); }, true,
            [&] { transit = true; });
        StepFrames(8);
        EXPECT_EQ(transit, failure.withManager);
        EXPECT_THAT(results, ElementsAre(TestResult::None));
        EXPECT_FALSE(shadow->Enabled());
        EXPECT_FALSE(UIScreenLayout::FindScreen<TestScreen>());
        ASSERT_FALSE(console.Entries().empty());
        // Matched as a part of the message, so text around it does not matter.
        EXPECT_THAT(console.Entries()[0].message, ::testing::HasSubstr(failure.error));
    }
}

// A screen whose manager has gone cannot be unloaded: the close is refused with an error and
// the screen stays open, its opener still waiting.
TEST_F(UIScreenTest, AScreenWithoutItsManagerRefusesToClose) {
    const Engine::Ref<TestScreen> screen = Open();
    ASSERT_TRUE(screen);
    // Taken away after the opening, so the screen is fully open and only the unload lacks its
    // manager.
    UIScreenLayout::SetScreenManager(nullptr);
    Runtime::ConsoleCapture console;
    screen->Close(TestResult::Confirmed);
    StepFrames(2);
    EXPECT_TRUE(results.empty());
    // Still Active rather than Closing, so the refusal comes before the state changes.
    EXPECT_EQ(screen->State(), ScreenState::Active);
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_THAT(console.Entries()[0].message,
                ::testing::HasSubstr("No screen manager to unload screen"));
}

TEST_F(UIScreenTest, AnUntypedScreenOpensWithoutArgumentsAndClosesWithNull) {
    int closed = 0;
    PlainScreen::Show([&](const UntypedScreenValue& result) {
        EXPECT_EQ(result, nullptr);
        // Counted because the check inside the callback would pass unnoticed if the callback never
        // ran.
        ++closed;
    });
    StepFrame();
    auto screen = UIScreenLayout::FindScreen<PlainScreen>();
    ASSERT_TRUE(screen);
    screen->Close(nullptr);
    StepFrame();
    EXPECT_EQ(closed, 1);
}

TEST_F(UIScreenTest, UnloadingAllScenesHonoursThePredicateAndKeepsTheUICamerasScene) {
    Engine::SceneManager::AddSceneToApplication("Camera", [](Engine::Scene scene) {
        auto object = Engine::SceneObject::Create("UI Camera", scene);
        object->AddComponent<Engine::Camera>();
        object->AddComponent<UICamera>()->Reset();
    });
    // Loaded additively, so the scenes already there stay loaded beside the camera's.
    Engine::SceneManager::LoadSceneAsync("Camera", Engine::LoadSceneMode::Additive);
    // Opened before the plain screen, so it is the older of the two and is offered second.
    auto kept = Open();
    PlainScreen::Show();
    StepFrame();
    auto plain = UIScreenLayout::FindScreen<PlainScreen>();
    ASSERT_TRUE(plain);

    std::vector<std::string> offered;
    auto unload = UIScreenLayout::UnloadAllScenesAsync(
        [&](const UIScreenPredicateArgs& args) {
            // The prefix tells the two walks apart: listed screens come with a Screen, the
            // engine's scenes without one.
            offered.push_back((args.Screen ? "screen " : "scene ") + args.Scene.Name());
            return args.Scene.Name() != "TestScreen";
        },
        {});
    StepFrames(3);
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    // PlainScreen is newest and goes first. TestScreen is refused, stays loaded and is offered
    // again as a scene. The camera's scene is absent because it is compared before the predicate
    // is asked.
    EXPECT_THAT(offered, ElementsAre("screen PlainScreen", "screen TestScreen", "scene TestScreen",
                                     "scene "));
    // The handle turns empty once the screen's scene is unloaded, while the refused screen's
    // handle stays valid.
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Camera").IsLoaded());
    EXPECT_TRUE(UICamera::Instance());
    EXPECT_THAT(UIScreenLayout::Screens(), ElementsAre(kept.Shared()));
}

}  // namespace
}  // namespace Loomwork::UI
