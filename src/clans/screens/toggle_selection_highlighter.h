#pragma once

// Colours a toggle by its state: the active scheme while it is on, the base scheme while off.
// Switched off, it shows the base colours whatever the toggle's state, which is how a screen
// shows a toggle in plain colours (the role screen's toggle of the member's current role).

#include <tuple>
#include <utility>

#include "extensions/core/color_scheme.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Toggle;
}

namespace Tarn::UI {
class ColorSchemeComponent;
}

namespace Game::Clans {

class ToggleSelectionHighlighter final : public Engine::Behaviour {
public:
    struct Parts {
        Engine::Ref<Engine::UI::Toggle> toggle{};
        Engine::Ref<Tarn::UI::ColorSchemeComponent> colorSchemeComponent{};
        Tarn::ColorScheme baseColorScheme{};
        Tarn::ColorScheme activeColorScheme{};
    };

    void SetParts(Parts parts);

    // Whether the active colours show.
    bool ShowsActive() const { return _showsActive; }

    template <class Self = ToggleSelectionHighlighter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_toggle", &Self::_toggle),
                          Field("_colorSchemeComponent", &Self::_colorSchemeComponent),
                          Field("_baseColorScheme", &Self::_baseColorScheme),
                          Field("_activeColorScheme", &Self::_activeColorScheme)};
    }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Apply(bool active);
    void ApplyToggleState();

    Engine::Ref<Engine::UI::Toggle> _toggle;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _colorSchemeComponent;
    Tarn::ColorScheme _baseColorScheme;
    Tarn::ColorScheme _activeColorScheme;
    bool _showsActive = false;
    Runtime::ScopedSubscription _toggled;
};

RUNTIME_TYPE_NAME(ToggleSelectionHighlighter, "Game.Clans.ToggleSelectionHighlighter");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ToggleSelectionHighlighter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ToggleSelectionHighlighter);

}  // namespace Game::Clans
