#include "offers/animal_form_offer_controllers.h"

#include "offers/offers_component_types.h"
#include "platform/engine/component_types.h"
#include "save/game_save_data.h"

namespace Game {

namespace {

const PlayerAnimalFormSettings& Forms() {
    return GameSettings::Get().GetPlayerAnimalFormSettings();
}

}  // namespace

float PlayerAnimalFormOfferController::Time() const {
    return Forms().Time();
}

float PlayerAnimalFormOfferController::CooldownTime() const {
    return Forms().CooldownTime();
}

Engine::Ref<Engine::Sprite>
PlayerAnimalFormOfferController::GetIcon(const PlayerAnimalFormType& type) const {
    const SpriteReference* icon = Forms().GetIcon(type);
    return icon != nullptr && icon->Asset() ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                            : Engine::Ref<Engine::Sprite>();
}

bool PlayerAnimalFormOfferController::IsEnabled() const {
    return Forms().Enabled();
}

std::string PlayerAnimalFormOfferController::OffersAfterMission() const {
    return Forms().OffersAfterMission();
}

OfferTimeContainer<PlayerAnimalFormType>&
PlayerAnimalFormOfferController::SavedContainer(GameSaveData& save) {
    return save._playerAnimalFormOfferTimeContainer;
}

OfferTimeContainer<PlayerAnimalFormType>&
PlayerAnimalFormOfferController::SavedCooldownContainer(GameSaveData& save) {
    return save._playerAnimalFormCooldownOfferTimeContainer;
}

float PlayerActiveAnimalFormOfferController::OfferTime() const {
    return Forms().OfferTime();
}

OfferTimeContainer<PlayerAnimalFormType>&
PlayerActiveAnimalFormOfferController::SavedContainer(GameSaveData& save) {
    return save._playerActiveAnimalFormOfferTimeContainer;
}

void RegisterAnimalFormOfferControllersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<PlayerAnimalFormOfferController>();
    ComponentTypes::Register<PlayerActiveAnimalFormOfferController>();
}

}  // namespace Game
