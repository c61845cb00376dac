/*
 * Maps weapon, equipment and fish kinds to the resources they are stored as, and draws random sets
 * of runes. The mappings are plain switches that answer None for a value without a case, so
 * callers must expect None. The random set always lists every rune type, with a count of 0 where
 * none was drawn.
 */
#include "settings/resource_extensions.h"

#include "platform/engine/random.h"
#include "settings/resource_emitter_settings.h"

namespace Game::ResourceExtensions {

ResourceType ToRuneType(WeaponType type) {
    switch (type) {
    // Two weapon types share each rune, so RuneWeaponKatana and RuneWeaponHummer are never
    // returned here, though random sets include them.
    case WeaponType::Sword:
    case WeaponType::Katana:
        return ResourceType::RuneWeaponSword;
    case WeaponType::Axe:
    case WeaponType::Hammer:
        return ResourceType::RuneWeaponAxe;
    case WeaponType::Bow:
    case WeaponType::Throwing:
        return ResourceType::RuneWeaponArrow;
    default:
        return ResourceType::None;
    }
}

ResourceType ToRuneType(EquipmentItemType type) {
    switch (type) {
    case EquipmentItemType::Helmet:
        return ResourceType::RuneHelmet;
    case EquipmentItemType::Armor:
        return ResourceType::RuneArmor;
    case EquipmentItemType::Shield:
        return ResourceType::RuneShield;
    case EquipmentItemType::Cape:
        return ResourceType::RuneCape;
    case EquipmentItemType::Artifact:
        return ResourceType::RuneArtifact;
    default:
        return ResourceType::None;
    }
}

std::vector<std::pair<ResourceType, int>> GetRandomRunesSet(int count) {
    std::vector<std::pair<ResourceType, int>> runes;
    runes.reserve(RunesList.size());
    // Entry i stands for RunesList[i], which lets a drawn number index the result directly.
    for (ResourceType rune : RunesList) {
        runes.emplace_back(rune, 0);
    }
    // Past kMaxRuneDraws (only hostile settings ask so many) the even share of the rest goes to
    // every type, so the work stays bounded; the draws below are those of a smaller count.
    const int kinds = static_cast<int>(RunesList.size());
    if (count > kMaxRuneDraws) {
        // For 2147483647 the excess is 2147383647, so each of the ten types gets 214738364.
        const int share = (count - kMaxRuneDraws) / kinds;
        for (auto& rune : runes) {
            rune.second = share;
        }
        // Takes off just what was handed out, so the remainder is still drawn and the total stays
        // exact: 100007 draws are left in that example. At most kinds - 1 draws go past
        // kMaxRuneDraws.
        count -= share * kinds;
    }
    for (int i = 0; i < count; ++i) {
        // The upper bound has to be exclusive, as `kinds` is one past the last entry. A zero or
        // negative count never gets here and leaves all counts 0.
        ++runes[static_cast<std::size_t>(Engine::Random::Range(0, kinds))].second;
    }
    return runes;
}

ResourceType ToResourceType(FishResourceType kind) {
    // Without a default label, compilers can warn when a new fish kind has no case; a number
    // outside the enum falls through to None.
    switch (kind) {
    case FishResourceType::Fish1:
        return ResourceType::Fish;
    case FishResourceType::Fish2:
        return ResourceType::Fish2;
    case FishResourceType::Fish3:
        return ResourceType::Fish3;
    case FishResourceType::Crab:
        return ResourceType::Crab;
    case FishResourceType::Octopus:
        return ResourceType::Octopus;
    case FishResourceType::Salmon:
        return ResourceType::Salmon;
    case FishResourceType::Shrims:
        return ResourceType::Shrims;
    case FishResourceType::Squid:
        return ResourceType::Squid;
    case FishResourceType::Tuna:
        return ResourceType::Tuna;
    case FishResourceType::FireFish:
        return ResourceType::FireFish;
    case FishResourceType::Herring:
        return ResourceType::Herring;
    case FishResourceType::BlueCrab:
        return ResourceType::BlueCrab;
    case FishResourceType::Anchovy:
        return ResourceType::Anchovy;
    case FishResourceType::Seaweed:
        return ResourceType::Seaweed;
    }
    return ResourceType::None;
}

}  // namespace Game::ResourceExtensions
