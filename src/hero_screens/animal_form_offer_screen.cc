/*
 * Offers the player an animal form in a popup, either free through a button or for a ticket or an
 * ad through the shared module. Awake connects the controls, and OnLoaded picks the view for the
 * requested form, fills in the texts and starts two routines on it: a delayed transformation and a
 * steady spin. Both ways of taking the offer close the screen with OfferTaken set, and the
 * subscriptions end as soon as closing starts.
 */
#include "hero_screens/animal_form_offer_screen.h"

#include <string>
#include <utility>

#include "hero_screens/localized_format.h"
#include "hero_screens/popup_motion.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"

namespace Game {

const char* AnimalFormOfferScreen::TitleKey(PlayerAnimalFormType type) {
    // Bear is the one form with a name of its own here; any other type gets the placeholder key.
    return type == PlayerAnimalFormType::Bear ? "animal_form_bear_name_key" : "key_not_specified";
}

void AnimalFormOfferScreen::Awake() {
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->SetAdsPlacement(AdsPlacement);
        _ticketRewardedVideoButtonModule->SetTicketPlacement(TicketPlacement);
        _completed = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            this, &AnimalFormOfferScreen::OnTicketAdUseCompleted);
    }
    if (_getButton) {
        _taken = _getButton->OnClick.Subscribe([this] { Close(Result{.OfferTaken = true}); });
    }
    CloseOnPress(_closeButton);
    CloseOnPress(_closeButton2);
}

void AnimalFormOfferScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    UIScreen::OnLoaded(parameters);
    // Cleared first, so a load that finds no matching view does not keep the one from an earlier
    // load.
    _view = {};
    for (const Engine::Ref<AnimalFormView>& view : _offerViews) {
        if (!view) {
            continue;
        }
        const bool shown = view->Type() == _parameters.Type;
        view->SceneObject()->SetActive(shown);
        // If several views have the requested type, all are shown, but only the first is spun and
        // transformed.
        if (shown && !_view) {
            _view = view;
        }
    }
    // The preview's 3D scene turns as a whole.
    _spinTarget = _view ? _view->Scene() : Engine::Ref<Engine::SceneObject>{};
    if (_title) {
        _title->SetKey(TitleKey(_parameters.Type));
    }
    if (_timeText) {
        const int minutes = _parameters.Time;
        _timeText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [minutes, key = _timeText->SceneKey()](const Runtime::CulturePtr& culture,
                                                   const std::string& text) {
                return FormatLocalized(key, culture, text, minutes);
            }));
    }
    if (_getButton) {
        // Exactly one way to take the offer is shown: this button when it is free, else the ticket
        // and ad module.
        _getButton->SceneObject()->SetActive(_parameters.Free);
    }
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->SceneObject()->SetActive(!_parameters.Free);
        if (!_parameters.Free) {
            // Blank placements keep the ones set at wake-up.
            _ticketRewardedVideoButtonModule->Initialize("", "");
        }
    }
    PopWindowIn();
    // Each routine is stopped before its new start, so loading again cannot leave two running on
    // the same preview.
    StopRoutine(_transforming);
    _transforming = StartRoutine(TransformLater());
    StopRoutine(_spinning);
    _spinning =
        _spinTarget
            ? StartRoutine(SpinOnRealTime(_spinTarget, _rotationAxis, _rotationAngularSpeed))
            : Engine::RoutineHandle{};
}

Engine::Routine AnimalFormOfferScreen::TransformLater() {
    // Waits in real time, so a paused or slowed game does not hold back the transformation.
    co_yield Engine::WaitForSecondsRealtime{TransformDelaySeconds};
    // Checked after the wait, because the view is read only now and may be empty if no form
    // matched.
    if (!_view) {
        co_return;
    }
    // Player and animal get the trigger in the same frame, so their animations start together; a
    // missing animator is skipped.
    for (const Engine::Ref<Engine::Animator>& animator : {_view->Player(), _view->Animal()}) {
        if (animator) {
            animator->SetTrigger(TransformTrigger);
        }
    }
}

void AnimalFormOfferScreen::OnTicketAdUseCompleted(bool /*usedTicket*/, bool success) {
    // An ad not watched to the end leaves the offer open for another try.
    if (success) {
        Close(Result{.OfferTaken = true});
    }
}

// Released when closing begins, so a press or an ad that ends during the closing animation cannot
// close the screen a second time.
void AnimalFormOfferScreen::OnClosing() {
    _completed.Reset();
    _taken.Reset();
}

void AnimalFormOfferScreen::OnDestroy() {
    // Covers a screen destroyed without having gone through OnClosing.
    _completed.Reset();
    _taken.Reset();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(AnimalFormView)
RUNTIME_RECORD_CONVERSIONS(AnimalFormOfferScreen)

void RegisterAnimalFormOfferScreenComponentTypes() {
    Engine::ComponentTypes::Register<AnimalFormView>();
    Engine::ComponentTypes::Register<AnimalFormOfferScreen>();
}

}  // namespace Game
