/*
 * Runs a claim that can happen only once. Loading swaps in the event's own claim button if there
 * is one, wires both buttons to Claim, fills in the header and reward, and fades the root in with
 * input off; the end of the fade turns input on. Claim then sets _claimed, hands over to the
 * current events controller and closes the screen. Taps and the back button both depend on
 * IsInteractable, which combines that flag with the root's state. The controller is looked up
 * afresh at each use, and each use copes with its absence.
 */
#include "events_ui/game_event_ended_screen.h"

#include <memory>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/event_template_button.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// Without _root this stays false, so Claim returns early and the back button is suppressed.
bool GameEventEndedScreen::IsInteractable() const {
    return !_claimed && _root && _root->Interactable();
}

void GameEventEndedScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _taps.clear();
    // Has to come before the subscriptions: it may put another button into _claimButton, and the
    // loop below takes the buttons as they are at that moment.
    UseEventClaimButton();
    // Closing claims too: both buttons lead to the one claim.
    for (const auto& button : {_claimButton, _closeButton}) {
        if (button) {
            _taps.push_back(button->OnClick.Subscribe([this] { Claim(); }));
        }
    }
    ShowHeader();
    ShowReward();
    if (_claimButton) {
        _claimButton->SetInteractable(false);
    }
    if (_root) {
        _root->SetInteractable(false);
        _root->SetAlpha(0);
        // Unscaled time lets the fade end even while the game's time scale is zero; input depends
        // on that end. The id lets Claim and OnDestroy kill the fade.
        Engine::UI::UiTweens::Fade(*_root, 1, kShowSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([self = Engine::Ref<GameEventEndedScreen>::From(this)] {
                // The screen may be gone when the fade completes, hence the Ref, and a claimed
                // screen must not take input again.
                if (self && !self->_claimed) {
                    self->_root->SetInteractable(true);
                    if (self->_claimButton) {
                        self->_claimButton->SetInteractable(true);
                    }
                }
            });
    }
    UIScreen::OnLoaded(parameters);
}

void GameEventEndedScreen::UseEventClaimButton() {
    const auto controller = CurrentGameEventsController();
    const Engine::Ref<GameEventViewContent> content =
        controller ? controller->ShownEventViewContent() : Engine::Ref<GameEventViewContent>();
    // Without a controller, content or template the scene's own button stays and gets the
    // subscription.
    if (content && content->EndScreenButtonTemplate()) {
        _claimButton = ReplaceWithEventButton(*content->EndScreenButtonTemplate(), _claimButton,
                                              "GameEventEndedScreen");
    }
}

void GameEventEndedScreen::ShowHeader() {
    const auto controller = CurrentGameEventsController();
    const Engine::Ref<GameEventViewContent> content =
        controller ? controller->ShownEventViewContent() : Engine::Ref<GameEventViewContent>();
    if (_backTransform && content && content->EndScreenDecor()) {
        _decor = Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *content->EndScreenDecor(), &_backTransform->Transform());
    }
    // An empty key leaves the header text as the scene has it.
    if (_headerText && content && !content->EventCompleteScreenHeaderTextKey().empty()) {
        _headerText->SetKey(content->EventCompleteScreenHeaderTextKey(), true);
    }
}

void GameEventEndedScreen::ShowReward() {
    const auto controller = CurrentGameEventsController();
    if (controller == nullptr) {
        return;
    }
    // The pair is also kept in the fields, so the accessors report what is displayed: an amount of
    // 6 shows as "x6".
    const auto [type, amount] = controller->GetCompletedEventReward();
    _rewardType = type;
    _rewardAmount = amount;
    if (_rewardIcon) {
        // A type without an icon clears the sprite instead of leaving the previous one beside the
        // new amount.
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(type);
        _rewardIcon->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                               : nullptr);
        _rewardIcon->SetPreserveAspect(true);
    }
    if (_rewardAmountText) {
        _rewardAmountText->SetText("x" + std::to_string(amount));
    }
}

// Once: a second tap, on either button, finds the screen already claimed.
void GameEventEndedScreen::Claim() {
    if (_claimed || !IsInteractable()) {
        return;
    }
    // Set before the controller is called, so a tap raised during the calls below already fails
    // the check above.
    _claimed = true;
    if (_root) {
        _root->SetInteractable(false);
    }
    for (const auto& button : {_claimButton, _closeButton}) {
        if (button) {
            button->SetInteractable(false);
        }
    }
    if (const auto controller = CurrentGameEventsController()) {
        controller->ClaimCompletedEventReward();
        controller->FinishEventActivityLater(kFinishDelaySeconds);
    }
    ClosingStarted();
    Engine::Tweens::Kill(this);
    Close({});
}

void GameEventEndedScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // During the fade and after a claim the press is suppressed; in between, going back claims the
    // reward like a button does.
    if (IsInteractable()) {
        Claim();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void GameEventEndedScreen::OnDestroy() {
    // The tap handlers hold a plain this pointer, so they must not outlive the screen.
    _taps.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventEndedScreen)
ENGINE_COMPONENT_TYPE(GameEventEndedScreen)

}  // namespace Game
