#pragma once

// The scene singleton on the UI camera's object: screens draw their canvases with its camera,
// and helpers convert coordinates through it. UiCamera is a second name for the same component.

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "host/framework/singleton.h"
#include "platform/engine/camera.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class UICamera : public Singleton<UICamera> {
public:
    const Engine::Ref<Engine::Camera>& Camera() const { return _camera; }

    void SetCamera(Engine::Ref<Engine::Camera> camera) { _camera = std::move(camera); }

    // What the editor does when the component is reset: the camera required on the same object.
    void Reset() {
        _camera = Tarn::Extensions::EngineClassesExtensions::GetRequiredComponent<Engine::Camera>(
            *SceneObject());
    }

private:
    Engine::Ref<Engine::Camera> _camera;
};

RUNTIME_TYPE_NAME(UICamera, "Loomwork.UICamera")

class UiCamera final : public UICamera {};

RUNTIME_TYPE_NAME(UiCamera, "Loomwork.UiCamera")

}  // namespace Loomwork
