/*
 * Shows one offered backpack and closes with an answer. Loading fills the texts, the places line
 * and one of two buttons from the input: a free offer gets the plain get button, any other the
 * ticket-or-video module. Both buttons lead to the same take step, which closes with Purchased. A
 * missing view is skipped while loading, so the rest of the offer still appears.
 */
#include "hero_screens/backpacks/backpack_screen.h"

#include <memory>
#include <utility>

#include "buildings/buildings_services.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"

namespace Game {

namespace {

void SetActive(const auto& component, bool active) {
    if (component) {
        component->SceneObject()->SetActive(active);
    }
}

}  // namespace

void BackpackScreen::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _closeButton = std::move(views.closeButton);
    _getButton = std::move(views.getButton);
    _touchBlocker = std::move(views.touchBlocker);
    _placesRoot = std::move(views.placesRoot);
    _descriptionText = std::move(views.descriptionText);
    _placesText = std::move(views.placesText);
    _ticketRewardedVideoButtonModule = std::move(views.ticketRewardedVideoButtonModule);
    _hero = std::move(views.hero);
    _characterBackpack = std::move(views.characterBackpack);
}

void BackpackScreen::Awake() {
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->SetAdsPlacement(AdsPlacement);
        _ticketRewardedVideoButtonModule->SetTicketPlacement(TicketPlacement);
        _completed = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            this, &BackpackScreen::OnTicketAdUseCompleted);
    }
    if (_getButton) {
        _get = _getButton->OnClick.Subscribe([this] { Take(); });
    }
    CloseOnPress(_closeButton);
    CloseOnTouchBlocker(_touchBlocker);
}

void BackpackScreen::OnLoaded(const Input& input) {
    _input = input;
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    const bool owned = save != nullptr && save->IsBackpackOwned(_input.ID);
    if (_descriptionText) {
        _descriptionText->SetKey(owned ? OwnedDescriptionKey : DescriptionKey);
    }
    if (_characterBackpack) {
        _characterBackpack->Select(_input.ID);
    }
    if (_placesText) {
        // Copied to a local so that the formatter holds the number itself and not the screen. With
        // 5 places the "+{0}" text becomes "+5".
        const int places = _input.Places;
        _placesText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [places](const Runtime::CulturePtr& culture, const std::string& text) {
                return culture ? Runtime::Format(*culture, text, places)
                               : Runtime::Format(text, places);
            }));
        _placesText->SetKey(PlacesKey);
    }
    if (_placesRoot) {
        _placesRoot->SetActive(_input.Places > 0);
    }
    SetActive(_getButton, _input.IsFree);
    SetActive(_ticketRewardedVideoButtonModule, !_input.IsFree);
    if (_ticketRewardedVideoButtonModule && !_input.IsFree) {
        // Blank placements keep the ones set at wake-up.
        _ticketRewardedVideoButtonModule->Initialize("", "");
    }
    // The seen count lives in the save, so without one no preview is reported. It goes up with
    // each load: a third opening of the same backpack reports 3.
    if (save != nullptr) {
        EquipmentServices::Current().TrackBackpackPreview(
            _input.ID, save->GetAndIncreaseBackpackSeenCount(_input.ID));
    }
    PopupScreen::OnLoaded(input);

    PopWindowIn();
}

void BackpackScreen::OnTicketAdUseCompleted(bool /*usedTicket*/, bool success) {
    // A video not watched leaves the offer open for another try.
    if (success) {
        Take();
    }
}

// Ignores a press once closing has begun, so two quick clicks on the get button play the spend
// feedback once and give one answer.
void BackpackScreen::Take() {
    if (IsClosing()) {
        return;
    }
    BuildingsServices::Current().PlayResourceSpendFeedback(ResourceType::Money);
    Close(PurchaseScreenResult::Purchased);
}

// Unsubscribes as soon as closing starts, so a ticket or video that completes while the screen is
// on its way out no longer reaches it.
void BackpackScreen::OnClosing() {
    _completed.Reset();
}

// Repeats the reset for a screen that is destroyed without closing first.
void BackpackScreen::OnDestroy() {
    _completed.Reset();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(BackpackScreen)

void RegisterBackpackScreenComponentTypes() {
    Engine::ComponentTypes::Register<BackpackScreen>();
}

}  // namespace Game
