/*
 * Registers the components of the pet card and the three pet screens through one call.
 */
#include "hero_screens/pets/pet_screens_component_types.h"

namespace Game {

void RegisterPetScreensComponentTypes() {
    RegisterPetCardComponentTypes();
    RegisterPetVipScreenComponentTypes();
    RegisterPetStallScreenComponentTypes();
    RegisterPetEventLockedScreenComponentTypes();
}

}  // namespace Game
