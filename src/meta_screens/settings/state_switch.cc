/*
 * Shows one of two scene objects and hides the other, skipping one that is absent.
 */
#include "meta_screens/settings/state_switch.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void StateSwitch::SetState(bool active) {
    // SetState(false) hides _activeState and shows _inActiveState; both are set on each call.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_activeState, active);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_inActiveState, !active);
}

RUNTIME_RECORD_CONVERSIONS(StateSwitch)
ENGINE_COMPONENT_TYPE(StateSwitch)

}  // namespace Game
