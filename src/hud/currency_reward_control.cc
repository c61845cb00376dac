/*
 * Keeps a reward panel's icons and texts in step with its currency, reward and multiplier, and
 * animates the panel in and out. Setters store a value and refresh the affected parts at once,
 * while Awake does a first refresh from the configured values. Show and Hide are guarded by one
 * visibility flag, which changes when the call is made and not when the animation ends. Both first
 * kill the tweens tagged with the panel, so opposite animations never run together.
 */
#include "hud/currency_reward_control.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "ui/tweening/tweening_extensions.h"

namespace Game {

namespace {

void SetIcon(const Engine::Ref<Engine::UI::Image>& image, const Engine::Ref<Engine::Sprite>& icon) {
    if (image) {
        // A null icon is written as well, so losing the currency clears the old sprite.
        image->SetSprite(icon);
        image->SetImageType(Engine::UI::Image::Type::Simple);
        image->SetPreserveAspect(true);
    }
}

void SetText(const Engine::Ref<Engine::UI::UIText>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void CurrencyRewardControl::SetParts(Parts parts) {
    _rootGroup = std::move(parts.rootGroup);
    _rewardHolder = std::move(parts.rewardHolder);
    _rewardIcon1 = std::move(parts.rewardIcon1);
    _rewardIcon2 = std::move(parts.rewardIcon2);
    _rewardIcon2Outline = std::move(parts.rewardIcon2Outline);
    _rewardText = std::move(parts.rewardText);
    _rewardValueText = std::move(parts.rewardValueText);
    _multiplierText = std::move(parts.multiplierText);
    _multipliedRewardText = std::move(parts.multipliedRewardText);
    _button = std::move(parts.button);
    _currencyDefinition = std::move(parts.currencyDefinition);
}

void CurrencyRewardControl::Awake() {
    RefreshIcons();
    RefreshTexts();
}

void CurrencyRewardControl::OnDestroy() {
    Engine::Tweens::Kill(this);
}

std::shared_ptr<const Loomwork::ICurrency> CurrencyRewardControl::Currency() const {
    // A currency set at run time wins; setting null later brings the template's definition back.
    if (_currency) {
        return _currency;
    }
    return _currencyDefinition.Shared();
}

void CurrencyRewardControl::SetCurrency(std::shared_ptr<const Loomwork::ICurrency> currency) {
    _currency = std::move(currency);
    RefreshIcons();
}

void CurrencyRewardControl::SetReward(int reward) {
    _reward = reward;
    RefreshTexts();
}

void CurrencyRewardControl::SetRewardMultiplier(int multiplier) {
    _rewardMultiplier = multiplier;
    RefreshTexts();
}

void CurrencyRewardControl::RefreshIcons() {
    const std::shared_ptr<const Loomwork::ICurrency> currency = Currency();
    const Engine::Ref<Engine::Sprite> icon = currency ? currency->Icon() : nullptr;
    SetIcon(_rewardIcon1, icon);
    SetIcon(_rewardIcon2, icon);
    SetIcon(_rewardIcon2Outline, icon);
}

void CurrencyRewardControl::RefreshTexts() {
    SetText(_rewardValueText, std::to_string(_reward));
    SetText(_multiplierText, "X" + std::to_string(_rewardMultiplier));
    // The product is formed in 64 bits, where two ints cannot overflow, and clamped afterwards:
    // 2147483647 times 3 shows as 2147483647.
    SetText(_multipliedRewardText, std::to_string(Runtime::SaturateToInt32(
                                       std::int64_t{_reward} * std::int64_t{_rewardMultiplier})));
}

void CurrencyRewardControl::StartPulse() {
    if (_button) {
        // The endless pulse carries the panel's id, as nothing else would end it when the panel
        // hides or is destroyed.
        Loomwork::TweeningExtensions::DOBounceInfinite(_button->Transform(), kPulseAmplitude,
                                                       kPulseStepSeconds)
            .SetId(this);
    }
}

Engine::Tween CurrencyRewardControl::ScaleTo(Engine::Transform& transform, float target,
                                             float duration, float delay, Engine::Ease ease) {
    return Engine::TransformTweens::Scale(transform, target, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetId(this)
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

void CurrencyRewardControl::Show(bool animate, float duration, float delay) {
    if (_isVisible) {
        return;
    }
    _isVisible = true;
    // Drops a hide still in progress, whose completion would otherwise deactivate the panel just
    // shown.
    Engine::Tweens::Kill(this);
    SceneObject()->SetActive(true);
    // An immediate show writes scale 1 explicitly, because an earlier animated hide may have left
    // the parts at 0.
    const float start = animate ? 0 : 1;
    if (_rewardHolder) {
        _rewardHolder->Transform().SetLocalScale({start, start, start});
    }
    if (_button) {
        _button->Transform().SetLocalScale({start, start, start});
    }
    if (!animate) {
        StartPulse();
        return;
    }
    if (_rewardHolder) {
        ScaleTo(_rewardHolder->Transform(), 1, duration, delay, Engine::Ease::OutBack);
    }
    if (_button) {
        // The pulse waits for the scale-in to finish, since both drive the scale of the same
        // transform. With a delay of 0.2 and a duration of 0.5, the button grows from 0.3 s to 0.8
        // s and pulses from then on.
        ScaleTo(_button->Transform(), 1, duration, delay + kButtonLagSeconds, Engine::Ease::OutBack)
            .OnComplete([this] { StartPulse(); });
    }
}

void CurrencyRewardControl::Hide(bool animate, float duration, float delay) {
    if (!_isVisible) {
        return;
    }
    _isVisible = false;
    Engine::Tweens::Kill(this);
    const auto deactivate = [this] {
        SceneObject()->SetActive(false);
    };
    // With neither part there is no tween whose completion could deactivate the panel, so it
    // happens at once.
    if (!animate || (!_rewardHolder && !_button)) {
        deactivate();
        return;
    }
    if (_rewardHolder) {
        Engine::Tween holder =
            ScaleTo(_rewardHolder->Transform(), 0, duration, delay, Engine::Ease::InBack);
        // Only the last tween to finish may deactivate the panel. That is the button's when there
        // is one, as it starts later and lasts equally long; the holder's takes over only without
        // a button.
        if (!_button) {
            holder.OnComplete(deactivate);
        }
    }
    if (_button) {
        ScaleTo(_button->Transform(), 0, duration, delay + kButtonLagSeconds, Engine::Ease::InBack)
            .OnComplete(deactivate);
    }
}

RUNTIME_RECORD_CONVERSIONS(CurrencyRewardControl)
ENGINE_COMPONENT_TYPE(CurrencyRewardControl)

}  // namespace Game
