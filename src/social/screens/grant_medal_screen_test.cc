/*
 * Drives the grant screen through its real scene, frame by frame, and checks its timing, its
 * single-request rule and the life of the medal's model. The fixture registers the scene and a
 * small model prefab, and its Show helper requests a medal and steps two frames so that a test
 * starts early in the entrance. Tests then step further, tap or go back, and read the screen's
 * state together with the fixture's closed counter.
 */
#include "social/screens/grant_medal_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/effects/shining_rays_controller.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "social/medal.h"
#include "social/screens/medal_screen_scenes.h"
#include "ui/screens/back_button_controller.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Frames of a tenth of a second make step counts readable as time: 12 frames are 1.2 s, the moment
// the swing starts.
constexpr float kGrantFrame = 0.1f;

// The shipped scene of the grant screen over the screen framework's test host.
class GrantMedalScreenTest : public Loomwork::UI::Testing::ScreensTest {
protected:
    GrantMedalScreenTest() {
        Engine::UI::RegisterComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("GrantMedalScreen",
                                                    &BuildGrantMedalScreenScene);
        // NewMedal uses this prefab name by default, so a medal made from an id alone has a model
        // to place.
        Engine::Prefab::Register(
            "template", std::make_shared<const Engine::Prefab>(Engine::SceneFile::Parse(
                            "template", R"({"objects": [{"id": 1, "name": "MedalModel"}]})")));
    }

    // The time scale is global and one test sets it to 0; without the reset, later tests would run
    // in a stopped game.
    ~GrantMedalScreenTest() override { Engine::Time::SetTimeScale(1); }

    static std::shared_ptr<Medal> NewMedal(const std::string& id,
                                           const std::string& model = "template") {
        return std::make_shared<Medal>(
            id, 0, 0, "icon", id + "_name", id + "_description", model,
            Runtime::DateTime(2026, 12, 30, 10, 0, 0, Runtime::DateTimeKind::Utc), false);
    }

    // Shows the medal; `closed` counts the closed callbacks.
    bool Show(const std::string& id) { return Show(NewMedal(id)); }

    // Returns what ShowOnce answered, after two frames in which the screen can load. These 0.2 s
    // count towards the times the tests step to afterwards.
    bool Show(std::shared_ptr<Medal> medal) {
        const bool requested =
            GrantMedalScreen::ShowOnce(GrantMedalScreen::Input{.Medal = std::move(medal)}, [this] {
                // Sampled inside the callback, because by the time a test looks, it could no
                // longer tell which came first, the end of the request or the callback.
                closedWhileRequested = GrantMedalScreen::DisplayRequested();
                ++closed;
            });
        StepFrames(2, kGrantFrame);
        return requested;
    }

    static Engine::Ref<GrantMedalScreen> Screen() {
        return UIScreenLayout::FindScreen<GrantMedalScreen>();
    }

    static void Tap() { Screen()->GetViews().continueButton->OnPointerClick({}); }

    static float FxScale() { return Screen()->GetViews().fxRoot->Transform().LocalScale().x; }

    int closed = 0;
    // Starts true, so a later false proves both that the callback ran and that the request had
    // ended by then.
    bool closedWhileRequested = true;
};

TEST_F(GrantMedalScreenTest, OnePresentationAtATimeAndTheRequestEndsBeforeTheCallback) {
    ASSERT_TRUE(Show("first"));
    EXPECT_TRUE(GrantMedalScreen::DisplayRequested());
    // A second request while the first shows: nothing opens and its callback never runs.
    EXPECT_FALSE(GrantMedalScreen::ShowOnce(GrantMedalScreen::Input{.Medal = NewMedal("second")},
                                            [this] { closed += 100; }));
    StepFrames(2, kGrantFrame);
    EXPECT_EQ(UIScreenLayout::Screens().size(), 1u);
    EXPECT_EQ(Screen()->GetViews().medalName->Text(), "first_name");
    EXPECT_EQ(Screen()->GetViews().receiveDate->Text(), " <color=#117be7>12/30/2026</color>");
    Screen()->Close();
    StepFrames(2, kGrantFrame);
    // The refused request would have added 100, so exactly 1 shows that its callback stayed silent
    // and the first one ran once.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(closedWhileRequested);
    EXPECT_FALSE(GrantMedalScreen::DisplayRequested());
}

TEST_F(GrantMedalScreenTest, AFailedOpenEndsTheRequestBeforeItsCallback) {
    UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    // This builder adds nothing to the scene, so there is no grant screen to find and the open
    // fails.
    Engine::SceneManager::AddSceneToApplication("GrantMedalScreen", [](Engine::Scene) {});
    Show("first");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(closedWhileRequested);
    EXPECT_FALSE(GrantMedalScreen::DisplayRequested());
    EXPECT_FALSE(Screen());
}

TEST_F(GrantMedalScreenTest, ATapSkipsTheEntranceAndOnlyALaterTapCloses) {
    ASSERT_TRUE(Show("first"));
    // The effects start growing at 0.8 s, and at most 0.2 s have passed.
    EXPECT_FLOAT_EQ(FxScale(), 0);
    EXPECT_FALSE(Screen()->MedalRotationAllowed());
    Tap();
    // The entrance's end at once: effects grown, swing on, prompt shown.
    EXPECT_TRUE(Screen()->AnimationCompleted());
    EXPECT_TRUE(Screen()->MedalRotationAllowed());
    EXPECT_FLOAT_EQ(FxScale(), 1);
    EXPECT_FLOAT_EQ(Screen()->GetViews().tapToContinue->Color().a, 1);
    // Within the release wait a tap does nothing.
    StepFrames(2, kGrantFrame);
    // 0.2 s after the skip, still inside the 0.3 s release wait.
    Tap();
    StepFrames(1, kGrantFrame);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(closed, 0);
    // Brings the time since the skip to 0.5 s, past the wait, so the next tap is taken as a
    // closing one.
    StepFrames(2, kGrantFrame);
    Tap();
    StepFrames(2, kGrantFrame);
    EXPECT_FALSE(Screen());
    EXPECT_EQ(closed, 1);
}

TEST_F(GrantMedalScreenTest, AStoppedGameNeitherStopsTheEntranceNorTheRelease) {
    Engine::Time::SetTimeScale(0);
    ASSERT_TRUE(Show("first"));
    // With the two frames of Show this makes at most 1.4 s, short of the 2 s entrance; the ten
    // frames after it bring the total to about 2.4 s.
    StepFrames(12, kGrantFrame);
    EXPECT_FALSE(Screen()->AnimationCompleted());
    StepFrames(10, kGrantFrame);
    ASSERT_TRUE(Screen()->AnimationCompleted());
    EXPECT_FLOAT_EQ(FxScale(), 1);
    // 0.4 s more outlast the 0.3 s release wait even if the entrance ended on the last frame.
    StepFrames(4, kGrantFrame);
    EXPECT_TRUE(Screen()->Interactable());
    // The medal swings on the unscaled time, about the vertical axis.
    EXPECT_NE(Screen()->MedalAngle(), 0);
    Tap();
    StepFrames(2, kGrantFrame);
    EXPECT_FALSE(Screen());
}

TEST_F(GrantMedalScreenTest, TheModelSwingsOnItsHolderOnceTheRaysTurn) {
    const std::shared_ptr<Medal> medal = NewMedal("first");
    ASSERT_TRUE(Show(medal));
    // Kept as a reference of its own, so that the test can still ask after the close whether the
    // object lives.
    const Engine::Ref<Engine::SceneObject> model = Screen()->MedalModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model, medal->MedalSceneObject()) << "the medal's own model";
    EXPECT_EQ(model->Transform().Parent(), &Screen()->GetViews().medalHolder->Transform());
    EXPECT_TRUE(model->ActiveInHierarchy());
    const Engine::Ref<ShiningRaysController> rays = Screen()->GetViews().shiningRays;
    ASSERT_TRUE(rays);
    EXPECT_FLOAT_EQ(rays->RaysRotationSpeed(), 0) << "the rays stand while the medal appears";
    StepFrames(12, kGrantFrame);
    EXPECT_TRUE(Screen()->MedalRotationAllowed());
    EXPECT_FLOAT_EQ(rays->RaysRotationSpeed(), 30);
    // The first swinging frame applies an angle of 0, so a few more frames are needed before the
    // holder visibly turns.
    StepFrames(3, kGrantFrame);
    EXPECT_NE(Screen()->GetViews().medalHolder->Transform().LocalEulerAngles().y, 0);
    Screen()->Close();
    StepFrames(2, kGrantFrame);
    EXPECT_FALSE(model) << "gone with the screen";
    // The medal outlives the screen and must not hand out the destroyed model again, or a second
    // presentation would have nothing to show.
    const Engine::Ref<Engine::SceneObject> again = medal->MedalSceneObject();
    EXPECT_TRUE(again);
    EXPECT_NE(again, model) << "a new one for the next screen";
}

TEST_F(GrantMedalScreenTest, AMedalWithoutItsModelIsStillPresented) {
    // Set up before Show, since the message is written while the screen loads.
    Runtime::ConsoleCapture console;
    ASSERT_TRUE(Show(NewMedal("first", "Medals/Missing")));
    EXPECT_FALSE(Screen()->MedalModel());
    EXPECT_EQ(console.Messages(),
              std::vector<std::string>{"Medal model not found: Medals/Missing"});
    Tap();
    // 0.5 s after the skip the release wait is over, so the second tap closes the screen just as
    // it does with a model.
    StepFrames(5, kGrantFrame);
    Tap();
    StepFrames(2, kGrantFrame);
    EXPECT_EQ(closed, 1);
}

TEST_F(GrantMedalScreenTest, TheBackButtonClosesAlsoDuringTheEntrance) {
    ASSERT_TRUE(Show("first"));
    ASSERT_FALSE(Screen()->AnimationCompleted());
    // Goes through the back button chain rather than calling Close, so it also covers the screen's
    // place in that chain.
    _chain->PropagateBackButtonPressed();
    StepFrames(2, kGrantFrame);
    EXPECT_FALSE(Screen());
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Game
