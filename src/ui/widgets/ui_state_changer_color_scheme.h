#pragma once

// A state changer that swaps the colour scheme of a scheme component: the active scheme when
// available, the disabled one otherwise (the component recolours its graphics itself). Nothing
// happens without a component.

#include <utility>

#include "extensions/core/color_scheme.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/ui_state_changer.h"

namespace Loomwork::UI {

class UIStateChangerColorScheme : public UIStateChanger {
public:
    void ChangeState(bool isAvailable) override {
        if (_controller) {
            _controller->SetColorScheme(isAvailable ? _activeScheme : _disabledScheme);
        }
    }

    // Scene configuration.
    void SetController(Engine::Ref<Tarn::UI::ColorSchemeComponent> controller) {
        _controller = std::move(controller);
    }

    void SetSchemes(Tarn::ColorScheme activeScheme, Tarn::ColorScheme disabledScheme) {
        _activeScheme = std::move(activeScheme);
        _disabledScheme = std::move(disabledScheme);
    }

private:
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _controller;
    Tarn::ColorScheme _activeScheme;
    Tarn::ColorScheme _disabledScheme;
};

RUNTIME_TYPE_NAME(UIStateChangerColorScheme, "Loomwork.UI.UIStateChangerColorScheme")

}  // namespace Loomwork::UI
