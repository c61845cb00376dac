/*
 * Hands the component's own object and its layer number to the recursive setter, which does the
 * walk over the descendants.
 */
#include "hud/layer_changer.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"

namespace Game {

void LayerChanger::ChangeLayer() {
    Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(SceneObject().Get(), _layer);
}

RUNTIME_RECORD_CONVERSIONS(LayerChanger)

}  // namespace Game
