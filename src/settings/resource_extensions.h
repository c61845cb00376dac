#pragma once

// Resource-kind helpers the settings need: the rune types, a random set of runes and the
// resources of fish kinds.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "resources/equipment_types.h"
#include "resources/resource_type.h"
#include "settings/player_character_types.h"

namespace Game {
enum class FishResourceType : std::int32_t;
}  // namespace Game

namespace Game::ResourceExtensions {

// Every rune type, in resource order.
inline constexpr std::array<ResourceType, 10> RunesList = {
    ResourceType::RuneHelmet,      ResourceType::RuneArmor,        ResourceType::RuneShield,
    ResourceType::RuneCape,        ResourceType::RuneArtifact,     ResourceType::RuneWeaponAxe,
    ResourceType::RuneWeaponSword, ResourceType::RuneWeaponKatana, ResourceType::RuneWeaponHummer,
    ResourceType::RuneWeaponArrow,
};

// OrbUncommon, OrbRare, OrbEpic and OrbLegend: the spheres items ascend with.
constexpr bool IsAscensionSphere(ResourceType type) {
    return type >= ResourceType::OrbUncommon && type <= ResourceType::OrbLegend;
}

// Sapphire, Emerald, Ruby and Crystal.
constexpr bool IsGem(ResourceType type) {
    return type == ResourceType::Sapphire || type == ResourceType::Emerald
           || type == ResourceType::Ruby || type == ResourceType::Crystal;
}

// The rune of a weapon type (Hammer shares the Axe rune, Katana the Sword one); None for others.
ResourceType ToRuneType(WeaponType type);

// The rune of an equipment kind; None for weapons and others.
ResourceType ToRuneType(EquipmentItemType type);

// The resource a fish kind is stored as (Fish1 is plain Fish); None for a value of no kind.
ResourceType ToResourceType(FishResourceType kind);

// The most runes GetRandomRunesSet draws one at a time.
inline constexpr int kMaxRuneDraws = 100'000;

// Every rune type with a count, in RunesList order: `count` runes added one at a time to a rune
// type drawn uniformly with the engine's random generator (a count past kMaxRuneDraws gives
// every type an even share of the excess first).
std::vector<std::pair<ResourceType, int>> GetRandomRunesSet(int count);

}  // namespace Game::ResourceExtensions
