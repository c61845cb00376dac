/*
 * Creates the pet pickup through the shared fake pickup factory and then picks which of its models
 * is visible.
 */
#include "level/pets/character_pet_resource.h"

#include "level/pets/pets_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<CharacterPetResource> CharacterPetResource::Create(CharacterPetType type,
                                                               const Engine::Vector3& position) {
    Engine::Ref<CharacterPetResource> pet =
        FakeResource::Create(FakeResourceType::CharacterPet, position).As<CharacterPetResource>();
    if (pet) {
        pet->Initialize(type);
    }
    return pet;
}

void CharacterPetResource::Initialize(CharacterPetType type) {
    for (const PetContainer& container : _pets) {
        if (container._object) {
            // Models of other kinds are switched off as well, so calling this again with a new
            // kind swaps the model. A kind without a container leaves them all hidden.
            container._object->SetActive(container._type == type);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterPetResource)

void RegisterCharacterPetResourceComponentTypes() {
    Engine::ComponentTypes::Register<CharacterPetResource>();
}

}  // namespace Game
