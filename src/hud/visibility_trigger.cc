/*
 * Passes each visibility change on to the listeners and then to the targets, skipping empty
 * references.
 */
#include "hud/visibility_trigger.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void VisibilityTrigger::SetVisible(bool visible) {
    // Listeners already read the new flag, but they run before any target is switched.
    _visible = visible;
    VisibilityChanged.Raise(visible);
    for (const Engine::Ref<Engine::Behaviour>& target : _targets) {
        if (target) {
            target->SetEnabled(visible);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(VisibilityTrigger)
ENGINE_COMPONENT_TYPE(VisibilityTrigger)

}  // namespace Game
