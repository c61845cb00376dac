#include "platform/engine/camera.h"

#include "platform/engine/component_messages.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    return Detail::FindComponent([](const Component& component) {
               const auto* camera = dynamic_cast<const Camera*>(&component);
               return camera != nullptr && !camera->IsDestroyed() && camera->Enabled()
                      && camera->SceneObject()->CompareTag("MainCamera");
           })
        .As<Camera>();
}

float Camera::Aspect() const {
    if (_aspect) {
        return *_aspect;
    }
    return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / Screen::Height() : 1.0f;
}

void Camera::Render() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    Ref<Engine::SceneObject> object = SceneObject();
    SendToComponents<CameraRenderHooks>(*object,
                                        [](CameraRenderHooks& hooks) { hooks.OnPreRender(); });
    _lastFrame = RenderedFrame{RenderSettings::Fog(), _targetTexture};
    SendToComponents<CameraRenderHooks>(*object,
                                        [](CameraRenderHooks& hooks) { hooks.OnPostRender(); });
}

}  // namespace Engine
