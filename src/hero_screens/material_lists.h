#pragma once

// Which materials the inventory's materials page shows, as components on the page's object:
// each list names resource types from the settings, and the page joins the lists in component
// order through ClearAndSort. MaterialCardList is the template list of material cards that the
// item screens fill.

#include <tuple>
#include <vector>

#include "extensions/core/template_list.h"
#include "hero_screens/inventory_material_card.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class InventoryMaterialsList : public Engine::Behaviour {
public:
    [[nodiscard]] virtual std::vector<ResourceType> GetMaterials() const = 0;

    // Each type once (where it first occurs), ordered by value, except that the orb shards stand
    // just before the four orbs; types of equal rank keep their order.
    [[nodiscard]] static std::vector<ResourceType>
    ClearAndSort(std::vector<ResourceType> materials);
};

// The resources of every weapon and equipment ascension price.
class AscensionMaterialsList final : public InventoryMaterialsList {
public:
    std::vector<ResourceType> GetMaterials() const override;
};

// The resources that legacy items shatter into.
class LegacyItemsShatterMaterialsList final : public InventoryMaterialsList {
public:
    std::vector<ResourceType> GetMaterials() const override;
};

// The resources of the level-up prices, then every rune; Money left out with `_hideCoins`.
class LevelUpMaterialsList final : public InventoryMaterialsList {
public:
    std::vector<ResourceType> GetMaterials() const override;

    void SetHideCoins(bool value) { _hideCoins = value; }

    template <class Self = LevelUpMaterialsList>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_hideCoins", &Self::_hideCoins)};
    }

private:
    bool _hideCoins = false;
};

class MaterialCardList final : public Tarn::TemplateList<InventoryMaterialCard> {};

// The materials of every list on `object`, in component order, cleared and sorted.
[[nodiscard]] std::vector<ResourceType> CollectMaterials(const Engine::SceneObject& object);

RUNTIME_TYPE_NAME(AscensionMaterialsList, "Game.AscensionMaterialsList");
RUNTIME_TYPE_NAME(LegacyItemsShatterMaterialsList, "Game.LegacyItemsShatterMaterialsList");
RUNTIME_TYPE_NAME(LevelUpMaterialsList, "Game.LevelUpMaterialsList");
RUNTIME_TYPE_NAME(MaterialCardList, "Game.MaterialCardList");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelUpMaterialsList);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MaterialCardList);

}  // namespace Game
