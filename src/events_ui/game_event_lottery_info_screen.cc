/*
 * Fills and animates a popup that names the resource a live event's lottery takes. The taps wired
 * in Awake and the back button meet in CloseByButton, which runs the opener's callback and then
 * Close. Close plays the closing steps and leaves the real closing to the base class at their end.
 * The tweens are tied to the screen itself, so Close and OnDestroy can stop them by passing this.
 */
#include "events_ui/game_event_lottery_info_screen.h"

#include <utility>

#include "buildings/popup_animation.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "settings/game_event_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void GameEventLotteryInfoScreen::Awake() {
    if (_closeButton) {
        // The handler reads _onClose when the tap comes, so it sees the callback that OnLoaded
        // stores later.
        _taps.push_back(_closeButton->OnClick.Subscribe([this] { CloseByButton(); }));
    }
    if (_touchBlocker) {
        _taps.push_back(_touchBlocker->OnClick.Subscribe([this] { CloseByButton(); }));
    }
}

void GameEventLotteryInfoScreen::OnLoaded(const Parameters& parameters) {
    _onClose = parameters.onClose;
    const auto controller = CurrentGameEventsController();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    // Without a controller, active settings or a key the popup still opens, and the line keeps the
    // text it already had.
    if (_spendResourceLine && settings != nullptr && !_spendResourceKey.empty()) {
        // The resource is named as the game's data names it: no resource has a translated name.
        _spendResourceLine->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                _spendResourceKey, Runtime::FormatArg::From(Runtime::EnumName(
                                       settings->LotterySettings()._lotteryResource))));
    }
    // The panel is hidden and locked before the base class loads the screen, so the show starts
    // from nothing; InteractableWhenPopped unlocks it at the end.
    HidePopup(_shade, _canvasGroup);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    UIScreen::OnLoaded(parameters);
    AnimatePopup(_shade, _canvasGroup, this, kShadeAlpha, 1, kStepSeconds, Engine::Ease::Linear,
                 Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<Engine::Object>::From(this), _canvasGroup, {}));
}

bool GameEventLotteryInfoScreen::IsInteractable() const {
    return !IsClosing() && _canvasGroup && _canvasGroup->Interactable();
}

std::string GameEventLotteryInfoScreen::SpendLine() const {
    return _spendResourceLine ? _spendResourceLine->Text() : std::string();
}

void GameEventLotteryInfoScreen::CloseByButton() {
    if (IsClosing()) {
        return;
    }
    // The callback runs before Close, while the screen does not yet count as closing. A direct
    // call of Close skips it.
    if (_onClose) {
        _onClose();
    }
    Close({});
}

void GameEventLotteryInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsInteractable()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    CloseByButton();
}

// The panel fades at once; the shade goes, then the panel shrinks, then the screen closes.
void GameEventLotteryInfoScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (!BeginClosing()) {
        return;
    }
    ClosingStarted();
    // Stops a show that is still running, which would otherwise work against the closing steps on
    // the same shade and panel.
    Engine::Tweens::Kill(this);
    CloseInSteps(_shade, _canvasGroup, this, kStepSeconds,
                 [self = Engine::Ref<GameEventLotteryInfoScreen>::From(this), result] {
                     if (self) {
                         // Calls the base version by name: the override would stop at
                         // BeginClosing, already used up above, and the screen would stay open.
                         // The reference is checked because the screen may be destroyed during the
                         // steps.
                         self->UIScreen::Close(result);
                     }
                 });
}

void GameEventLotteryInfoScreen::OnDestroy() {
    _taps.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventLotteryInfoScreen)
ENGINE_COMPONENT_TYPE(GameEventLotteryInfoScreen)

}  // namespace Game
