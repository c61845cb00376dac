/*
 * Gathers the pets' registrations behind one call, which the tests' fixture makes before it builds
 * any object; a further component file needs its call added here.
 */
#include "level/pets/pets_component_types.h"

namespace Game {

void RegisterPetsComponentTypes() {
    RegisterCharacterPetComponentTypes();
    RegisterMountStepsInvokerComponentTypes();
    RegisterCharacterPetControllerComponentTypes();
    RegisterCharacterPetOffersComponentTypes();
    RegisterCharacterPetSpawnPointComponentTypes();
    RegisterCharacterPetResourceComponentTypes();
    RegisterPetStallComponentTypes();
    RegisterCharacterPetEventPassLockerComponentTypes();
    RegisterIntroPetComponentTypes();
}

}  // namespace Game
