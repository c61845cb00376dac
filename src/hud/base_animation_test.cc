/*
 * Drives fade and scale animations on scene objects, stepping frames by hand and reading back
 * alpha, scale and callback counts. The fixture installs the tweens and builds each animation with
 * its show info; the tests call Show or Hide and then step time with Run, often in parts, to look
 * before and after the moment that matters. The last test puts lists of scales through a table of
 * cases.
 */
#include "hud/base_animation.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"

namespace Game {
namespace {

using Info = Sunmeadow::Utils::TweenAnimationInfo;

Info MakeInfo(float delay, float duration, bool ignoreTimeScale = false) {
    Info info;
    info.SetDelay(delay);
    info.SetDuration(duration);
    info.SetIsNeedIgnoreTimeScale(ignoreTimeScale);
    return info;
}

class BaseAnimationTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    BaseAnimationTest() { Engine::Tweens::Install(); }

    // The time scale is global and the fade test ends with it at 0; left so, game time would stand
    // still for whatever runs next.
    ~BaseAnimationTest() override { Engine::Time::SetTimeScale(1); }

    // The image goes on before the animation, and Alpha later reads it as the first of the fade's
    // graphics.
    static Engine::Ref<FadeAnimation> Fade(const Info& show) {
        auto object = Engine::SceneObject::Create("Fade");
        object->AddComponent<Engine::UI::Image>();
        auto fade = object->AddComponent<FadeAnimation>();
        fade->SetShowInfo(show);
        return fade;
    }

    static Engine::Ref<ScaleAnimation> Scale(const Info& show) {
        auto scale = Engine::SceneObject::Create("Scale")->AddComponent<ScaleAnimation>();
        scale->SetShowInfo(show);
        return scale;
    }

    static float Alpha(const Engine::Ref<FadeAnimation>& fade) {
        return fade->Graphics().front()->Color().a;
    }

    static float ScaleOf(const Engine::Ref<ScaleAnimation>& scale) {
        return scale->Transform().LocalScale().x;
    }

    // Steps `seconds` in frames of 0.05 s.
    void Run(float seconds) {
        // The margin absorbs the rounding of the summed steps, which could otherwise add a frame:
        // 0.15 s takes three frames. A length between two frames rounds up, so 0.12 s would take
        // three as well.
        for (float done = 0; done < seconds - 1e-4f; done += 0.05f) {
            StepFrame(0.05f);
        }
    }
};

TEST_F(BaseAnimationTest, AFadeShowsAndHidesAtOnceOrAnimatedWithItsInfosDelayAndTimeMode) {
    auto fade = Fade(MakeInfo(0.2f, 0.4f, true));
    fade->Hide(true);
    EXPECT_EQ(Alpha(fade), 0);
    EXPECT_FALSE(fade->Graphics().front()->Enabled());
    int calls = 0;
    Engine::Time::SetTimeScale(0);  // real time: the fade runs anyway
    fade->Show(false, [&calls] { ++calls; });
    EXPECT_TRUE(fade->IsShown());
    // A delay of 0.2 s and a duration of 0.4 s place the fade between 0.2 s and 0.6 s; the checks
    // fall at 0.15, 0.4 and 0.7 s.
    Run(0.15f);
    EXPECT_EQ(Alpha(fade), 0);  // still waiting its delay
    Run(0.25f);
    EXPECT_GT(Alpha(fade), 0);
    EXPECT_TRUE(fade->Graphics().front()->Enabled());
    Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha(fade), 1);
    EXPECT_EQ(calls, 1);

    fade->Hide(false, [&calls] { ++calls; });  // hides as it shows, on real time
    Run(0.7f);
    EXPECT_FLOAT_EQ(Alpha(fade), 0);
    EXPECT_FALSE(fade->Graphics().front()->Enabled());
    EXPECT_EQ(calls, 2);
}

TEST_F(BaseAnimationTest, AScaleFollowsItsCurveOnGameTime) {
    Info info = MakeInfo(0, 1);
    info.SetCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1));
    auto scale = Scale(info);
    scale->SetScales(true, 0, 2);
    scale->Show(false);
    Engine::Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(ScaleOf(scale), 0);  // game time stands still
    Engine::Time::SetTimeScale(1);
    Run(0.5f);
    // Half a second on a linear curve from 0 to 2 gives 1. One 0.05 s frame moves the scale by
    // 0.1, so the margin allows for one frame either way.
    EXPECT_NEAR(ScaleOf(scale), 1, 0.11f);
    scale->Hide(true);
    EXPECT_EQ(ScaleOf(scale), 0);
    EXPECT_FALSE(scale->IsShown());
}

TEST_F(BaseAnimationTest, ASwitchedOffDirectionReturnsWithoutItsCallbackAndKeepsTheState) {
    auto fade = Fade(MakeInfo(0, 0.2f));
    fade->SetSwitches(false, true, true);
    bool called = false;
    fade->Show(false, [&called] { called = true; });
    // Longer than the 0.2 s show, so one that had started would be over and have called back.
    Run(0.5f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fade->IsShown());
    EXPECT_EQ(fade->ShowTime(), 0);
}

struct ListCase {
    const char* name;
    std::vector<float> showTimes;  // below 0: that member's show is switched off
    bool isImmediately;
    int chosen;           // the member whose finish brings the callback; -1: at once
    float callbackAfter;  // seconds
};

TEST_F(BaseAnimationTest, AListCallsBackOnceFromItsSlowestMemberOrAtOnceWhenNoneWouldRun) {
    const ListCase cases[] = {
        {"an empty list", {}, false, -1, 0},
        {"the first of the slowest wins a tie", {0.3f, 0.5f, 0.5f}, false, 1, 0.5f},
        {"immediately: the first member, at once", {0.3f, 0.5f}, true, 0, 0},
        {"the chosen member is switched off", {-1, -1}, false, -1, 0},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Engine::Ref<BaseAnimation>> list;
        for (float time : c.showTimes) {
            // A switched-off member still gets an ordinary length, so it is the switch that keeps
            // it from running and not a missing duration.
            auto scale = Scale(MakeInfo(0, time < 0 ? 0.2f : time));
            scale->SetSwitches(time >= 0, true, true);
            list.push_back(scale);
        }
        int calls = 0;
        BaseAnimationExtensions::Show(list, c.isImmediately, [&calls] { ++calls; });
        // With no member to wait for, or an immediate show, the callback has run by the time Show
        // returns.
        if (c.chosen < 0 || c.isImmediately) {
            EXPECT_EQ(calls, 1);
        } else {
            // For 0.5 s this looks at 0.4 s, when the 0.3 s member is done but must not have
            // called back, and then at 0.6 s.
            Run(c.callbackAfter - 0.1f);
            EXPECT_EQ(calls, 0);
            Run(0.2f);
            EXPECT_EQ(calls, 1);
        }
        // Gives the other half of a tie time to add a second call, which would be wrong.
        Run(1);
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
}  // namespace Game
