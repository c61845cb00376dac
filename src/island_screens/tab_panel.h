#pragma once

// A row of buttons over a stack of tabs: button i shows tab i and hides the others; tab 0 shows
// when the panel starts. Buttons and tabs beyond the shorter list do nothing.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class TabPanel final : public Engine::Behaviour {
public:
    // Shows tab `index` alone; an index outside the tabs changes nothing.
    void Select(int index);

    int SelectedIndex() const { return _selected; }

    template <class Self = TabPanel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_buttons", &Self::_buttons), Field("_tabs", &Self::_tabs)};
    }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Engine::Ref<Engine::UI::Button>> _buttons;
    std::vector<Engine::Ref<Engine::SceneObject>> _tabs;
    std::vector<Runtime::ScopedSubscription> _clicks;
    int _selected = -1;
};

RUNTIME_TYPE_NAME(TabPanel, "Game.TabPanel");

// The conversions of TabPanel's fields compile once, in tab_panel.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TabPanel);

}  // namespace Game
