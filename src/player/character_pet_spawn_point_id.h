#pragma once

// Which pet the hero rides: the pet's type and its index among the pets of that type. The none
// value (type -1, index 0) means no pet.

#include <cstdint>

namespace Game {

struct CharacterPetSpawnPointId {
    std::int32_t type = -1;
    std::int32_t index = 0;

    static constexpr CharacterPetSpawnPointId None() { return {}; }

    static constexpr CharacterPetSpawnPointId Create(std::int32_t type, std::int32_t index) {
        return {type, index};
    }

    constexpr bool IsNone() const { return *this == None(); }

    bool operator==(const CharacterPetSpawnPointId&) const = default;
};

}  // namespace Game
