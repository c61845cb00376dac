#include "platform/engine/camera.h"

#include "platform/engine/component_messages.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/screen.h"

namespace Engine {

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
    _lastFrame = RenderedFrame{RenderSettings::Fog()};
    SendToComponents<CameraRenderHooks>(*object,
                                        [](CameraRenderHooks& hooks) { hooks.OnPostRender(); });
}

}  // namespace Engine
