/*
 * Turns a request for the button's badge into one of four badge calls, chosen by whether it is to
 * be active and whether the change is animated; a button with no badge ignores the request.
 */
#include "hud/button_with_badge_extended.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr float kButtonBadgeDelaySeconds = 0.2f;

}  // namespace

void ButtonWithBadgeExtended::SetBadgeActive(bool active, bool animated) {
    if (!_badge) {
        return;
    }
    if (active && animated) {
        _badge->Show(kButtonBadgeDelaySeconds, true);
    } else if (active) {
        _badge->ShowImmediate(true);
    } else if (animated) {
        _badge->Hide(nullptr);
    } else {
        _badge->HideImmediate();
    }
}

RUNTIME_RECORD_CONVERSIONS(ButtonWithBadgeExtended)
ENGINE_COMPONENT_TYPE(ButtonWithBadgeExtended)

}  // namespace Game
