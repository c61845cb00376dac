#pragma once

// Fits the game's camera to the shape of the device's screen relative to a reference
// resolution: on screens narrower than the reference a perspective camera keeps its horizontal
// field of view (the vertical one grows), and an orthographic size never exceeds the one wanted
// at the reference shape. Both are applied when the component is created.

#include <tuple>

#include "host/framework/singleton.h"
#include "platform/engine/camera.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class GameCamera final : public Singleton<GameCamera> {
public:
    explicit GameCamera(Engine::Ref<Engine::Camera> camera = {}) : _camera(std::move(camera)) {}

    Runtime::Event<float>& FovChanged() { return _fovChanged; }

    Runtime::Event<float>& OrthographicSizeChanged() { return _orthographicSizeChanged; }

    const Engine::Ref<Engine::Camera>& Camera() const { return _camera; }

    // Both the reference aspect, width over height.
    float ReferenceScreenSize() const { return ReferenceScreenAspect(); }

    float ReferenceScreenAspect() const { return _referenceWidth / _referenceHeight; }

    // Degrees in and out: the vertical field of view that shows the horizontal one `hFov` at
    // `aspect`, and back.
    static float CalculateVerticalFov(float hFov, float aspect);
    static float CalculateHorizontalFov(float vFov, float aspect);

    // The smaller of `baseSize` and the size that keeps the reference width in view.
    float CalculateOrthographicSize(float baseSize) const;

    // Nothing on a screen wider than the reference; otherwise the camera's vertical field of view
    // keeps the horizontal one, and FovChanged hears the new value.
    void ApplyFov();
    void ApplySize();
    // Takes the horizontal field of view from the camera's current one.
    void RecalculateHorizontalFov();

    // The editor's reset: the camera of the component's own object, added when missing.
    void Reset();

    template <class Self = GameCamera>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_camera", &Self::_camera),
            Field("_referenceWidth", &Self::_referenceWidth),
            Field("_referenceHeight", &Self::_referenceHeight),
            Field("_horizontalFov", &Self::_horizontalFov),
            Field("_orthographicSize", &Self::_orthographicSize),
        };
    }

protected:
    void Awake() override;

private:
    Runtime::Event<float> _fovChanged;
    Runtime::Event<float> _orthographicSizeChanged;
    Engine::Ref<Engine::Camera> _camera;
    float _referenceWidth = 1080;
    float _referenceHeight = 1920;
    // Degrees; the editor keeps it within 0.00001 .. 179.
    float _horizontalFov = 35.9833984375f;
    // The size wanted at the reference shape.
    float _orthographicSize = 960;
};

RUNTIME_TYPE_NAME(GameCamera, "Loomwork.GameCamera")

}  // namespace Loomwork
