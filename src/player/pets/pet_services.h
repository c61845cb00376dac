#pragma once

// What the pets ask of areas that are not built yet or sit above this one: the pet screens. The
// base answers mean "not there": no screen opens. The later areas (or a test) register an
// implementation.

#include <memory>

#include "player/character_pet_spawn_point_id.h"

namespace Game {

class PetServices {
public:
    virtual ~PetServices() = default;

    // The registered services, or the base answers when none is.
    static PetServices& Current();

    static void SetCurrent(std::shared_ptr<PetServices> services);

    // Opens the pet screen of a pet standing at its spawn point; the pet screen data answers it
    // (taking the pet starts its offer and lets the hero ride it).
    virtual void ShowPetVipScreen(CharacterPetSpawnPointId pet) { (void)pet; }

    // Closes the pet screens that are open.
    virtual void ClosePetScreens() {}
};

}  // namespace Game
