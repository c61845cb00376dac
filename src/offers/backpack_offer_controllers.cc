#include "offers/backpack_offer_controllers.h"

#include "settings/backpack_settings.h"

namespace Game {

namespace {

const GameSettings::BackpackSettings& Backpacks() {
    return GameSettings::Get().Backpacks();
}

}  // namespace

float CharacterBackpackOfferController::Time() const {
    return static_cast<float>(Backpacks().OfferTime());
}

float CharacterBackpackOfferController::CooldownTime() const {
    return static_cast<float>(Backpacks().CooldownTime());
}

Engine::Ref<Engine::Sprite>
CharacterBackpackOfferController::GetIcon(const BackpackOfferId&) const {
    return {};
}

OfferTimeContainer<BackpackOfferId>&
CharacterBackpackOfferController::SavedContainer(GameSaveData&) {
    return Detail::RunOfferContainer<CharacterBackpackOfferController, 0, BackpackOfferId>();
}

OfferTimeContainer<BackpackOfferId>&
CharacterBackpackOfferController::SavedCooldownContainer(GameSaveData&) {
    return Detail::RunOfferContainer<CharacterBackpackOfferController, 1, BackpackOfferId>();
}

float CharacterBackpackActiveOfferController::OfferTime() const {
    return static_cast<float>(Backpacks().OfferTime());
}

OfferTimeContainer<BackpackOfferId>&
CharacterBackpackActiveOfferController::SavedContainer(GameSaveData&) {
    return Detail::RunOfferContainer<CharacterBackpackActiveOfferController, 2, BackpackOfferId>();
}

}  // namespace Game
