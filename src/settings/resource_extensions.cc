#include "settings/resource_extensions.h"

#include "platform/engine/random.h"

namespace Game::ResourceExtensions {

ResourceType ToRuneType(WeaponType type) {
    switch (type) {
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
    for (ResourceType rune : RunesList) {
        runes.emplace_back(rune, 0);
    }
    for (int i = 0; i < count; ++i) {
        ++runes[static_cast<std::size_t>(
                    Engine::Random::Range(0, static_cast<int>(RunesList.size())))]
              .second;
    }
    return runes;
}

}  // namespace Game::ResourceExtensions
