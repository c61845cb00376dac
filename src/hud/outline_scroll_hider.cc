/*
 * LateUpdate turns the text's height above the target into an alpha for the outline and writes it,
 * keeping the colour. The transform's changed flag gates the work and is cleared after a write, so
 * a frame that could not read the scale is tried again.
 */
#include "hud/outline_scroll_hider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/hud_manager.h"

namespace Game {

float OutlineScrollHider::AlphaAt(float offset) const {
    const float blend = std::max(0.0f, _blendRange.x);
    // With a zone of 100 to -100 and a range of 10 and 20, the fade starts at 90 and spans 30:
    // offset 105 is 15 beyond, alpha 1 - 15/30 = 0.5.
    const float fade = blend + std::max(0.0f, _blendRange.y);
    const float upper = _verticalZone.x - blend;
    const float lower = _verticalZone.y + blend;
    // How far past the nearer end of the zone the text stands.
    const float beyond = std::max({offset - upper, lower - offset, 0.0f});
    if (!std::isfinite(beyond) || !std::isfinite(fade)) {
        return 0;
    }
    if (beyond == 0) {
        return 1;
    }
    // A range of 0 gives a hard edge and no division.
    return fade > 0 ? std::clamp(1 - beyond / fade, 0.0f, 1.0f) : 0.0f;
}

void OutlineScrollHider::LateUpdate() {
    Engine::Transform& transform = SceneObject()->Transform();
    if (!_outline || !_target || !transform.HasChanged()) {
        return;
    }
    // Without the game's HUD, or with its scale at 0, no distance can be read: wait for one.
    const Engine::Ref<Loomwork::UI::HudManager> hud =
        Loomwork::UI::HudManager::GetInstanceOnScene(true);
    const float scale = hud ? hud->GlobalUIScale() : 0;
    if (!std::isfinite(scale) || scale == 0) {
        return;
    }
    const float offset = (transform.Position().y - _target->Transform().Position().y) / scale;
    Engine::Color color = _outline->EffectColor();
    color.a = AlphaAt(offset);
    _outline->SetEffectColor(color);
    transform.SetHasChanged(false);
}

RUNTIME_RECORD_CONVERSIONS(OutlineScrollHider)
ENGINE_COMPONENT_TYPE(OutlineScrollHider)

}  // namespace Game
