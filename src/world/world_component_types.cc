/*
 * Registers the world layer's component types, then the built-ins of StrokeMaterial.
 */
#include "world/world_component_types.h"

#include "world/helpers.h"

namespace Game {

void RegisterWorldComponentTypes() {
    RegisterLocationComponentTypes();
    RegisterJoystickComponentTypes();
    RegisterPlayerTriggersComponentTypes();
    StrokeMaterial::RegisterBuiltIns();
}

}  // namespace Game
