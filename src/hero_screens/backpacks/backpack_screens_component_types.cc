/*
 * Registers the components of the backpack screens through one call, which runs the registration
 * function of each component file in turn.
 */
#include "hero_screens/backpacks/backpack_screens_component_types.h"

namespace Game {

void RegisterBackpackScreensComponentTypes() {
    RegisterBackpackScreenComponentTypes();
    RegisterBackpacksManagerComponentTypes();
    RegisterBuyBackpackModuleComponentTypes();
    RegisterBuyBackpackScreenComponentTypes();
    RegisterBackpackResourcesScreenComponentTypes();
    RegisterCollectionBackpackCardComponentTypes();
    RegisterBackpackInfoScreenComponentTypes();
    RegisterBackpacksCollectionScreenComponentTypes();
    RegisterBackpackResourceComponentTypes();
}

}  // namespace Game
