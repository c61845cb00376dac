/*
 * Tests the reward panel's texts, icons and show/hide timing on a scene built by Make. The fixture
 * keeps its own copy of the parts, so tests can read labels, icons and scales for which the panel
 * has no getters. Animation is checked by stepping frames by hand to moments on either side of the
 * expected starts and ends.
 */
#include "hud/currency_reward_control.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"

namespace Game {
namespace {

// A concrete currency made in code, with its name and icon filled in by the constructor; the
// default name lets CreateInstance build it without arguments.
class Coins final : public Loomwork::CurrencyDefinition {
public:
    explicit Coins(std::string name = "Coins") {
        _name = std::move(name);
        _icon = Engine::Sprite::Create(_name, {0, 0, 64, 64});
    }
};

// The panel as the result screen's template holds it: the reward block, three icons, the texts
// and the ad button; `withDefault` gives it a template currency.
class CurrencyRewardControlTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    void Make(bool withDefault) {
        auto object = Engine::SceneObject::Create("RewardPanel");
        // The object is inactive while the panel is added, so Awake runs only at the final
        // SetActive(true), when the parts are already set.
        object->SetActive(false);
        const auto child = [&object](const char* name) {
            return Engine::SceneObject::Create(name, object->Transform());
        };
        CurrencyRewardControl::Parts parts;
        parts.rootGroup = object->AddComponent<Engine::UI::CanvasGroup>();
        parts.rewardHolder = child("Reward")->AddComponent<Engine::UI::RectTransform>();
        parts.rewardIcon1 = child("Icon1")->AddComponent<Engine::UI::Image>();
        parts.rewardIcon2 = child("Icon2")->AddComponent<Engine::UI::Image>();
        parts.rewardIcon2Outline = child("Icon2Outline")->AddComponent<Engine::UI::Image>();
        parts.rewardValueText = child("Value")->AddComponent<Engine::UI::UIText>();
        parts.multiplierText = child("Multiplier")->AddComponent<Engine::UI::UIText>();
        parts.multipliedRewardText = child("Multiplied")->AddComponent<Engine::UI::UIText>();
        auto ad = child("AdButton");
        ad->AddComponent<Loomwork::UI::LoomButton>();
        parts.button = ad->AddComponent<Loomwork::UI::RewardedVideoButtonModule>();
        if (withDefault) {
            parts.currencyDefinition =
                Engine::Ref(Engine::ScriptableObject::CreateInstance<Coins>());
        }
        _parts = parts;
        _panel = object->AddComponent<CurrencyRewardControl>();
        _panel->SetParts(parts);
        object->SetActive(true);
    }

    float HolderScale() const { return _parts.rewardHolder->Transform().LocalScale().x; }

    float ButtonScale() const { return _parts.button->Transform().LocalScale().x; }

    bool Active() const { return _panel->SceneObject()->ActiveSelf(); }

    CurrencyRewardControl::Parts _parts;
    Engine::Ref<CurrencyRewardControl> _panel;
};

TEST_F(CurrencyRewardControlTest, TheTextsShowTheRewardTheMultiplierAndASaturatedProduct) {
    Make(true);
    // Neither value was set by the test: 3 is the default multiplier and 0 the default reward,
    // both written by Awake.
    EXPECT_EQ(_parts.multiplierText->Text(), "X3");
    EXPECT_EQ(_parts.multipliedRewardText->Text(), "0");
    _panel->SetReward(40);
    EXPECT_EQ(_parts.rewardValueText->Text(), "40");
    EXPECT_EQ(_parts.multipliedRewardText->Text(), "120");
    _panel->SetReward(std::numeric_limits<int>::max());
    EXPECT_EQ(_parts.multipliedRewardText->Text(), std::to_string(std::numeric_limits<int>::max()));
    // The maximum int times -2 is -4294967294, below the int range, so the text stops at the
    // minimum.
    _panel->SetRewardMultiplier(-2);
    EXPECT_EQ(_parts.multipliedRewardText->Text(), std::to_string(std::numeric_limits<int>::min()));
}

TEST_F(CurrencyRewardControlTest, TheIconsFollowTheRunTimeCurrencyElseTheTemplatesElseNone) {
    for (const bool withDefault : {true, false}) {
        SCOPED_TRACE(withDefault ? "with a template currency" : "without one");
        Make(withDefault);
        const auto icon = [this] {
            return _parts.rewardIcon2Outline->Sprite();
        };
        EXPECT_EQ(static_cast<bool>(icon()), withDefault);
        // Holds even without a currency, because the image settings are applied along with a null
        // sprite.
        EXPECT_TRUE(_parts.rewardIcon1->PreserveAspect());
        const auto gems = std::make_shared<Coins>("Gems");
        _panel->SetCurrency(gems);
        EXPECT_EQ(_panel->Currency(), gems);
        EXPECT_EQ(icon(), gems->Icon());
        EXPECT_EQ(_parts.rewardIcon1->Sprite(), gems->Icon());
        // Clearing the run-time currency falls back to the template's icon, or to none when there
        // is no template.
        _panel->SetCurrency(nullptr);
        EXPECT_EQ(static_cast<bool>(icon()), withDefault);
    }
}

TEST_F(CurrencyRewardControlTest, AnAnimatedShowLagsTheButtonThenPulsesItAndAHideDeactivates) {
    Make(true);
    _panel->Show(true, 0.5f, 0);  // visible from the start: nothing
    EXPECT_EQ(HolderScale(), 1);
    // Kill finding nothing under the panel's id shows that the ignored Show started no tween.
    EXPECT_EQ(Engine::Tweens::Kill(_panel.Get()), 0);

    // An immediate hide leaves the scales at 1, so the zeros checked after the next Show come from
    // Show itself.
    _panel->Hide(false, 0.4f, 0);
    EXPECT_FALSE(Active());
    _panel->Hide(true, 0.4f, 0);  // hidden already: nothing
    _panel->Show(true, 0.5f, 0.2f);
    EXPECT_TRUE(Active());
    EXPECT_EQ(HolderScale(), 0);
    EXPECT_EQ(ButtonScale(), 0);
    Engine::Time::SetTimeScale(0);  // the panel runs on real time
    // At 0.25 s the holder is 0.05 s past its 0.2 s delay, while the button does not start until
    // 0.3 s.
    StepFrame(0.25f);
    EXPECT_GT(HolderScale(), 0);
    EXPECT_EQ(ButtonScale(), 0);  // 0.1 s later
    // This reaches 0.85 s, beyond the holder's end at 0.7 s and the button's at 0.8 s. The button
    // is compared with a tolerance because its pulse may already have begun.
    StepFrames(3, 0.2f);
    EXPECT_EQ(HolderScale(), 1);
    EXPECT_NEAR(ButtonScale(), 1, 0.001);
    // One frame of kPulseStepSeconds carries the button to the peak of the bounce, 1.03.
    StepFrame(0.18f);  // the pulse's first step
    EXPECT_NEAR(ButtonScale(), 1 + CurrencyRewardControl::kPulseAmplitude, 0.001);

    _panel->Hide(true, 0.3f, 0);
    // The holder finishes at 0.3 s but the button runs from 0.1 s to 0.4 s, so at 0.35 s the panel
    // must still be active.
    StepFrame(0.35f);
    EXPECT_EQ(HolderScale(), 0);
    EXPECT_TRUE(Active());  // the button's 0.1 s later
    // At 0.45 s the button's tween is over, and its completion has deactivated the panel.
    StepFrame(0.1f);
    EXPECT_FALSE(Active());
}

}  // namespace
}  // namespace Game
