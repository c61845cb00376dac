/*
 * Runs the golden tool popup from wake-up to close. Awake sets up the ad button and collects the
 * tool containers, which OnLoaded then relies on to show the offered one, fill the texts and start
 * the model turning. A successful ad or ticket closes the screen with the offer taken.
 */
#include "hero_screens/offer_screen.h"

#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/popup_motion.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"

namespace Game {

const char* OfferScreen::TitleKey(UpgradeType type) {
    switch (type) {
    case UpgradeType::Pickaxe:
    case UpgradeType::NewPickaxe:
    case UpgradeType::XmasPickaxe:
        return PickaxeNameKey;
    default:
        return AxeNameKey;
    }
}

void OfferScreen::SetViews(Views views) {
    _shade = std::move(views.shade);
    _canvasGroup = std::move(views.canvasGroup);
    _title = std::move(views.title);
    _timeText = std::move(views.timeText);
    _ticketRewardedVideoButtonModule = std::move(views.ticketRewardedVideoButtonModule);
    _closeButton = std::move(views.closeButton);
    _rotator = std::move(views.rotator);
}

void OfferScreen::Awake() {
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->SetAdsPlacement(AdsPlacement);
        _ticketRewardedVideoButtonModule->SetTicketPlacement(TicketPlacement);
        _completed = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            this, &OfferScreen::OnTicketAdUseCompleted);
    }
    CloseOnPress(_closeButton);
    if (_rotator) {
        // Inactive containers are included, since OnLoaded may have to switch on one that starts
        // hidden.
        _offerViews = _rotator->GetComponentsInChildren<OfferScreenContainer>(true);
    }
}

void OfferScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    UIScreen::OnLoaded(parameters);
    // Cleared first, so a type without a container turns nothing instead of keeping an earlier
    // model. If several containers match, all are shown and the last one's model turns.
    _spinTarget = {};
    for (const Engine::Ref<OfferScreenContainer>& view : _offerViews) {
        const bool shown = view->Type() == _parameters.Type;
        view->SceneObject()->SetActive(shown);
        if (shown) {
            _spinTarget = view->Model();
        }
    }
    if (_title) {
        _title->SetKey(TitleKey(_parameters.Type));
    }
    if (_timeText) {
        // The formatter outlives this call, so it captures a copy of the minutes; with a Time of 5
        // it puts 5 into the localized text whenever that is formatted.
        const int minutes = _parameters.Time;
        _timeText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [minutes](const Runtime::CulturePtr&, const std::string& text) {
                return Runtime::Format(text, minutes);
            }));
    }
    if (_ticketRewardedVideoButtonModule) {
        // Blank placements keep the ones set at wake-up.
        _ticketRewardedVideoButtonModule->Initialize("", "");
    }
    PopWindowIn();
    // Any earlier routine is stopped before a new one starts, so loading again cannot leave two of
    // them turning models.
    StopRoutine(_spinning);
    _spinning =
        _spinTarget
            ? StartRoutine(SpinOnRealTime(_spinTarget, _rotationAxis, _rotationAngularSpeed))
            : Engine::RoutineHandle{};
}

void OfferScreen::OnTicketAdUseCompleted(bool /*usedTicket*/, bool success) {
    // A video not watched leaves the offer open for another try.
    if (success) {
        // A ticket and a watched video count the same: only success decides the result.
        Close(Result{.OfferTaken = true});
    }
}

void OfferScreen::OnClosing() {
    // Dropping the subscription here keeps an ad result that arrives during closing from calling
    // Close again.
    _completed.Reset();
}

void OfferScreen::OnDestroy() {
    // Covers a screen destroyed without having been closed.
    _completed.Reset();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(OfferScreenContainer)
RUNTIME_RECORD_CONVERSIONS(OfferScreen)

void RegisterOfferScreenComponentTypes() {
    Engine::ComponentTypes::Register<OfferScreenContainer>();
    Engine::ComponentTypes::Register<OfferScreen>();
}

}  // namespace Game
