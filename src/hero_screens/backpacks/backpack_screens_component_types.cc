#include "hero_screens/backpacks/backpack_screens_component_types.h"

namespace Game {

void RegisterBackpackScreensComponentTypes() {
    RegisterBackpackScreenComponentTypes();
    RegisterBackpacksManagerComponentTypes();
    RegisterBackpackCardComponentTypes();
    RegisterBuyBackpackModuleComponentTypes();
    RegisterBuyBackpackScreenComponentTypes();
    RegisterBackpackResourcesScreenComponentTypes();
}

}  // namespace Game
