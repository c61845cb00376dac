#pragma once

// The pop-up a live event opens when the player lacks its resource and its screen has no offers
// section: it turns another resource into the event's one at the event's rate. The player picks
// how much to get on the exchange pop-ups' picker, from 1 to the missing amount; the price button
// takes the cost from "PlayerStorage" and the chosen amount is added through the events
// controller, both with the placement "EventExchangeScreen", then the screen closes, once. Without
// the cost the store opens on the paid resource ("event_exchange_screen") and the screen stays.
// The close button and the shade close it without an exchange; the back button does too once the
// opening has ended. Every tween runs on unscaled time with the screen as its id.
//
//     GameEventExchangeScreen::Show({.ExchangeValue = missing, .ExchangeSettings = rule});

#include <string>
#include <tuple>
#include <vector>

#include "events_ui/resource_exchange_picker.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_resource_exchange_settings.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;

namespace UI {
class Button;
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

struct GameEventExchangeScreenParameters {
    // The most of `To` one exchange takes: the amount missing.
    int ExchangeValue = 0;
    GameEventResourceExchangeSettings ExchangeSettings;
};

class GameEventExchangeScreen final
    : public Loomwork::UI::UIScreen<GameEventExchangeScreen, GameEventExchangeScreenParameters> {
public:
    using Parameters = GameEventExchangeScreenParameters;

    static constexpr const char* RewardPlacement = "EventExchangeScreen";
    static constexpr const char* NotEnoughSource = "event_exchange_screen";

    // The chosen amount and its controls.
    ResourceExchangePicker& Picker() { return _picker; }

    const ResourceExchangePicker& Picker() const { return _picker; }

    // Whether the exchange was paid and its amount added.
    [[nodiscard]] bool Exchanged() const { return _exchanged; }

    [[nodiscard]] bool IsPanelInteractable() const { return _contentInteractable; }

    // The close button's and the shade's tap.
    void InternalClose();

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventExchangeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_title", &Self::_title),
                          Field("_description", &Self::_description),
                          Field("_descriptionKey", &Self::_descriptionKey),
                          Field("_toIcon", &Self::_toIcon),
                          Field("_toValue", &Self::_toValue),
                          Field("_exchangeButton", &Self::_exchangeButton),
                          Field("_increaseExchangeValue", &Self::_increaseExchangeValue),
                          Field("_descreaseExchangeValue", &Self::_descreaseExchangeValue),
                          Field("_exchangeValueFill", &Self::_exchangeValueFill),
                          Field("_exchangeValueSlider", &Self::_exchangeValueSlider)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnExchanged();
    void Close();
    using UIScreen::Close;

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::UIText> _title;
    Engine::Ref<Engine::UI::UIText> _description;
    std::string _descriptionKey;
    Engine::Ref<Engine::UI::Image> _toIcon;
    Engine::Ref<Engine::UI::UIText> _toValue;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _exchangeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _increaseExchangeValue;
    Engine::Ref<Loomwork::UI::LoomButton> _descreaseExchangeValue;
    Engine::Ref<Engine::UI::Image> _exchangeValueFill;
    Engine::Ref<Engine::UI::Slider> _exchangeValueSlider;

    ResourceExchangePicker _picker;
    bool _contentInteractable = false;
    bool _exchanged = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GameEventExchangeScreen, "Game.GameEventExchangeScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventExchangeScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventExchangeScreen);

}  // namespace Game
