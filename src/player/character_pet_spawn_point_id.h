#pragma once

// Which pet: its kind and its index among the spawn points of that kind. The none value (kind
// None, index 0) means no pet. Ids compare by both fields; the text form "Unicorn/2" keys the
// pet offers and their saved timers.

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/character_pet_type.h"

namespace Game {

struct CharacterPetSpawnPointId {
    CharacterPetType type = CharacterPetType::None;
    std::int32_t index = 0;

    static constexpr CharacterPetSpawnPointId None() { return {}; }

    static constexpr CharacterPetSpawnPointId Create(CharacterPetType type, std::int32_t index) {
        return {type, index};
    }

    constexpr bool IsNone() const { return *this == None(); }

    // The index in the high 32 bits, the kind in the low ones.
    constexpr std::int64_t Packed() const {
        return static_cast<std::int64_t>(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(index)) << 32)
            | static_cast<std::uint32_t>(type));
    }

    // "Kind/index" with the kind's member name.
    static std::string Serialize(const CharacterPetSpawnPointId& id);
    // Exactly two parts split at "/": a kind (member name, or the number of a defined kind) and
    // a 32-bit index; anything else is None. Saved keys naming a kind that no longer exists are
    // not turned into a pet no template has.
    static CharacterPetSpawnPointId Deserialize(std::string_view key);

    bool operator==(const CharacterPetSpawnPointId&) const = default;
};

}  // namespace Game
