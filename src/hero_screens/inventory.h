#pragma once

// The inventory the hero screen and the item picker embed: the equipment, materials and backpacks
// pages behind a row of tab buttons. One page shows at a time (Equipment first); a tab's click
// shows its page while the inventory is enabled. Loading fills the pages; without backpacks that
// page stays empty and its tab goes. After an equipment page that loaded, the tutorial points once,
// 0.3 s later, at the first equipment card for the first-equipped-item step, else at the first
// weapon's card for the first-sword step, and moves that step on; not while another page shows.
//
//     inventory.LoadContent(true, {}, {}, {});
//     inventory.SetPage(InventoryTabType::Materials);

#include <array>
#include <functional>
#include <tuple>
#include <vector>

#include "hero_screens/inventory_pages.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class EquipmentItemCard;
class InventoryBackpackCard;
class InventoryBackpacksTab;
class InventoryEquipmentTab;

class Inventory final : public Engine::Behaviour {
public:
    // Real seconds from the load to the tutorial's pointer.
    static constexpr float TutorialDelaySeconds = 0.3f;

    Runtime::Event<InventoryTabType> PageWasChanged;

    // Each callback may be empty and gets every card made for an item, material or backpack,
    // not the empty fillers.
    void LoadContent(bool loadBackpacks,
                     const std::function<void(EquipmentItemCard&)>& equipmentCardCreated,
                     const std::function<void(InventoryMaterialCard&)>& materialCardCreated,
                     const std::function<void(InventoryBackpackCard&)>& backpackCardCreated);

    void SetPage(InventoryTabType page);

    // Each tab selected and each page shown exactly when it is the current page.
    void UpdatePageView();

    InventoryTabType CurrentPage() const { return _currentPage; }

    // Equipment, materials, backpacks; the missing ones left out.
    const std::vector<Engine::Ref<IInventoryTab>>& Tabs();

    const Engine::Ref<InventoryEquipmentTab>& EquipmentTab() const { return _equipmentTab; }

    const Engine::Ref<InventoryMaterialsTab>& MaterialsTab() const { return _materialsTab; }

    const Engine::Ref<InventoryBackpacksTab>& BackpacksTab() const { return _backpacksTab; }

    void SetTabs(Engine::Ref<InventoryEquipmentTab> equipment,
                 Engine::Ref<InventoryMaterialsTab> materials,
                 Engine::Ref<InventoryBackpacksTab> backpacks);

    template <class Self = Inventory>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_equipmentTab", &Self::_equipmentTab),
                          Field("_materialsTab", &Self::_materialsTab),
                          Field("_backpacksTab", &Self::_backpacksTab)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowTutorial();
    void PointAt(EquipmentItemCard& card);

    Engine::Ref<InventoryEquipmentTab> _equipmentTab;
    Engine::Ref<InventoryMaterialsTab> _materialsTab;
    Engine::Ref<InventoryBackpacksTab> _backpacksTab;
    std::vector<Engine::Ref<IInventoryTab>> _tabs;
    bool _tabsBuilt = false;
    InventoryTabType _currentPage = InventoryTabType::Equipment;
    std::vector<Runtime::ScopedSubscription> _tabPresses;
};

RUNTIME_TYPE_NAME(Inventory, "Game.Inventory");

// The conversions of Inventory's fields compile once, in inventory.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Inventory);

}  // namespace Game
