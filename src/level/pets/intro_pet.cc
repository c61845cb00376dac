/*
 * Hands the waiting pet over to the rider and then retires both the pet and the zone.
 */
#include "level/pets/intro_pet.h"

#include "level/pets/pets_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "world/custom_vfx_type.h"

namespace Game {

void IntroPet::OnBeginInteraction(CharacterPetController& rider) {
    if (!_characterPet) {
        return;
    }
    // The kind and id are read before Destroy gives the pet back to its pool. A pet without a kind
    // becomes Pig/0, since None would leave the hero on foot.
    rider.SetPetType(_characterPet->PetType() == CharacterPetType::None
                         ? CharacterPetSpawnPointId::Create(CharacterPetType::Pig, 0)
                         : _characterPet->SpawnPointId());
    // The poof appears at the zone's position, not at the pet's.
    PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof, Transform().Position(),
                                        Engine::Quaternion::Identity());
    _characterPet->Destroy();
    SceneObject()->SetActive(false);
}

RUNTIME_RECORD_CONVERSIONS(IntroPet)

void RegisterIntroPetComponentTypes() {
    Engine::ComponentTypes::Register<IntroPet>();
}

}  // namespace Game
