/*
 * Checks the badge through a button and directly, stepping frames by hand so that tweens advance
 * by known amounts. The fixture builds one badge whose group sits on the same object, so Scale()
 * sees the fades' scale and the bounce alike. The first test compares alpha and movement for four
 * switches; the second follows SetActive's events and the object's activity.
 */
#include "hud/notification_badge.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "hud/button_with_badge_extended.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"

namespace Game {
namespace {

// A bouncing badge on a button, its dot's group on the badge's own object.
class NotificationBadgeTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    NotificationBadgeTest() {
        Engine::Tweens::Install();
        const auto object = Engine::SceneObject::Create("Badge");
        // Inactive while it is put together, so that OnEnable finds the group and the bounce flag
        // already set.
        object->SetActive(false);
        _group = object->AddComponent<Engine::UI::CanvasGroup>();
        _badge = object->AddComponent<NotificationBadge>();
        _badge->SetParts(_group, true);
        object->SetActive(true);
        _button = Engine::SceneObject::Create("Button")->AddComponent<ButtonWithBadgeExtended>();
        _button->SetParts({}, _badge);
    }

    float Scale() const { return _group->Transform().LocalScale().x; }

    // Whether the scale keeps changing over the next half second.
    bool Bounces() {
        float low = Scale();
        float high = Scale();
        for (int frame = 0; frame < 10; ++frame) {
            StepFrame(0.05f);
            low = std::min(low, Scale());
            high = std::max(high, Scale());
        }
        // The bounce swings by 0.1 either way, well above this threshold of 0.01.
        return high - low > 0.01f;
    }

    Engine::Ref<Engine::UI::CanvasGroup> _group;
    Engine::Ref<NotificationBadge> _badge;
    Engine::Ref<ButtonWithBadgeExtended> _button;
};

TEST_F(NotificationBadgeTest, TheButtonShowsItsBadgeAnimatedOrAtOnceAndBouncingOnlyWhenShown) {
    struct Case {
        bool active;
        bool animated;
        float alphaAtOnce;
        float alphaAfterHalfASecond;
        bool bounces;
    };

    const Case cases[] = {
        {true, true, 0, 1, true},
        {true, false, 1, 1, true},
        {false, true, 1, 0, false},
        {false, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        // From the opposite state, still.
        _badge->HideImmediate();
        if (!c.active) {
            // A hide case starts fully shown, undoing the alpha and scale of 0 that HideImmediate
            // left.
            _group->SetAlpha(1);
            _group->Transform().SetLocalScale({1, 1, 1});
            Engine::Tweens::Kill(_group.Get());
        }
        _button->SetBadgeActive(c.active, c.animated);
        EXPECT_EQ(_group->Alpha(), c.alphaAtOnce) << c.active << c.animated;
        // Ten steps of 0.05 s make the half second, longer than the 0.2 s fade.
        StepFrames(10, 0.05f);
        EXPECT_FLOAT_EQ(_group->Alpha(), c.alphaAfterHalfASecond) << c.active << c.animated;
        EXPECT_EQ(Bounces(), c.bounces) << c.active << c.animated;
    }
}

TEST_F(NotificationBadgeTest, SwitchingTheBadgeOffDeactivatesItsObjectOnceTheHideHasStarted) {
    int changes = 0;
    _badge->OnBadgeStateChanged.Add([&changes] { ++changes; });
    _badge->SetActive(true, true);  // active from the start: nothing happens
    EXPECT_EQ(changes, 0);

    _badge->SetActive(false, true);
    // The deactivation waits in Hide's callback for the next tween update.
    EXPECT_TRUE(_badge->SceneObject()->ActiveSelf());
    EXPECT_EQ(changes, 2);  // the hide's, then the state's
    EXPECT_FALSE(_badge->IsVisible());
    // One frame of 0.05 s is enough, though the fade would take 0.2 s.
    StepFrame(0.05f);
    EXPECT_FALSE(_badge->SceneObject()->ActiveSelf());

    _badge->SetActive(true, false);
    EXPECT_TRUE(_badge->SceneObject()->ActiveSelf());
    EXPECT_TRUE(_badge->IsVisible());
    // ShowImmediate writes the alpha outright, whatever the cut-off hide left behind.
    EXPECT_EQ(_group->Alpha(), 1);
    _badge->SetActive(false, false);
    EXPECT_FALSE(_badge->SceneObject()->ActiveSelf());
    EXPECT_EQ(_group->Alpha(), 0);
}

}  // namespace
}  // namespace Game
