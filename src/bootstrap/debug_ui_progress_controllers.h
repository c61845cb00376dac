#pragma once

// The debug panel's controllers that go through the Gameplay window's unlock steps (the panel
// is ordinary game UI placed and wired in a test scene):
//
// - UIGameProgressController's "unlock all" completes every active mission of the loaded scenes
//   at once, fills every receiver of the island's missions, then unlocks every upgrade through
//   its upgrade controller and grants a Common level-1 item of each id with the default weapon
//   equipped through its inventory controller, each when set. "Reset all" does nothing.
// - UIInventoryController lists the settings' equipment ids in its dropdown; its buttons add
//   the selected item once in every rarity, or a Common level-1 item of each id.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
class Dropdown;
}  // namespace Engine::UI

namespace Game {

class UIInventoryController;
class UIUpgradeController;

class UIGameProgressController final : public Engine::Behaviour {
public:
    void UnlockAll();

    void ResetAll() {}

    template <class Self = UIGameProgressController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_unlockAllButton", &Self::_unlockAllButton),
                          Field("_resetAllButton", &Self::_resetAllButton),
                          Field("_upgradeController", &Self::_upgradeController),
                          Field("_inventoryController", &Self::_inventoryController)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _unlockAllButton;
    Engine::Ref<Engine::UI::Button> _resetAllButton;
    Engine::Ref<UIUpgradeController> _upgradeController;
    Engine::Ref<UIInventoryController> _inventoryController;
    Runtime::ScopedSubscription _unlockAll;
    Runtime::ScopedSubscription _resetAll;
};

class UIInventoryController final : public Engine::Behaviour {
public:
    // Nothing without a selected option.
    void GetItem();

    template <class Self = UIInventoryController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_inventorySelector", &Self::_inventorySelector),
                          Field("_getItemButton", &Self::_getItemButton),
                          Field("_getAllItemsButton", &Self::_getAllItemsButton)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Dropdown> _inventorySelector;
    Engine::Ref<Engine::UI::Button> _getItemButton;
    Engine::Ref<Engine::UI::Button> _getAllItemsButton;
    Runtime::ScopedSubscription _getItem;
    Runtime::ScopedSubscription _getAllItems;
};

// Registers both for the scenes that place them.
void RegisterDebugUiProgressControllers();

RUNTIME_TYPE_NAME(UIGameProgressController, "Game.UIGameProgressController")
RUNTIME_TYPE_NAME(UIInventoryController, "Game.UIInventoryController")

}  // namespace Game
