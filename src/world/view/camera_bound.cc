/*
 * Connects a level's box to the game camera: on Awake the component hands itself over, and
 * Bounds() reads the collider anew on each call.
 */
#include "world/view/camera_bound.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "world/view/gameplay_camera.h"
#include "world/view/world_view_component_types.h"

namespace Game {

Engine::Bounds CameraBound::Bounds() const {
    if (!_boxCollider) {
        return {SceneObject()->Transform().Position(), {}};
    }
    return _boxCollider->Bounds();
}

void CameraBound::Awake() {
    // Without a game camera at this moment nothing is registered, and this class does not try
    // again.
    if (const auto camera = GameplayCamera::Instance()) {
        camera->SetBound(Engine::Ref<CameraBound>::From(this));
    }
}

RUNTIME_RECORD_CONVERSIONS(CameraBound)

void RegisterCameraBoundComponentTypes() {
    Engine::ComponentTypes::Register<CameraBound>();
}

}  // namespace Game
