/*
 * Keeps a colour scheme in step with a toggle while enabled and falls back to the base scheme when
 * disabled. Every path, whether event, enabling, start or disabling, ends in Apply, which sets
 * both the flag and the colours.
 */
#include "clans/screens/toggle_selection_highlighter.h"

#include "extensions/core/color_scheme_component.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/toggle.h"
#include "platform/runtime/data_value.h"

namespace Game::Clans {

void ToggleSelectionHighlighter::SetParts(Parts parts) {
    _toggle = std::move(parts.toggle);
    _colorSchemeComponent = std::move(parts.colorSchemeComponent);
    _baseColorScheme = std::move(parts.baseColorScheme);
    _activeColorScheme = std::move(parts.activeColorScheme);
}

void ToggleSelectionHighlighter::OnEnable() {
    if (_toggle) {
        _toggled = _toggle->OnValueChanged.Subscribe([this](bool isOn) { Apply(isOn); });
    }
    ApplyToggleState();
}

void ToggleSelectionHighlighter::Start() {
    ApplyToggleState();
}

// The subscription ends first, so a later toggle change can't bring the active colours back.
void ToggleSelectionHighlighter::OnDisable() {
    _toggled = {};
    Apply(false);
}

// A missing toggle counts as off.
void ToggleSelectionHighlighter::ApplyToggleState() {
    Apply(_toggle && _toggle->IsOn());
}

void ToggleSelectionHighlighter::Apply(bool active) {
    // The flag is set even without a colour component, so ShowsActive reports the requested state.
    _showsActive = active;
    if (_colorSchemeComponent) {
        _colorSchemeComponent->SetColorScheme(active ? _activeColorScheme : _baseColorScheme);
    }
}

RUNTIME_RECORD_CONVERSIONS(ToggleSelectionHighlighter)
ENGINE_COMPONENT_TYPE(ToggleSelectionHighlighter)

}  // namespace Game::Clans
