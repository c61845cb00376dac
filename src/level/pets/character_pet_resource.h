#pragma once

// A pet lying in the world as a pickup (a fake pickup of kind CharacterPet): one template holds
// a model per kind and shows the one of its pet.

#include <tuple>
#include <vector>

#include "level/objects/fake_resource.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/character_pet_type.h"

namespace Game {

struct PetContainer {
    CharacterPetType _type = CharacterPetType::Pig;
    Engine::Ref<Engine::SceneObject> _object;

    template <class Self = PetContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_object", &Self::_object)};
    }
};

class CharacterPetResource final : public FakeResource {
public:
    // The pet pickup at `position` showing `type`; none without its template.
    static Engine::Ref<CharacterPetResource> Create(CharacterPetType type,
                                                    const Engine::Vector3& position);

    void Initialize(CharacterPetType type);

    using FakeResource::Initialize;

    void SetPets(std::vector<PetContainer> pets) { _pets = std::move(pets); }

    template <class Self = CharacterPetResource>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<FakeResource, Self>(),
                              std::tuple{Runtime::Field("_pets", &Self::_pets)});
    }

private:
    std::vector<PetContainer> _pets;
};

RUNTIME_TYPE_NAME(CharacterPetResource, "Game.CharacterPetResource");

// The conversions of CharacterPetResource's fields compile once, in character_pet_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterPetResource);

}  // namespace Game
