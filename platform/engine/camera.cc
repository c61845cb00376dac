#include "platform/engine/camera.h"

#include <cmath>

#include "platform/engine/component_messages.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"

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

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Engine::Transform& view = Transform();
    const Vector3 local = Quaternion::Inverse(view.Rotation()) * (point - view.Position());
    // Half the view's height at the point's distance.
    const float halfHeight = _orthographic
                                 ? _orthographicSize
                                 : local.z * std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * Aspect();
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Vector3 viewport = WorldToViewportPoint(point);
    const float width =
        static_cast<float>(_targetTexture ? _targetTexture->Width() : Screen::Width());
    const float height =
        static_cast<float>(_targetTexture ? _targetTexture->Height() : Screen::Height());
    return {viewport.x * width, viewport.y * height, viewport.z};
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
