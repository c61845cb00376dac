/*
 * Registers the component types of the liquids area by calling each component's own registration
 * function, one after another.
 */
#include "mechanics/liquids/liquids_component_types.h"

namespace Game {

void RegisterLiquidsComponentTypes() {
    RegisterLiquidZoneComponentTypes();
    RegisterLiquidZoneRegenerateComponentTypes();
    RegisterLiquidZoneFlowComponentTypes();
    RegisterPlayerLiquidZoneCollectorComponentTypes();
    RegisterPlayerLiquidStoragesComponentTypes();
}

}  // namespace Game
