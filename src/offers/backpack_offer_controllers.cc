/*
 * Supplies the timed-offer base classes with the backpacks' durations and save containers. The
 * save switches are not overridden, so the shared offer settings decide whether these timers are
 * kept, and no mission locks the family.
 */
#include "offers/backpack_offer_controllers.h"

#include "offers/offers_component_types.h"
#include "platform/engine/component_types.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"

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
    // The timer icon is still asked for, since the family has an icon type; it is just passed an
    // empty sprite.
    return {};
}

OfferTimeContainer<BackpackOfferId>&
CharacterBackpackOfferController::SavedContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save).BackpackOfferTimeContainer();
}

OfferTimeContainer<BackpackOfferId>&
CharacterBackpackOfferController::SavedCooldownContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save).BackpackCooldownOfferTimeContainer();
}

// The same setting times the wait in the world and the run after taking. With 60, a backpack taken
// after 50 seconds of waiting still runs for a full 60, unless the taker passes a custom time.
float CharacterBackpackActiveOfferController::OfferTime() const {
    return static_cast<float>(Backpacks().OfferTime());
}

OfferTimeContainer<BackpackOfferId>&
CharacterBackpackActiveOfferController::SavedContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save).BackpackActiveOfferTimeContainer();
}

void RegisterBackpackOfferControllersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterBackpackOfferController>();
    ComponentTypes::Register<CharacterBackpackActiveOfferController>();
}

}  // namespace Game
