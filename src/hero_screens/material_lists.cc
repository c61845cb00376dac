/*
 * Gathers the resource types for a materials page. Each list component reads its types from the
 * settings unsorted and possibly repeated; CollectMaterials appends them in component order and
 * leaves removing repeats and ordering to one final ClearAndSort.
 */
#include "hero_screens/material_lists.h"

#include <algorithm>
#include <set>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "settings/game_settings.h"
#include "settings/resource_extensions.h"

namespace Game {

namespace {

// The orb shards rank one below OrbUncommon, so that they stand just before the orbs.
int SortKey(ResourceType type) {
    return type == ResourceType::OrbsShards ? static_cast<int>(ResourceType::OrbUncommon) - 1
                                            : static_cast<int>(type);
}

}  // namespace

std::vector<ResourceType>
InventoryMaterialsList::ClearAndSort(std::vector<ResourceType> materials) {
    std::set<ResourceType> seen;
    // Insertion reports false for a type already seen, so later repeats are erased and the first
    // stays. The set is captured by reference because the algorithm may copy the predicate, and
    // the copies must share it.
    std::erase_if(materials, [&seen](ResourceType type) { return !seen.insert(type).second; });
    // Stability matters because the shards' shifted rank can equal another type's own value; such
    // a pair keeps its input order.
    std::ranges::stable_sort(materials, {}, SortKey);
    return materials;
}

std::vector<ResourceType> AscensionMaterialsList::GetMaterials() const {
    return GameSettings::Get().GetAscensionResources();
}

std::vector<ResourceType> LegacyItemsShatterMaterialsList::GetMaterials() const {
    return GameSettings::Get().GetLegacyItemShatterResources();
}

std::vector<ResourceType> LevelUpMaterialsList::GetMaterials() const {
    std::vector<ResourceType> materials = GameSettings::Get().GetLevelUpResources();
    materials.insert(materials.end(), ResourceExtensions::RunesList.begin(),
                     ResourceExtensions::RunesList.end());
    // This drops Money from this list only: another list on the same object that names it still
    // brings it to the page.
    if (_hideCoins) {
        std::erase(materials, ResourceType::Money);
    }
    return materials;
}

std::vector<ResourceType> CollectMaterials(const Engine::SceneObject& object) {
    std::vector<ResourceType> materials;
    for (const auto& component : object.Components()) {
        // Components that are not material lists are skipped, so an object without lists yields an
        // empty result.
        if (const auto* list = dynamic_cast<const InventoryMaterialsList*>(component.get())) {
            std::vector<ResourceType> more = list->GetMaterials();
            materials.insert(materials.end(), more.begin(), more.end());
        }
    }
    return InventoryMaterialsList::ClearAndSort(std::move(materials));
}

RUNTIME_RECORD_CONVERSIONS(LevelUpMaterialsList)
RUNTIME_RECORD_CONVERSIONS(MaterialCardList)

void RegisterMaterialListsComponentTypes() {
    Engine::ComponentTypes::Register<AscensionMaterialsList>();
    Engine::ComponentTypes::Register<LegacyItemsShatterMaterialsList>();
    Engine::ComponentTypes::Register<LevelUpMaterialsList>();
    Engine::ComponentTypes::Register<MaterialCardList>();
}

}  // namespace Game
