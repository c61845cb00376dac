#pragma once

// The pet waiting in an intro level: when the hero's rider comes into the zone, the hero rides
// that pet (a pig when the pet has no kind), the pet vanishes in a poof back to its pool and the
// zone switches itself off, so it hands out its pet once.

#include <tuple>
#include <utility>

#include "level/pets/character_pet.h"
#include "level/pets/character_pet_controller.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "world/behaviour_trigger.h"

namespace Game {

class IntroPet final : public BehaviourTrigger<CharacterPetController> {
public:
    void SetPet(Engine::Ref<CharacterPet> pet) { _characterPet = std::move(pet); }

    template <class Self = IntroPet>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_characterPet", &Self::_characterPet)};
    }

protected:
    void OnBeginInteraction(CharacterPetController& rider) override;

private:
    Engine::Ref<CharacterPet> _characterPet;
};

RUNTIME_TYPE_NAME(IntroPet, "Game.IntroPet");

// The conversions of IntroPet's fields compile once, in intro_pet.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IntroPet);

}  // namespace Game
