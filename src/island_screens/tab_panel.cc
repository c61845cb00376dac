/*
 * Turns a click into a switch of the visible tab: the subscriptions made in Awake pass a button's
 * position to Select, which stores it and sets the active state of the whole stack.
 */
#include "island_screens/tab_panel.h"

#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void TabPanel::Awake() {
    for (int index = 0; index < static_cast<int>(_buttons.size()); ++index) {
        if (const Engine::Ref<Engine::UI::Button>& button = _buttons[index]) {
            // An empty button slot still uses up its index, so later buttons keep their own tabs.
            _clicks.push_back(button->OnClick.Subscribe([this, index] { Select(index); }));
        }
    }
}

void TabPanel::Start() {
    Select(0);
}

void TabPanel::Select(int index) {
    // A panel without tabs stops here at Start, and the selected index stays -1.
    if (index < 0 || index >= static_cast<int>(_tabs.size())) {
        return;
    }
    _selected = index;
    for (int each = 0; each < static_cast<int>(_tabs.size()); ++each) {
        if (_tabs[each]) {
            _tabs[each]->SetActive(each == index);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(TabPanel)

void RegisterTabPanelComponentTypes() {
    Engine::ComponentTypes::Register<TabPanel>();
}

}  // namespace Game
