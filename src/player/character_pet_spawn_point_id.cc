/*
 * Converts pet ids to their text keys and back. Reading checks the separator, the kind and the
 * index in turn, and the first failure yields the none value, so callers never see a half-read id.
 */
#include "player/character_pet_spawn_point_id.h"

#include <charconv>
#include <optional>

#include "platform/runtime/enum_traits.h"

namespace Game {

std::string CharacterPetSpawnPointId::Serialize(const CharacterPetSpawnPointId& id) {
    return Runtime::EnumName(id.type) + "/" + std::to_string(id.index);
}

CharacterPetSpawnPointId CharacterPetSpawnPointId::Deserialize(std::string_view key) {
    const std::size_t slash = key.find('/');
    if (slash == std::string_view::npos || key.find('/', slash + 1) != std::string_view::npos) {
        return None();
    }
    const std::optional<CharacterPetType> type =
        Runtime::TryParseEnum<CharacterPetType>(key.substr(0, slash));
    // Parsing can succeed for a number that no member has, so the kind must also be found among
    // the defined members.
    if (!type || Runtime::FindEnumMember(*type) == nullptr) {
        return None();
    }
    const std::string_view indexText = key.substr(slash + 1);
    std::int32_t index = 0;
    const char* end = indexText.data() + indexText.size();
    const auto [last, error] = std::from_chars(indexText.data(), end, index);
    // from_chars stops at the first character that does not fit: "2x" reads 2 but leaves last
    // short of end. An index beyond 32 bits sets the error.
    if (indexText.empty() || error != std::errc() || last != end) {
        return None();
    }
    return Create(*type, index);
}

}  // namespace Game
