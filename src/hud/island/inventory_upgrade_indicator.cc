/*
 * Shows a mark on the inventory button while a worn item can be levelled up. Equipping an item or
 * a change in the price storage only sets _isDirty; the Checks routine reads that flag at
 * intervals and does the actual search. OnEnable sets up the subscriptions and the routine, and
 * OnDisable takes both down. MarkChanged tells listeners when the mark turns on or off.
 */
#include "hud/island/inventory_upgrade_indicator.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_item_rules.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/resource_storage_area.h"

namespace Game {

Runtime::Event<const InventoryUpgradeIndicator&>& InventoryUpgradeIndicator::MarkChanged() {
    static Runtime::Event<const InventoryUpgradeIndicator&> event;
    return event;
}

bool InventoryUpgradeIndicator::IsMarkShown() const {
    return _upgradeIndicator && _upgradeIndicator->ActiveSelf();
}

// One item is enough, so the search stops at the first. Without an equipment area the answer is
// false, and a slot whose item is not in the inventory is passed over.
bool InventoryUpgradeIndicator::AnyWornItemCanLevelUp() {
    const std::shared_ptr<EquipmentArea> equipment = CurrentSaveArea<EquipmentArea>();
    if (!equipment) {
        return false;
    }
    for (const auto& slot : equipment->GetEquippedItems()) {
        const EquipmentArea::ItemPtr item = equipment->GetItemFromInventory(slot.second);
        if (item && EquipmentItemRules::IsLevelUpAvailable(*item)) {
            return true;
        }
    }
    return false;
}

void InventoryUpgradeIndicator::SetMarkShown(bool shown) {
    // Leaving early when the mark is already right keeps MarkChanged to real changes.
    if (!_upgradeIndicator || _upgradeIndicator->ActiveSelf() == shown) {
        return;
    }
    _upgradeIndicator->SetActive(shown);
    MarkChanged().Raise(*this);
}

// Hides the mark directly, without raising MarkChanged.
void InventoryUpgradeIndicator::Awake() {
    if (_upgradeIndicator) {
        _upgradeIndicator->SetActive(false);
    }
}

Engine::Routine InventoryUpgradeIndicator::Checks() {
    while (true) {
        // However many updates arrive between two passes, they cost one search, at the price of a
        // mark that may lag by up to kCheckSeconds.
        if (_isDirty) {
            SetMarkShown(AnyWornItemCanLevelUp());
            _isDirty = false;
        }
        co_yield Engine::WaitForSeconds{kCheckSeconds};
    }
}

void InventoryUpgradeIndicator::OnEnable() {
    // Old subscriptions go first, so that switching on again does not double them.
    _subscriptions.clear();
    if (const auto equipment = CurrentSaveArea<EquipmentArea>()) {
        _subscriptions.push_back(equipment->InventoryItemEquipped.Subscribe(
            [this](EquipmentItemType, const EquipmentArea::ItemPtr&) { _isDirty = true; }));
    }
    if (const auto storages = CurrentSaveArea<ResourceStorageArea>()) {
        // The call gives back several subscriptions, and each must be kept for the updates to go
        // on arriving.
        for (auto& subscription : storages->SubscribeResourceUpdates(
                 std::string(EquipmentItemRules::kPriceStorage), this,
                 &InventoryUpgradeIndicator::OnPriceStorageUpdated)) {
            _subscriptions.push_back(std::move(subscription));
        }
    }
    // Whatever changed while it was off is looked at again.
    _isDirty = true;
    // The flag is set before the routine starts, so its first pass searches at once and does not
    // wait for an event.
    _updateRoutine = StartRoutine(Checks());
}

void InventoryUpgradeIndicator::OnDisable() {
    StopRoutine(_updateRoutine);
    _subscriptions.clear();
}

// Neither the resource nor the amounts matter here: the next pass looks at all worn items again.
void InventoryUpgradeIndicator::OnPriceStorageUpdated(ResourceType, int, int, const std::string&) {
    _isDirty = true;
}

RUNTIME_RECORD_CONVERSIONS(InventoryUpgradeIndicator)
ENGINE_COMPONENT_TYPE(InventoryUpgradeIndicator)

}  // namespace Game
