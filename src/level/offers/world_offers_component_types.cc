/*
 * Runs the registration functions of the offer components in one fixed sequence. The static offers
 * and their tool popup are separate calls because the intro animal offer registers between them.
 */
#include "level/offers/world_offers_component_types.h"

#include "offers/offers_component_types.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterWorldOffersComponentTypes() {
    using Engine::ComponentTypes;
    RegisterOfferResourceComponentTypes();
    RegisterChestOfferActionsComponentTypes();
    RegisterStaticOffersComponentTypes();
    RegisterLevelIntroAnimalOfferComponentTypes();
    RegisterStaticToolOfferPopupComponentTypes();
    RegisterAnimalFormOfferControllersComponentTypes();
    RegisterResourceOffersComponentTypes();
    RegisterPlayerAnimalFormComponentTypes();
}

}  // namespace Game
