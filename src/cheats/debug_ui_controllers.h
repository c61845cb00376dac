#pragma once

// The debug panel's controllers that bind its buttons to a cheat (the panel is ordinary game UI
// placed and wired in a test scene):
//
// - UILevelSelector reads and picks its dropdown's option by text; a text no option has leaves
//   the selection as it is.
// - UIUpgradeController unlocks the selected upgrade, or every upgrade type in the order of the
//   values taken as unsigned numbers (None last).
// - UIIslandCellManager fills the first active receiver of every active island part whose
//   product id holds "Cell" or "Bridge" (exact case), or every active receiver of the loaded
//   scenes.
// - UIPetController puts the selected pet (spawn-point id 0) on the spawned hero.

#include <string>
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

class CharacterPetTypeSelector;
class UpgradeTypeSelector;

class UILevelSelector final : public Engine::Behaviour {
public:
    const Engine::Ref<Engine::UI::Dropdown>& Selector() const { return _selector; }

    // The selected option's text; "" without one.
    [[nodiscard]] std::string Value() const;
    void SetValue(const std::string& value);

    template <class Self = UILevelSelector>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_selector", &Self::_selector)};
    }

private:
    Engine::Ref<Engine::UI::Dropdown> _selector;
};

class UIUpgradeController final : public Engine::Behaviour {
public:
    void Unlock();
    static void UnlockAll();

    template <class Self = UIUpgradeController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_typeSelector", &Self::_typeSelector),
                          Field("_unlockButton", &Self::_unlockButton),
                          Field("_unlockAllButton", &Self::_unlockAllButton)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<UpgradeTypeSelector> _typeSelector;
    Engine::Ref<Engine::UI::Button> _unlockButton;
    Engine::Ref<Engine::UI::Button> _unlockAllButton;
    Runtime::ScopedSubscription _unlock;
    Runtime::ScopedSubscription _unlockAll;
};

class UIIslandCellManager final : public Engine::Behaviour {
public:
    static void UnlockCells();
    static void UnlockAll();

    template <class Self = UIIslandCellManager>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_unlockButton", &Self::_unlockButton),
                          Field("_unlockAll", &Self::_unlockAll)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _unlockButton;
    Engine::Ref<Engine::UI::Button> _unlockAll;
    Runtime::ScopedSubscription _unlockCells;
    Runtime::ScopedSubscription _unlockEvery;
};

class UIPetController final : public Engine::Behaviour {
public:
    // Nothing without a spawned hero with a pet controller.
    void Select();

    template <class Self = UIPetController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_typeSelector", &Self::_typeSelector),
                          Field("_selectButton", &Self::_selectButton)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<CharacterPetTypeSelector> _typeSelector;
    Engine::Ref<Engine::UI::Button> _selectButton;
    Runtime::ScopedSubscription _select;
};

RUNTIME_TYPE_NAME(UILevelSelector, "Game.UILevelSelector")
RUNTIME_TYPE_NAME(UIUpgradeController, "Game.UIUpgradeController")
RUNTIME_TYPE_NAME(UIIslandCellManager, "Game.UIIslandCellManager")
RUNTIME_TYPE_NAME(UIPetController, "Game.UIPetController")

}  // namespace Game
