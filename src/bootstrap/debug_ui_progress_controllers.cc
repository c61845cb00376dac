/*
 * Wires the buttons of two debug panel controllers to unlock steps that mostly live in
 * GameplayConsoleWindow. Awake subscribes whichever buttons are set, and each subscription is held
 * in a member of its controller. Clicks then act directly on the loaded missions, the island's
 * receivers and the player's items.
 */
#include "bootstrap/debug_ui_progress_controllers.h"

#include <memory>
#include <string>

#include "bootstrap/gameplay_console_window.h"
#include "cheats/debug_ui_controllers.h"
#include "devconsole/debug/debug_ui_fields.h"
#include "missions/story/base_mission.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_receiver.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/dropdown.h"
#include "resources/equipment_types.h"
#include "save/current_save.h"
#include "save/equipment_area.h"

namespace Game {

void UIGameProgressController::Awake() {
    // The references are optional: a panel without this button simply gets no handler.
    if (_unlockAllButton) {
        _unlockAll =
            _unlockAllButton->OnClick.Subscribe(this, &UIGameProgressController::UnlockAll);
    }
    if (_resetAllButton) {
        _resetAll = _resetAllButton->OnClick.Subscribe(this, &UIGameProgressController::ResetAll);
    }
}

void UIGameProgressController::UnlockAll() {
    for (const auto& mission : Engine::FindObjectsByType<BaseMission>()) {
        if (mission) {
            mission->ForceComplete();
        }
    }
    if (const auto& missions = IslandMissionsSet::Instance()) {
        // A filled receiver may change the set's list: walk a copy.
        const IslandMissionsSet::ReceiverList receivers = missions->Receivers();
        for (const auto& receiver : receivers) {
            GameplayConsoleWindow::UnlockReceiver(receiver.Get());
        }
    }
    // The reference only decides whether the step runs; the call itself is static and uses no
    // instance.
    if (_upgradeController) {
        UIUpgradeController::UnlockAll();
    }
    if (_inventoryController) {
        GameplayConsoleWindow::UnlockAllInventoryItems(ItemRarity::Common, 1);
        // Equipping comes after the grant above, and is skipped when the current save gives no
        // equipment area.
        if (const auto equipment = CurrentSaveArea<EquipmentArea>()) {
            equipment->EquipDefaultWeapon();
        }
    }
}

void UIInventoryController::Awake() {
    if (_inventorySelector) {
        // Each option's text is the bare item id, which GetItem later passes on as the id to add.
        auto options = std::make_shared<Engine::UI::Dropdown::OptionList>();
        for (const std::string& id : GameplayConsoleWindow::GetInventoryItemIds()) {
            options->push_back(std::make_shared<Engine::UI::Dropdown::OptionData>(
                Engine::UI::Dropdown::OptionData{id, {}}));
        }
        _inventorySelector->SetOptions(std::move(options));
    }
    if (_getItemButton) {
        _getItem = _getItemButton->OnClick.Subscribe(this, &UIInventoryController::GetItem);
    }
    if (_getAllItemsButton) {
        // Needs no controller state, so this button works without a selector.
        _getAllItems = _getAllItemsButton->OnClick.Subscribe(
            [] { GameplayConsoleWindow::UnlockAllInventoryItems(ItemRarity::Common, 1); });
    }
}

void UIInventoryController::GetItem() {
    if (!_inventorySelector) {
        return;
    }
    const auto& options = *_inventorySelector->Options();
    const int index = _inventorySelector->Value();
    // Guards against an empty list and an index outside it: with three options only 0 to 2 pass,
    // and -1 or 3 does nothing. The size is cast so that the comparison stays signed.
    if (index >= 0 && index < static_cast<int>(options.size()) && options[index]) {
        GameplayConsoleWindow::AddAllRaritiesOf(options[index]->text);
    }
}

void RegisterDebugUiProgressControllers() {
    Engine::ComponentTypes::Register<UIGameProgressController>();
    Engine::ComponentTypes::Register<UIInventoryController>();
}

}  // namespace Game
