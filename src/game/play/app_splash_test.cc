/*
 * Runs a splash without a progress view through host steps, direct sets and animation, reading the
 * result from `Progress`. The fixture sets its own share and speed, so the expected numbers follow
 * from 0.55 and 0.015 rather than from the class defaults.
 */
#include "game/play/app_splash.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"

namespace Game {
namespace {

// A fixed pair of counts standing in for the host's progress.
struct Steps final : Halden::IBootstrapProgressContext {
    Steps(int completed, int total) : completed(completed), total(total) {}

    int TotalSteps() const override { return total; }

    int CompletedSteps() const override { return completed; }

    int completed;
    int total;
};

class AppSplashTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    AppSplashTest() {
        // Set up before the splash, whose animation is created through `Tweens`.
        Engine::Tweens::Install();
        _splash = Engine::SceneObject::Create("Splash")->AddComponent<AppSplash>();
        _splash->SetBootstrapMaxProgress(0.55f);
        _splash->SetProgressAnimationSpeed(0.015f);
    }

    Engine::Ref<AppSplash> _splash;
};

TEST_F(AppSplashTest, HostStepsFillTheBarUpToItsShareAndNeverMoveItBack) {
    struct Case {
        int completed;
        int total;
        float shown;
    };

    // The cases share one splash, so their order matters: 10 of 20 shows 0.55 x 0.5 = 0.275, 5 of
    // 20 would give 0.1375 and is ignored, a total of 0 is skipped, and 20 of 20 reaches 0.55.
    for (const Case& item :
         {Case{10, 20, 0.275f}, Case{5, 20, 0.275f}, Case{3, 0, 0.275f}, Case{20, 20, 0.55f}}) {
        SCOPED_TRACE(item.completed);
        _splash->StepRunning(Steps(item.completed, item.total));
        _splash->StepCompleted(Steps(item.completed, item.total));
        EXPECT_FLOAT_EQ(_splash->Progress(), item.shown);
    }
}

TEST_F(AppSplashTest, SetProgressClampsAndStopsTheAnimation) {
    for (auto [given, shown] : {std::pair{1.7f, 1.0f}, std::pair{-0.2f, 0.0f}}) {
        _splash->SetProgress(given);
        EXPECT_EQ(_splash->Progress(), shown);
    }
    _splash->AnimateProgressTo(0.5f);
    _splash->SetProgress(0.1f);
    // Time for a surviving tween to move the bar away from 0.1.
    StepFrames(4);
    EXPECT_FLOAT_EQ(_splash->Progress(), 0.1f);
}

TEST_F(AppSplashTest, AnimationMovesAtItsSpeedOnRealTimeAndNeverBackward) {
    _splash->SetProgress(0.55f);
    _splash->AnimateProgressTo(0.5f);  // already above: nothing
    StepFrame(1);
    EXPECT_FLOAT_EQ(_splash->Progress(), 0.55f);

    // With scaled time stopped, movement below can come only from unscaled time.
    Engine::Time::SetTimeScale(0);
    _splash->AnimateProgressTo(0.6f);  // (0.6 - 0.55) / 0.015 = 3.33 s
    StepFrames(13, 0.25f);             // 3.25 s
    EXPECT_NEAR(_splash->Progress(), 0.55f + 3.25f * 0.015f, 1e-4f);
    // The total of 3.35 s passes the 3.33 s duration, and the bar rests exactly on the target.
    StepFrame(0.1f);
    EXPECT_FLOAT_EQ(_splash->Progress(), 0.6f);

    _splash->StepCompleted(Steps(1, 20));  // a host step below the bar changes nothing
    EXPECT_FLOAT_EQ(_splash->Progress(), 0.6f);
}

TEST_F(AppSplashTest, TheFirstSplashIsCurrentUntilItGoes) {
    auto second = Engine::SceneObject::Create("Second")->AddComponent<AppSplash>();
    EXPECT_EQ(AppSplash::Current(), _splash);
    Engine::Object::Destroy(_splash->SceneObject().Get());
    // Lets the destruction take place before the check.
    StepFrame();
    // The second splash still exists but does not take over, because a splash claims the place
    // only in `Awake`.
    EXPECT_FALSE(AppSplash::Current());
}

}  // namespace
}  // namespace Game
