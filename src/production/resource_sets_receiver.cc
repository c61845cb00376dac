#include "production/resource_sets_receiver.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
// The receiver's fields name the emitter group, which the receivers' header only declares.
#include "production/dismantlable_resource_emitter_group.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(MultipurposeResourceReceiver)

void RegisterResourceSetsReceiverComponentTypes() {
    Engine::ComponentTypes::Register<MultipurposeResourceReceiver>();
}

}  // namespace Game
