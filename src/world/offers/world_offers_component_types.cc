/*
 * Registers the component types of the offers in the world: the offer pickup and its factory, the
 * actions, the static offers with their popup and view, and the animal form controllers. Unlike
 * RegisterWorldObjectComponentTypes, it installs no service and no material.
 */
#include "world/offers/world_offers_component_types.h"

#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/component_types.h"
#include "world/offers/chest_offer_actions.h"
#include "world/offers/level_intro_animal_offer.h"
#include "world/offers/offer_resource.h"
#include "world/offers/static_offers.h"

namespace Game {

void RegisterWorldOffersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<OfferResource>();
    ComponentTypes::Register<OfferResourceFactory>();
    // Each action is a separate component type with its own registration, so a new action has to
    // be added here as well as declared.
    ComponentTypes::Register<ToolOfferResourceAction>();
    ComponentTypes::Register<AnimalFormOfferResourceAction>();
    ComponentTypes::Register<ChestOfferResourceAction>();
    ComponentTypes::Register<GoldOfferResourceAction>();
    ComponentTypes::Register<HomeProductOfferResourceAction>();
    ComponentTypes::Register<ResourceChestResourceAction>();
    ComponentTypes::Register<StaticToolOffer>();
    ComponentTypes::Register<StaticAnimalFormOffer>();
    ComponentTypes::Register<LevelIntroAnimalOffer>();
    ComponentTypes::Register<StaticToolOfferPopup>();
    // The popup's factory is a component too, so it is registered beside the popup it belongs to.
    ComponentTypes::Register<StaticToolOfferPopupFactory>();
    ComponentTypes::Register<StaticToolOfferView>();
    ComponentTypes::Register<PlayerAnimalFormOfferController>();
    ComponentTypes::Register<PlayerActiveAnimalFormOfferController>();
}

}  // namespace Game
