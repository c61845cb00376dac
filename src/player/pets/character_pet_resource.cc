/*
 * Makes a pet pickup through FakeResource and shows the objects listed for its pet type.
 */
#include "player/pets/character_pet_resource.h"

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
            // Entries of other types are switched off too, so initialising again with a new type
            // leaves no earlier model showing.
            container._object->SetActive(container._type == type);
        }
    }
}

}  // namespace Game
