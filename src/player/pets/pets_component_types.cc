/*
 * Gathers the registration of the pets' component classes in a single call, with one Register for
 * each class.
 */
#include "player/pets/pets_component_types.h"

#include "platform/engine/component_types.h"
#include "player/character_tool.h"
#include "player/pets/character_pet.h"
#include "player/pets/character_pet_controller.h"
#include "player/pets/character_pet_event_pass_locker.h"
#include "player/pets/character_pet_offers.h"
#include "player/pets/character_pet_resource.h"
#include "player/pets/character_pet_spawn_point.h"
#include "player/pets/intro_pet.h"
#include "player/pets/mount_steps_invoker.h"
#include "player/pets/pet_stall.h"
#include "player/player_character_attack.h"

namespace Game {

// Call this before loading a scene or prefab that names one of these types; the pets' test fixture
// does so before it builds its factory and hero. A new pet component needs its own line here and
// the include of its header, since Register is a template that takes the class itself. The order
// of the lines follows no dependency visible in the calls, which take no arguments.
void RegisterPetsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterPet>();
    ComponentTypes::Register<CharacterPetFactory>();
    ComponentTypes::Register<MountStepsInvoker>();
    ComponentTypes::Register<CharacterPetController>();
    ComponentTypes::Register<CharacterPetControllerTrigger>();
    ComponentTypes::Register<CharacterPetOfferController>();
    ComponentTypes::Register<CharacterPetActiveOfferController>();
    ComponentTypes::Register<CharacterPetSpawnPoint>();
    ComponentTypes::Register<CharacterPetTrigger>();
    ComponentTypes::Register<CharacterPetResource>();
    ComponentTypes::Register<PetStall>();
    ComponentTypes::Register<CharacterPetEventPassLocker>();
    ComponentTypes::Register<CharacterPetEventPassTrigger>();
    ComponentTypes::Register<IntroPet>();
}

}  // namespace Game
