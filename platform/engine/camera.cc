/*
 * Maps points between the world and the pixels a camera draws into, and runs a frame that is
 * recorded instead of drawn. WorldToScreenPoint scales what WorldToViewportPoint returns, and
 * ScreenPointToRay undoes that mapping, so a change to the projection in one direction needs the
 * matching change in the other. Render calls the hooks on the camera's object and reads the
 * attached command buffers in between.
 */
#include "platform/engine/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/command_buffer.h"
#include "platform/engine/component_messages.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ray.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    return Detail::FindComponent(Detail::MatchesOf<Camera>(),
                                 [](const Component& component) {
                                     const auto* camera = dynamic_cast<const Camera*>(&component);
                                     return camera != nullptr && !camera->IsDestroyed()
                                            && camera->Enabled()
                                            && camera->SceneObject()->CompareTag("MainCamera");
                                 })
        .As<Camera>();
}

float Camera::Aspect() const {
    if (_aspect) {
        return *_aspect;
    }
    // The cast keeps the fraction: integer division would turn 1080 by 1920 into 0. A screen
    // without height gives 1.
    return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / Screen::Height() : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Engine::Transform& view = Transform();
    // The inverse rotation turns the world offset into the camera's own axes, with z pointing
    // forward.
    const Vector3 local = Quaternion::Inverse(view.Rotation()) * (point - view.Position());
    // Half the view's height at the point's distance.
    const float halfHeight = _orthographic
                                 ? _orthographicSize
                                 : local.z * std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    // With a 90 degree field of view, aspect 2 and z 10, the half width is 20, so local x 20 gives
    // 0.5 + 0.5 = 1, the right edge. Behind a perspective camera z and both halves are negative,
    // which mirrors x and y.
    const float halfWidth = halfHeight * Aspect();
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Vector3 viewport = WorldToViewportPoint(point);
    return {viewport.x * static_cast<float>(PixelWidth()),
            viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Ray Camera::ScreenPointToRay(const Vector3& pixel) const {
    const Engine::Transform& view = Transform();
    // At least one pixel, so that an empty screen or texture does not divide by zero.
    const float width = static_cast<float>(std::max(PixelWidth(), 1));
    const float height = static_cast<float>(std::max(PixelHeight(), 1));
    // From -1 to 1 across the view.
    const float x = 2 * pixel.x / width - 1;
    const float y = 2 * pixel.y / height - 1;
    if (_orthographic) {
        const Vector3 offset{x * _orthographicSize * Aspect(), y * _orthographicSize, 0};
        return {view.Position() + view.Rotation() * offset, view.Forward()};
    }
    const float halfHeight = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    // At z 1 the half height is just the tangent; normalizing then makes distances along the ray
    // world units.
    const Vector3 local{x * halfHeight * Aspect(), y * halfHeight, 1};
    return {view.Position(), (view.Rotation() * local).Normalized()};
}

int Camera::PixelWidth() const {
    return _targetTexture ? _targetTexture->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return _targetTexture ? _targetTexture->Height() : Screen::Height();
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    if (!buffer) {
        return;
    }
    // Only the same buffer at the same event counts as a duplicate; one buffer may sit at several
    // events.
    for (const auto& [at, attached] : _commandBuffers) {
        if (at == event && attached == buffer) {
            return;
        }
    }
    _commandBuffers.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    std::erase_if(_commandBuffers, [&](const auto& entry) {
        return entry.first == event && entry.second == buffer;
    });
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
    std::vector<std::shared_ptr<CommandBuffer>> buffers;
    for (const auto& [at, attached] : _commandBuffers) {
        if (at == event) {
            buffers.push_back(attached);
        }
    }
    return buffers;
}

void Camera::Render() {
    // Returning here leaves the record of the last drawn frame in place.
    if (!IsActiveAndEnabled()) {
        return;
    }
    Ref<Engine::SceneObject> object = SceneObject();
    SendToComponents<CameraRenderHooks>(*object,
                                        [](CameraRenderHooks& hooks) { hooks.OnPreRender(); });
    // Built after the pre-render hooks, so a fog or target change made by a hook shows in the
    // record. The new value replaces the old one, so buffer names do not pile up across frames.
    _lastFrame = RenderedFrame{RenderSettings::Fog(), _targetTexture, {}};
    for (const auto& buffer : GetCommandBuffers(CameraEvent::AfterEverything)) {
        _lastFrame->afterEverything.push_back(buffer->Name());
    }
    SendToComponents<CameraRenderHooks>(*object,
                                        [](CameraRenderHooks& hooks) { hooks.OnPostRender(); });
}

}  // namespace Engine
