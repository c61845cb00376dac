/*
 * Checks the canvas-group shows and hides and the light bounce by stepping frames by hand and
 * reading the group's scale and opacity at chosen moments. The fixture supplies one hidden group,
 * and Run advances it in small fixed frames. Several tests set the time scale to 0, which
 * separates the tweens on real time from those on game time.
 */
#include "hud/ui_animation_extensions.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"

namespace Game {
namespace {

class UIAnimationExtensionsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UIAnimationExtensionsTest() {
        Engine::Tweens::Install();
        _group = Engine::SceneObject::Create("Button")->AddComponent<Engine::UI::CanvasGroup>();
        SetShown(false);
    }

    // Sets both values directly, without a tween, so a test starts from a known state.
    void SetShown(bool shown) {
        const float value = shown ? 1.0f : 0.0f;
        _group->SetAlpha(value);
        _group->Transform().SetLocalScale({value, value, value});
    }

    // One axis is enough, as these tests scale all three axes alike.
    float Scale() const { return _group->Transform().LocalScale().x; }

    // Steps `seconds` in frames of 0.05 s.
    void Run(float seconds) {
        // Adding 0.05 over and over drifts a little in floating point. The small margin keeps that
        // drift from adding a frame: 0.45 s gives nine frames.
        for (float done = 0; done < seconds - 1e-4f; done += 0.05f) {
            StepFrame(0.05f);
        }
    }

    Engine::Ref<Engine::UI::CanvasGroup> _group;
};

// The shared show and hide run on real time, so every row runs with the game paused.
struct GroupTiming {
    const char* name;
    bool show;
    float delay;
    float time;
    bool onlyAlpha;
    float checkAt;  // seconds after the call
    float scale;    // expected there; -1: strictly between the start and the end
    // expected there; negative: above 0 and not yet at the end
    float alpha;
};

TEST_F(UIAnimationExtensionsTest, ShowAndHideFollowTheirTimingTableWhileTheGameIsPaused) {
    const GroupTiming rows[] = {
        {"a show waits its delay", true, 0.5f, 1, false, 0.45f, 0, 0},
        {"its scale takes 0.2 s whatever the time", true, 0.5f, 1, false, 0.75f, 1, -1},
        {"its opacity takes the time", true, 0.5f, 1, false, 1.55f, 1, 1},
        {"only the opacity leaves the scale", true, 0, 0.2f, true, 0.3f, 0, 1},
        {"a hide scales over its time", false, 0, 0.6f, false, 0.25f, -1, -1},
        {"and ends at nothing", false, 0, 0.6f, false, 0.65f, 0, 0},
        {"not animated lands at once after the delay", true, 0.2f, 5, false, 0.25f, 1, 1},
    };
    Engine::Time::SetTimeScale(0);
    for (const GroupTiming& row : rows) {
        SCOPED_TRACE(row.name);
        // The time of 5 marks the row that is not animated. If the flag were ignored, its fade
        // would still be under way at the check at 0.25 s.
        const bool animated = row.time < 5;
        // Each row starts from the opposite state, so reaching the expected values takes a real
        // change.
        SetShown(!row.show);
        if (row.show) {
            UIAnimationExtensions::ShowCanvasGroup(*_group, row.delay, row.time, animated,
                                                   row.onlyAlpha);
        } else {
            UIAnimationExtensions::HideCanvasGroup(*_group, row.delay, row.time, animated,
                                                   row.onlyAlpha);
        }
        Run(row.checkAt);
        const float start = row.show ? 0.0f : 1.0f;
        const float end = row.show ? 1.0f : 0.0f;
        if (row.scale < 0) {
            // InBack moves away from its target at first, so a hide checked early can stand above
            // 1. The check therefore rules out the two ends rather than testing a range.
            EXPECT_NE(Scale(), start);
            EXPECT_NE(Scale(), end);
        } else {
            EXPECT_NEAR(Scale(), row.scale, 1e-4f);
        }
        if (row.alpha < 0) {
            EXPECT_GT(_group->Alpha(), 0);
            EXPECT_NE(_group->Alpha(), end);
        } else {
            EXPECT_NEAR(_group->Alpha(), row.alpha, 1e-4f);
        }
        // The second row is checked at 0.75 s while its fade lasts until 1.5 s, so leftovers are
        // stopped before the next row sets its start.
        Engine::Tweens::KillAll();
    }
}

TEST_F(UIAnimationExtensionsTest, AHideRightAfterADelayedShowMeansTheGroupNeverShows) {
    UIAnimationExtensions::ShowCanvasGroup(*_group, 0.3f, 0.2f);
    UIAnimationExtensions::HideCanvasGroup(*_group, 0.1f, 0.2f);
    // Twenty frames make 1 s, well past the 0.5 s at which the show would have finished had the
    // hide not stopped it.
    for (int frame = 0; frame < 20; ++frame) {
        StepFrame(0.05f);
        EXPECT_EQ(_group->Alpha(), 0) << "frame " << frame;
        EXPECT_LE(Scale(), 0) << "frame " << frame;
    }
}

TEST_F(UIAnimationExtensionsTest, ALightBounceRepeatsWithItsCallbackAndEndsAtOne) {
    SetShown(true);
    int calls = 0;
    UIAnimationExtensions::LightBounce(_group->Transform(), 3, 1.2f, 0.9f, 0, 0.1f,
                                       [&calls] { ++calls; });
    Engine::Time::SetTimeScale(0);
    Run(1);
    EXPECT_EQ(Scale(), 1);  // game time: a paused game stands still
    EXPECT_EQ(calls, 0);
    Engine::Time::SetTimeScale(1);
    // Two frames complete the first scaling of 0.1 s, which brings the scale to about its peak of
    // 1.2.
    Run(0.1f);
    EXPECT_GT(Scale(), 1.1f);
    // Three repetitions of 0.25 s end at 0.75 s of game time, so this second covers the 0.65 s
    // that remain.
    Run(1);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(UIAnimationExtensionsTest, ABounceAskedForNoRepetitionPlaysOnceNotForEver) {
    SetShown(true);
    int calls = 0;
    UIAnimationExtensions::LightBounce(_group->Transform(), 0, 1.2f, 0.9f, 0, 0.1f,
                                       [&calls] { ++calls; });
    // A single repetition takes 0.25 s. Two seconds would hold eight, so an endless bounce would
    // show up in the count.
    Run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Engine::Tweens::IsTweening(&_group->Transform()));
}

TEST_F(UIAnimationExtensionsTest, TheBouncedShowFadesAfterItsDelayAndBouncesAfterTwice) {
    UIAnimationExtensions::ShowCanvasGroupBounced(*_group, 1.2f, 0.9f, 0.5f, 0.2f);
    Run(0.45f);
    EXPECT_EQ(_group->Alpha(), 0);
    Run(0.15f);  // 0.6 s: the fade runs, the bounce still waits
    EXPECT_GT(_group->Alpha(), 0);
    EXPECT_EQ(Scale(), 0);
    // The bounce began to move at 1.0 s, after the second wait of 0.5 s, and is on its first way
    // up from 0.
    Run(0.5f);  // 1.1 s
    EXPECT_GT(Scale(), 0);
    Run(1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(_group->Alpha(), 1);
}

TEST_F(UIAnimationExtensionsTest, WhileTheGameIsPausedTheBouncedShowFadesInButDoesNotBounce) {
    Engine::Time::SetTimeScale(0);
    // The delay is 0 because that wait runs on game time: with a longer one the paused group would
    // not even begin to fade.
    UIAnimationExtensions::ShowCanvasGroupBounced(*_group, 1.2f, 0.9f, 0, 0.2f);
    Run(1);
    EXPECT_FLOAT_EQ(_group->Alpha(), 1);  // the fade is on real time
    EXPECT_EQ(Scale(), 0);                // the bounce on game time
}

TEST_F(UIAnimationExtensionsTest, ADestroyedGroupTakesItsPendingShowWithIt) {
    UIAnimationExtensions::ShowCanvasGroupBounced(*_group, 1.2f, 0.9f, 0.3f, 0.2f);
    UIAnimationExtensions::ShowCanvasGroup(*_group, 0.3f, 0.2f);
    // The object goes before the 0.3 s delay has passed, while the show is still waiting.
    Engine::Object::Destroy(_group->SceneObject().Get());
    Run(1);  // the links kill both with the object: nothing touches the destroyed group
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace Game
