/*
 * Paints an upgrade button from one of two colour sets and shows or hides its waiting time. A
 * state change settles the text first and then picks the set, which goes to whichever layers are
 * present.
 */
#include "buildings/upgrade_button.h"

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/time_span.h"
#include "ui/widgets/game_time_span_extensions.h"

namespace Game {

// Only stores the parts: nothing is redrawn until UpgateState or UpdateColor is called.
void UpgradeButton::SetParts(Parts parts) {
    _button = std::move(parts.button);
    _timeText = std::move(parts.timeText);
    _outline = std::move(parts.outline);
    _side = std::move(parts.side);
    _top = std::move(parts.top);
    _activeColorSet = parts.activeColorSet;
    _inactiveColorSet = parts.inactiveColorSet;
}

void UpgradeButton::UpgateState(float time, bool active) {
    // The text is optional; without it the colours still change.
    if (_timeText) {
        // Zero and negative times hide the text's own object, so the rest of the button stays
        // visible. The old string remains on it until a positive time replaces it.
        _timeText->SceneObject()->SetActive(time > 0);
        if (time > 0) {
            _timeText->SetText(TimeSpanExtensions::ToTimerUpgradeFormat(
                Runtime::TimeSpan::FromSeconds(time), false));
        }
    }
    UpdateColor(active);
}

void UpgradeButton::UpdateColor(bool active) {
    ApplyColorSet(active ? _activeColorSet : _inactiveColorSet);
}

// Any part may be unset and is then skipped. The text is coloured even while hidden, so it has the
// right colour when it next appears.
void UpgradeButton::ApplyColorSet(const ColorSet& colorSet) {
    if (_outline) {
        _outline->SetColor(colorSet.OutlineColor());
    }
    if (_side) {
        _side->SetColor(colorSet.SideColor());
    }
    if (_top) {
        _top->SetColor(colorSet.TopColor());
    }
    if (_timeText) {
        _timeText->SetColor(colorSet.TextColor());
    }
}

RUNTIME_RECORD_CONVERSIONS(UpgradeButton)

void RegisterUpgradeButtonComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeButton>();
}

}  // namespace Game
