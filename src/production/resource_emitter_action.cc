/*
 * Registers both action types as components and holds the field conversions of the one that has a
 * field; the base declares none and needs no conversions.
 */
#include "production/resource_emitter_action.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(ResetRandomizerEmitterAction)

void RegisterResourceEmitterActionComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceEmitterAction>();
    ComponentTypes::Register<ResetRandomizerEmitterAction>();
}

}  // namespace Game
