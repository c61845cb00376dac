#pragma once

// The hero's side of the pet it rides: the rider component of the pets' area registers itself
// with the hero it sits on, and the hero forwards its pet operations to it.

#include "player/character_pet_spawn_point_id.h"

namespace Game {

class IPetRider {
public:
    // The pet ridden (or chosen where pets may not be ridden); None when walking.
    virtual CharacterPetSpawnPointId PetType() const = 0;
    // Rides `id` when it differs from the current one (None dismounts).
    virtual void SetPetType(CharacterPetSpawnPointId id) = 0;
    // Shows or hides the ridden pet's model.
    virtual void ShowPetModel(bool value) = 0;

protected:
    ~IPetRider() = default;
};

}  // namespace Game
