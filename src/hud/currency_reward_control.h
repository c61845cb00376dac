#pragma once

// The result screen's reward panel: a currency reward, its multiplier ("X3") and the multiplied
// reward beside a rewarded-ad button that the owner wires. It starts visible, so a Show before
// any Hide does nothing. An animated show scales the reward block in after its delay and the
// button 0.1 s later, then pulses the button for ever; an animated hide scales both out in the
// same order and deactivates the panel. Its tweens ignore the time scale and carry the panel as
// id. The multiplied reward saturates at the int range.

#include <memory>
#include <tuple>

#include "host/framework/currency_definition.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/i_loom_ui.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {

class CurrencyRewardControl : public Engine::Behaviour, public Loomwork::UI::ILoomUi {
public:
    static constexpr float kButtonLagSeconds = 0.1f;
    static constexpr float kPulseAmplitude = 0.03f;
    static constexpr float kPulseStepSeconds = 0.18f;

    void Show(bool animate, float duration, float delay);
    void Hide(bool animate, float duration, float delay);

    // The run-time currency, else the template's definition; none without either.
    std::shared_ptr<const Loomwork::ICurrency> Currency() const;
    void SetCurrency(std::shared_ptr<const Loomwork::ICurrency> currency);

    int Reward() const { return _reward; }

    void SetReward(int reward);

    int RewardMultiplier() const { return _rewardMultiplier; }

    void SetRewardMultiplier(int multiplier);

    bool IsVisible() const { return _isVisible; }

    const Engine::Ref<Loomwork::UI::RewardedVideoButtonModule>& Button() const { return _button; }

    // The owner's line; the panel never writes it.
    const Engine::Ref<Engine::UI::UIText>& RewardText() const { return _rewardText; }

    const Engine::Ref<Engine::UI::UIText>& RewardValueText() const { return _rewardValueText; }

    float Alpha() const override { return _rootGroup ? _rootGroup->Alpha() : 1; }

    void SetAlpha(float alpha) override {
        if (_rootGroup) {
            _rootGroup->SetAlpha(alpha);
        }
    }

    Engine::Transform& Transform() const override { return Component::Transform(); }

    struct Parts {
        Engine::Ref<Engine::UI::CanvasGroup> rootGroup{};
        Engine::Ref<Engine::UI::RectTransform> rewardHolder{};
        Engine::Ref<Engine::UI::Image> rewardIcon1{};
        Engine::Ref<Engine::UI::Image> rewardIcon2{};
        Engine::Ref<Engine::UI::Image> rewardIcon2Outline{};
        Engine::Ref<Engine::UI::UIText> rewardText{};
        Engine::Ref<Engine::UI::UIText> rewardValueText{};
        Engine::Ref<Engine::UI::UIText> multiplierText{};
        Engine::Ref<Engine::UI::UIText> multipliedRewardText{};
        Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> button{};
        Engine::Ref<Loomwork::CurrencyDefinition> currencyDefinition{};
    };

    // Scene configuration, before the component wakes.
    void SetParts(Parts parts);

    template <class Self = CurrencyRewardControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootGroup", &Self::_rootGroup),
                          Field("_rewardHolder", &Self::_rewardHolder),
                          Field("_rewardIcon1", &Self::_rewardIcon1),
                          Field("_rewardIcon2", &Self::_rewardIcon2),
                          Field("_rewardIcon2Outline", &Self::_rewardIcon2Outline),
                          Field("_rewardText", &Self::_rewardText),
                          Field("_rewardValueText", &Self::_rewardValueText),
                          Field("_multiplierText", &Self::_multiplierText),
                          Field("_multipliedRewardText", &Self::_multipliedRewardText),
                          Field("_button", &Self::_button),
                          Field("_rewardMultiplier", &Self::_rewardMultiplier)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshIcons();
    void RefreshTexts();
    void StartPulse();
    // A scale tween of the panel on real time.
    Engine::Tween ScaleTo(Engine::Transform& transform, float target, float duration, float delay,
                          Engine::Ease ease);

    Engine::Ref<Engine::UI::CanvasGroup> _rootGroup;
    Engine::Ref<Engine::UI::RectTransform> _rewardHolder;
    Engine::Ref<Engine::UI::Image> _rewardIcon1;
    Engine::Ref<Engine::UI::Image> _rewardIcon2;
    Engine::Ref<Engine::UI::Image> _rewardIcon2Outline;
    Engine::Ref<Engine::UI::UIText> _rewardText;
    Engine::Ref<Engine::UI::UIText> _rewardValueText;
    Engine::Ref<Engine::UI::UIText> _multiplierText;
    Engine::Ref<Engine::UI::UIText> _multipliedRewardText;
    Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> _button;
    Engine::Ref<Loomwork::CurrencyDefinition> _currencyDefinition;
    int _rewardMultiplier = 3;
    std::shared_ptr<const Loomwork::ICurrency> _currency;
    int _reward = 0;
    bool _isVisible = true;
};

RUNTIME_TYPE_NAME(CurrencyRewardControl, "CurrencyRewardControl");

// The conversions of the panel's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CurrencyRewardControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(CurrencyRewardControl);

}  // namespace Game
