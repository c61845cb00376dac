/*
 * Connects the exchange pop-up's controls to its picker and makes sure a paid exchange is credited
 * once. Awake wires the buttons, OnLoaded gives the picker its rule and limit and starts the
 * opening, and Update drives the picker each frame. A successful purchase arrives in OnExchanged,
 * which adds the chosen amount and closes. All ways out go through the Close without arguments,
 * which animates the panel away before the base class closes the screen.
 */
#include "events_ui/game_event_exchange_screen.h"

#include <memory>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "hud/resource_button_module.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void GameEventExchangeScreen::Awake() {
    for (const Engine::Ref<Engine::UI::Button>& button : {_closeButton, _touchBlocker}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { InternalClose(); }));
        }
    }
    _picker.Bind({.value = _toValue,
                  .price = _exchangeButton,
                  .increase = _increaseExchangeValue,
                  .decrease = _descreaseExchangeValue,
                  .fill = _exchangeValueFill,
                  .slider = _exchangeValueSlider},
                 {});
    if (_exchangeButton) {
        _subscriptions.push_back(
            _exchangeButton->SuccessPurchase.Subscribe([this] { OnExchanged(); }));
        // Captures nothing, since it needs only the type that ran short; the screen's own state
        // stays as it was.
        _subscriptions.push_back(_exchangeButton->NotEnough.Subscribe([](ResourceType type, int) {
            NotEnough::DisplayShopOnValidSection(type, NotEnoughSource);
        }));
    }
}

void GameEventExchangeScreen::OnLoaded(const Parameters& parameters) {
    // The rule's texts and icon and the picker's amount are set before the pop-up animation
    // starts, so the panel never appears with stale content.
    ShowExchangeRule(parameters.ExchangeSettings, _title, _description, _descriptionKey, _toIcon);
    _picker.Start(parameters.ExchangeSettings, parameters.ExchangeValue, RewardPlacement);
    UIScreen::OnLoaded(parameters);
    PopExchangePopup(_shade, _canvasGroup, this,
                     [self = Engine::Ref<GameEventExchangeScreen>::From(this)] {
                         // The opening may finish after the screen is destroyed, so the callback
                         // holds a Ref and tests it. Until it runs, the back button is suppressed.
                         if (self) {
                             self->_contentInteractable = true;
                         }
                     });
}

void GameEventExchangeScreen::Update() {
    _picker.Tick();
}

void GameEventExchangeScreen::OnExchanged() {
    // A second purchase signal, or one that arrives while the screen closes, must not add the
    // amount again.
    if (IsClosing() || _exchanged) {
        return;
    }
    _exchanged = true;
    const GameEventResourceExchangeSettings& rule = _picker.Rule();
    // The price is paid already: without the controller the save still receives what it bought.
    if (const auto controller = CurrentGameEventsController()) {
        static_cast<void>(
            controller->AddGameEventResource(rule._to, _picker.Value(), RewardPlacement));
    } else if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        static_cast<void>(storage->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                               rule._to, _picker.Value(), RewardPlacement));
    }
    _picker.Freeze();
    Close();
}

void GameEventExchangeScreen::InternalClose() {
    Close();
}

void GameEventExchangeScreen::Close() {
    // BeginClosing lets only the first call through, so repeated taps cannot start a second
    // closing animation.
    if (!BeginClosing()) {
        return;
    }
    _contentInteractable = false;
    _picker.StopHold();
    ClosingStarted();
    // Must precede CloseExchangePopup: that call gets the same id, so killing afterwards would
    // take the closing tweens too.
    Engine::Tweens::Kill(this);
    CloseExchangePopup(_shade, _canvasGroup, this,
                       [self = Engine::Ref<GameEventExchangeScreen>::From(this)] {
                           if (self) {
                               // Named with its class to reach the base version, which really
                               // closes the screen; the version above only starts the animation.
                               self->UIScreen::Close(Loomwork::UI::UntypedScreenValue{});
                           }
                       });
}

void GameEventExchangeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (_contentInteractable) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void GameEventExchangeScreen::OnDestroy() {
    // The handlers capture a plain this pointer and must be dropped before the screen goes.
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventExchangeScreen)
ENGINE_COMPONENT_TYPE(GameEventExchangeScreen)

}  // namespace Game
