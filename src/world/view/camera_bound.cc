#include "world/view/camera_bound.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "world/view/gameplay_camera.h"

namespace Game {

Engine::Bounds CameraBound::Bounds() const {
    if (!_boxCollider) {
        return {SceneObject()->Transform().Position(), {}};
    }
    return _boxCollider->Bounds();
}

void CameraBound::Awake() {
    if (const auto camera = GameplayCamera::Instance()) {
        camera->SetBound(Engine::Ref<CameraBound>::From(this));
    }
}

}  // namespace Game
