/*
 * Turns slider moves, button clicks and held buttons into one clamped amount, and shows that
 * amount with its price. Start ends by refreshing the displays, so Bind has to run first for the
 * scene parts to show the opening amount. Buttons and Tick change _value and go through
 * UpdateExchangeValues, which clamps it and moves the slider, while the slider's own event goes
 * through ValueChanged. Both paths end in ShowValue, which updates the price and then notifies the
 * screen. The free functions fill in a rule's texts and icon and animate the pop-up.
 */
#include "events_ui/resource_exchange_picker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "buildings/popup_animation.h"
#include "hud/resource_button_module.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The opening and the close take as long.
constexpr float kCloseSeconds = 0.2f;
constexpr float kShadeAlpha = 0.8f;

// The integer nearest to `x`, halves to the even neighbour, saturated to the int range.
int NearestExchangeInt(float x) {
    if (std::isnan(x)) {
        return 0;
    }
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5
    // gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(x);
    // As a float the largest int becomes 2147483648, one more than an int holds. The test
    // therefore uses >=, because casting an out-of-range float is undefined.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

}  // namespace

bool ResourceExchangePicker::IsUsableRule(const GameEventResourceExchangeSettings& rule) {
    return std::isfinite(rule._rate) && rule._rate > 0;
}

int ResourceExchangePicker::GetPossibleExchangeValue(const GameEventResourceExchangeSettings& rule,
                                                     int owned, int minValue, int maxValue) {
    if (!IsUsableRule(rule)) {
        return minValue;
    }
    // At a rate of 0.5, owning 5 gives 2.5 and so 2. The inner max keeps the upper bound from
    // dropping below the lower one, which std::clamp requires.
    return std::clamp(NearestExchangeInt(rule._rate * static_cast<float>(owned)), minValue,
                      std::max(minValue, maxValue));
}

// Divides where GetPossibleExchangeValue multiplies: 15 at a rate of 0.5 costs 30, and 1 at a rate
// of 100 rounds to 0 and is raised to 1. An unusable rate gives the largest int instead of a
// division by zero.
int ResourceExchangePicker::GetExchangedValue(int value, float exchangeRate) {
    if (!std::isfinite(exchangeRate) || exchangeRate <= 0) {
        return std::numeric_limits<int>::max();
    }
    return std::max(NearestExchangeInt(static_cast<float>(value) / exchangeRate), 1);
}

// The handlers capture `this`, so the picker must stay at the same address while they are
// subscribed. Old subscriptions are dropped first, so binding again does not leave two sets of
// handlers.
void ResourceExchangePicker::Bind(ResourceExchangePickerParts parts,
                                  std::function<void()> changed) {
    _parts = std::move(parts);
    _changed = std::move(changed);
    _subscriptions.clear();
    for (const auto& [button, direction] :
         {std::pair{_parts.increase, 1}, std::pair{_parts.decrease, -1}}) {
        if (!button) {
            continue;
        }
        _subscriptions.push_back(button->PressedDown.Subscribe(
            [this, d = direction](const Engine::UI::PointerEventData&) { StartHold(d); }));
        _subscriptions.push_back(
            button->GoesUp.Subscribe([this](const Engine::UI::PointerEventData&) { StopHold(); }));
        // A click is one step by itself, separate from the steps Tick adds while the button is
        // held.
        _subscriptions.push_back(button->OnClick.Subscribe([this, d = direction] {
            if (d > 0) {
                IncreaseValue();
            } else {
                DecreaseValue();
            }
        }));
    }
    if (_parts.slider) {
        _subscriptions.push_back(
            _parts.slider->OnValueChanged.Subscribe([this](float p) { ValueChanged(p); }));
    }
}

void ResourceExchangePicker::Start(const GameEventResourceExchangeSettings& rule, int exchangeValue,
                                   const std::string& placement) {
    _rule = rule;
    // Set before _value because it is the upper bound there. Keeping it at 1 or more also keeps
    // the bounds ordered for the later clamps.
    _exchangeValue = std::max(exchangeValue, MinExchangeValue);
    // Has to be cleared before the refresh below, since ShowValue leaves a frozen price alone.
    _frozen = false;
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    // Without a storage area the player counts as owning nothing, so the amount starts at 1.
    const int owned =
        storage ? storage->GetResource(std::string(PlayerStorage::kPlayerStorageId), rule._from)
                : 0;
    _value = GetPossibleExchangeValue(rule, owned, MinExchangeValue, _exchangeValue);
    if (_parts.price) {
        _parts.price->Initialize(rule._from, Cost(), placement);
    }
    UpdateExchangeValues();
}

int ResourceExchangePicker::Cost() const {
    return GetExchangedValue(_value, _rule._rate);
}

// Maps 1 to 0 and the full offer to 1: with an offer of 5, the amount 3 stands at 2 / 4 = 0.5. The
// early return also avoids dividing by zero.
float ResourceExchangePicker::PositionOf(int value) const {
    // An offer of exactly one stands at the end.
    if (_exchangeValue <= MinExchangeValue) {
        return 1;
    }
    return static_cast<float>(value - MinExchangeValue)
           / static_cast<float>(_exchangeValue - MinExchangeValue);
}

void ResourceExchangePicker::ValueChanged(float position) {
    position = std::isfinite(position) ? std::clamp(position, 0.0f, 1.0f) : 0.0f;
    if (_parts.fill) {
        _parts.fill->SetFillAmount(position);
    }
    const int span = std::max(_exchangeValue - MinExchangeValue, 0);
    // With an offer of 50, position 0.6 gives 49 * 0.6 = 29.4, rounded to 29, plus 1 = 30. The
    // slider is not written back, so the handle stays where it was dragged instead of snapping to
    // the rounded amount.
    _value = NearestExchangeInt(static_cast<float>(span) * position) + MinExchangeValue;
    ShowValue();
}

void ResourceExchangePicker::IncreaseValue() {
    // The saturating sum cannot wrap at the largest int, so the clamp that follows still sees a
    // value past the offer.
    _value = Runtime::SafePlus(_value, 1);
    UpdateExchangeValues();
}

void ResourceExchangePicker::DecreaseValue() {
    _value = Runtime::SafeMinus(_value, 1);
    UpdateExchangeValues();
}

void ResourceExchangePicker::UpdateExchangeValues() {
    // The slider keeps its position within its range: a value beyond a bound ends on it.
    _value = std::clamp(_value, MinExchangeValue, _exchangeValue);
    const float position = PositionOf(_value);
    if (_parts.slider) {
        // Set without notifying, or the slider's event would run ValueChanged and derive the
        // amount again from the position.
        _parts.slider->SetValueWithoutNotify(position);
    }
    if (_parts.fill) {
        _parts.fill->SetFillAmount(position);
    }
    ShowValue();
}

void ResourceExchangePicker::ShowValue() {
    if (_parts.value) {
        _parts.value->SetText(std::to_string(_value));
    }
    if (_parts.price && !_frozen) {
        _parts.price->UpdateAmount(Cost());
    }
    // Runs last so that the callback reads the new amount after the displays have it. It also runs
    // when clamping left the amount as it was.
    if (_changed) {
        _changed();
    }
}

// Restarts the speed-up from a single step. A hold that begins at the bound it moves towards ends
// at once.
void ResourceExchangePicker::StartHold(int direction) {
    StopHold();
    _holdDirection = direction;
    _holdStep = direction;
    _holdOffset = 0;
    if (!HoldGoesOn()) {
        StopHold();
    }
}

void ResourceExchangePicker::StopHold() {
    _holdDirection = 0;
}

// The sign of the step gives the direction. During a hold the step starts at 1 or -1 and only
// grows away from zero.
bool ResourceExchangePicker::HoldGoesOn() const {
    return _holdStep >= 1 ? _value < _exchangeValue : _value > MinExchangeValue;
}

void ResourceExchangePicker::Tick() {
    if (_holdDirection == 0) {
        return;
    }
    const int d = _holdDirection;
    // The offset gains 0.2 a frame, and each time it passes 1 the step grows by one. Taking off 1
    // instead of resetting keeps the remainder, so the pace stays at about five frames. Once the
    // step reaches 11 this block no longer runs.
    if (std::abs(_holdStep) <= 10) {
        _holdOffset += static_cast<float>(d) * 0.2f;
        if (std::abs(_holdOffset) > 1) {
            _holdOffset -= static_cast<float>(d);
            _holdStep += d;
        }
    }
    // The step carries its own sign, so adding also serves the decrease button. An overshoot is
    // clamped to the bound, where the hold then ends.
    _value = Runtime::SafePlus(_value, _holdStep);
    UpdateExchangeValues();
    if (!HoldGoesOn()) {
        StopHold();
    }
}

std::string ExchangeResourceName(ResourceType type) {
    const std::string* key = GameSettings::Get().GetResourceNameKey(type);
    return key == nullptr
               ? std::string(Runtime::EnumName(type))
               : Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(*key);
}

std::string FormatExchangeDescription(const std::string& key,
                                      const GameEventResourceExchangeSettings& rule) {
    const std::string pattern =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
    // The pattern comes from a translation, so a malformed one is logged and shown raw instead of
    // letting the exception reach the screen.
    try {
        return Runtime::Format(pattern, ExchangeResourceName(rule._from),
                               ExchangeResourceName(rule._to));
    } catch (const Runtime::FormatException&) {
        Runtime::Console::LogWarning("The exchange text of '" + key
                                     + "' is not a pattern of two resources: " + pattern);
        return pattern;
    }
}

void ShowExchangeRule(const GameEventResourceExchangeSettings& rule,
                      const Engine::Ref<Engine::UI::UIText>& title,
                      const Engine::Ref<Engine::UI::UIText>& description,
                      const std::string& descriptionKey,
                      const Engine::Ref<Engine::UI::Image>& icon) {
    if (title) {
        title->SetText(ExchangeResourceName(rule._to));
    }
    if (description) {
        description->SetText(FormatExchangeDescription(descriptionKey, rule));
    }
    if (icon) {
        const SpriteReference* sprite = GameSettings::Get().GetResourceIcon(rule._to);
        // A resource without an icon gets an empty sprite, so the picture of an earlier rule does
        // not remain.
        icon->SetSprite(sprite != nullptr ? Engine::Ref<Engine::Sprite>(sprite->Asset())
                                          : Engine::Ref<Engine::Sprite>{});
        icon->SetPreserveAspect(true);
    }
}

void PopExchangePopup(const Engine::Ref<Engine::UI::Image>& shade,
                      const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                      const Engine::TweenId& screen, std::function<void()> popped) {
    // Puts the pop-up in its hidden state before input is blocked and the animation starts.
    HidePopup(shade, panel);
    if (panel) {
        panel->SetInteractable(false);
    }
    // The callback holds its own reference to the panel because it runs after this function has
    // returned.
    AnimatePopup(shade, panel, screen, kShadeAlpha, 1, kCloseSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack, [panel, popped = std::move(popped)] {
                     if (panel) {
                         panel->SetInteractable(true);
                     }
                     if (popped) {
                         popped();
                     }
                 });
}

void CloseExchangePopup(const Engine::Ref<Engine::UI::Image>& shade,
                        const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                        const Engine::TweenId& screen, std::function<void()> closed) {
    // Without a panel nothing is animated and `closed` runs before this function returns, so it
    // must be callable.
    if (!panel) {
        closed();
        return;
    }
    panel->SetInteractable(false);
    // This fade runs beside the sequence below, not in it, so it needs its own time mode and id.
    Engine::UI::UiTweens::Fade(*panel, 0, kCloseSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen);
    // Steps run one after another: with a shade, `closed` comes after 0.2 + 0.2 = 0.4 s, without
    // one after 0.2 s.
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (shade) {
        sequence.Append(Engine::UI::UiTweens::Fade(*shade, 0, kCloseSeconds));
    }
    sequence.Append(Engine::TransformTweens::Scale(panel->Transform(), 0, kCloseSeconds))
        .AppendCallback(std::move(closed))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen);
}

}  // namespace Game
