/*
 * Runs a backpack stand as a cycle of waiting, showing, selling and cooling down. Enabling the
 * stand starts CreationRoutine, which reads the advertised id from the save and shows the model;
 * walking on opens the screen, and its answer comes back through OnScreenClosed. A purchase
 * updates the save first and then starts the routine again, this time with the cooldown. The save
 * holds the ads order and the bonus count, while the stand keeps a copy of the id it is selling.
 */
#include "player/equipment/character_backpack_offer.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_component_types.h"
#include "player/player_bag.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {

namespace {

const GameSettings::BackpackSettings& Backpacks() {
    return GameSettings::Get().Backpacks();
}

}  // namespace

void CharacterBackpackOffer::ConsumeCurrentOffer() {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    if (save == nullptr) {
        return;
    }
    // Collecting comes before the switch below, which moves the advertised id on. The result is
    // ignored, so a backpack that cannot be collected still earns the bonus.
    if (const std::optional<std::string>& current = save->CurrentAdsOfferBackpack()) {
        static_cast<void>(save->TryCollectBackpack(*current, true));
    }
    save->SetPlayerBackpackCapacityBonusAdsCount(save->PlayerBackpackCapacityBonusAdsCount() + 1);
    save->SwitchAdsOfferBackpack();
    // Raised last, so listeners read the new bonus count and the next advertised id.
    PlayerBag::Updated().Raise();
}

bool CharacterBackpackOffer::HasActiveOffer() {
    const auto active = CharacterBackpackActiveOfferController::Instance();
    const auto offers = CharacterBackpackOfferController::Instance();
    // A missing controller counts as no offer, so a scene without them does not block the stand.
    return (active && active->HasActive()) || (offers && !offers->CanCreate());
}

void CharacterBackpackOffer::SetBackpackActive(bool active) {
    if (_backpack) {
        _backpack->Select(_backpackID);
    }
    if (_root) {
        _root->SetActive(active);
    }
}

void CharacterBackpackOffer::ConsumeOffer() {
    // The update event raised inside ConsumeCurrentOffer can run code that destroys this stand, so
    // it is checked again before a routine is started on it.
    const auto self = Engine::Ref<CharacterBackpackOffer>::From(this);
    ConsumeCurrentOffer();
    if (self) {
        StartCreation(false);
    }
}

void CharacterBackpackOffer::OnEnable() {
    BehaviourTrigger::OnEnable();
    StartCreation(true);
}

void CharacterBackpackOffer::OnBeginInteraction(PlayerCharacter&) {
    EquipmentServices& services = EquipmentServices::Current();
    if (!BackpackActive() || services.IsBackpackScreenOpen() || HasActiveOffer()) {
        return;
    }
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // The count before the purchase picks the step, so the screen shows what this purchase adds;
    // without a save it is step 0.
    const int places = Backpacks().GetExtendedCapacityStep(
        save != nullptr ? save->PlayerBackpackCapacityBonusAdsCount() : 0);
    const auto self = Engine::Ref<CharacterBackpackOffer>::From(this);
    static_cast<void>(
        services.OpenBackpackScreen(_backpackID, places, [self](PurchaseScreenResult result) {
            if (self) {
                self->OnScreenClosed(result);
            }
        }));
}

void CharacterBackpackOffer::OnEndInteraction(PlayerCharacter&) {
    EquipmentServices& services = EquipmentServices::Current();
    if (services.IsBackpackScreenOpen()) {
        services.CloseBackpackScreen();
    }
}

void CharacterBackpackOffer::OnScreenClosed(PurchaseScreenResult result) {
    if (result != PurchaseScreenResult::Purchased) {
        return;
    }
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    if (save == nullptr) {
        return;
    }
    // The id is copied because ConsumeOffer restarts the routine that overwrites `_backpackID`,
    // and the stand itself may be gone afterwards.
    const std::string bought = _backpackID;
    // Ownership is read before ConsumeOffer collects the backpack; read later, a new backpack
    // would look like one already owned and would not be made active.
    const bool wasOwned = save->IsBackpackOwned(bought);
    ConsumeOffer();
    if (!wasOwned) {
        const std::string old = save->GetActivePlayerBackpack();
        save->SetActivePlayerBackpack(bought);
        EquipmentServices::Current().TrackBackpackChange(old, bought, true);
    }
}

void CharacterBackpackOffer::StartCreation(bool startCreation) {
    // A creation still waiting is stopped first, so two routines do not compete over the id and
    // the root.
    if (_creation.IsRunning()) {
        StopRoutine(_creation);
    }
    _creation = StartRoutine(CreationRoutine(startCreation));
}

Engine::Routine CharacterBackpackOffer::CreationRoutine(bool startCreation) {
    co_yield Engine::WaitUntil{[] {
        return Location::WasPlayerSpawned();
    }};
    SetBackpackActive(false);
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // The id is copied out of the save, so it stays valid across the cooldown wait.
    const std::optional<std::string> advertised =
        save != nullptr ? save->CurrentAdsOfferBackpack() : std::nullopt;
    if (!advertised || advertised->empty()) {
        SceneObject()->SetActive(false);
        co_return;
    }
    _backpackID = *advertised;
    // True comes from OnEnable and skips the wait; false follows a purchase and leaves the stand
    // hidden for the cooldown, with `_backpackID` already naming the next backpack.
    if (!startCreation) {
        co_yield Engine::WaitForSeconds{static_cast<float>(Backpacks().CooldownTime())};
    }
    // The save is fetched again because the current one may have changed during the wait.
    if (const auto current = CurrentSaveArea<PetsAndBackpacksArea>()) {
        current->MarkBackpackSeen(_backpackID, false);
    }
    SetBackpackActive(true);
}

RUNTIME_RECORD_CONVERSIONS(CharacterBackpackOffer)

void RegisterCharacterBackpackOfferComponentTypes() {
    Engine::ComponentTypes::Register<CharacterBackpackOffer>();
}

}  // namespace Game
