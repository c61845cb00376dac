#pragma once

// The amount part of the exchange pop-ups (a themed store's, a live event's): they turn one
// resource into another by a rule, and the player picks how much to get, from 1 to the most
// offered, with a slider or the increase and decrease buttons, which speed up while held (one
// step more every five frames, up to 11 a frame); the price button shows and takes the cost.
// The picker owns the chosen amount; its screen owns the opening, the close and what the
// exchange adds. A rule whose rate is not positive and finite offers nothing (the screens refuse
// to open on it), and an offer below 1 reads 1.
//
//     _picker.Bind({.value = _toValue, .price = _exchangeButton, ...}, [this] { Shown(); });
//     _picker.Start(rule, exchangeValue, RewardPlacement);   // on the player's `From`
//     _picker.Tick();                                         // each frame, for the hold

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "settings/game_event_resource_exchange_settings.h"

namespace Engine {
class TweenId;

namespace UI {
class CanvasGroup;
class Image;
class Slider;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game {

// The scene elements the picker drives; any may be missing.
struct ResourceExchangePickerParts {
    Engine::Ref<Engine::UI::UIText> value;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> price;
    Engine::Ref<Loomwork::UI::LoomButton> increase;
    Engine::Ref<Loomwork::UI::LoomButton> decrease;
    Engine::Ref<Engine::UI::Image> fill;
    Engine::Ref<Engine::UI::Slider> slider;
};

class ResourceExchangePicker {
public:
    static constexpr int MinExchangeValue = 1;

    // Whether `rule` can be offered at all: its rate positive and finite.
    [[nodiscard]] static bool IsUsableRule(const GameEventResourceExchangeSettings& rule);
    // The most of the rule's `_to` that `owned` of its `_from` buys, within [minValue, maxValue].
    [[nodiscard]] static int GetPossibleExchangeValue(const GameEventResourceExchangeSettings& rule,
                                                      int owned, int minValue, int maxValue);
    // The cost in `_from` of `value` of `_to`: at least 1.
    [[nodiscard]] static int GetExchangedValue(int value, float exchangeRate);

    // Wires the buttons and the slider; `changed` runs after every change of the amount.
    void Bind(ResourceExchangePickerParts parts, std::function<void()> changed);
    // Starts on the most the player's `_from` in "PlayerStorage" buys, the price button
    // paying with `placement`.
    void Start(const GameEventResourceExchangeSettings& rule, int exchangeValue,
               const std::string& placement);

    // The slider's handler: the amount of position `position` (0 … 1).
    void ValueChanged(float position);
    void IncreaseValue();
    void DecreaseValue();
    // The amount back within 1 … the offer, and every display on it.
    void UpdateExchangeValues();
    // One frame of a held button.
    void Tick();
    void StopHold();

    [[nodiscard]] int Value() const { return _value; }

    [[nodiscard]] int Cost() const;

    [[nodiscard]] int ExchangeValue() const { return _exchangeValue; }

    [[nodiscard]] const GameEventResourceExchangeSettings& Rule() const { return _rule; }

    [[nodiscard]] bool IsHolding() const { return _holdDirection != 0; }

    // Once the exchange is paid: the price stays as it was taken.
    void Freeze() { _frozen = true; }

private:
    void StartHold(int direction);
    [[nodiscard]] bool HoldGoesOn() const;
    [[nodiscard]] float PositionOf(int value) const;
    void ShowValue();

    ResourceExchangePickerParts _parts;
    std::function<void()> _changed;
    GameEventResourceExchangeSettings _rule;
    int _exchangeValue = MinExchangeValue;
    int _value = MinExchangeValue;
    bool _frozen = false;
    // The hold routine: its direction (0 when none runs), step and offset.
    int _holdDirection = 0;
    int _holdStep = 0;
    float _holdOffset = 0;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// The localized name of `type`, or its own name without a key.
[[nodiscard]] std::string ExchangeResourceName(ResourceType type);

// The text of `key` with {0} the paid resource's name and {1} the received one's; a translation
// that is no such pattern shows as it is.
[[nodiscard]] std::string FormatExchangeDescription(const std::string& key,
                                                    const GameEventResourceExchangeSettings& rule);

// The texts and the picture of `rule`: the received resource's name as `title`, the text of
// `descriptionKey` over both names, the received resource's icon with its aspect kept.
void ShowExchangeRule(const GameEventResourceExchangeSettings& rule,
                      const Engine::Ref<Engine::UI::UIText>& title,
                      const Engine::Ref<Engine::UI::UIText>& description,
                      const std::string& descriptionKey,
                      const Engine::Ref<Engine::UI::Image>& icon);

// The exchange pop-ups' opening: from nothing, the shade to 0.8 and the panel in with out-back
// over 0.2 s, unscaled, tagged with `screen`; the panel takes input from the end on, when
// `popped` runs.
void PopExchangePopup(const Engine::Ref<Engine::UI::Image>& shade,
                      const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                      const Engine::TweenId& screen, std::function<void()> popped);

// The exchange pop-ups' close: the panel fades out (out-expo) while the shade fades, then the
// panel shrinks to nothing and `closed` runs; 0.2 s each, unscaled, tagged with `screen`.
void CloseExchangePopup(const Engine::Ref<Engine::UI::Image>& shade,
                        const Engine::Ref<Engine::UI::CanvasGroup>& panel,
                        const Engine::TweenId& screen, std::function<void()> closed);

}  // namespace Game
