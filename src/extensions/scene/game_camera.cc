/*
 * Adapts the camera's field of view and orthographic size to the screen's shape, and announces the
 * values it applied through events. Awake applies both; a later change of screen shape needs
 * another call of the Apply methods.
 */
#include "extensions/scene/game_camera.h"

#include <algorithm>
#include <cmath>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/mathf.h"
#include "platform/engine/screen.h"

namespace Loomwork {

namespace {

float ScreenAspect() {
    // Converted before dividing, as a whole-number quotient of 1080 by 1920 would be 0.
    return static_cast<float>(Engine::Screen::Width())
           / static_cast<float>(Engine::Screen::Height());
}

}  // namespace

float GameCamera::CalculateVerticalFov(float hFov, float aspect) {
    // The aspect scales the tangents of the half angles, not the angles: 90 degrees at aspect 0.5
    // gives atan(1 / 0.5) * 2, about 126.9.
    return 2 * std::atan(std::tan(hFov * Engine::Mathf::Deg2Rad / 2) / aspect)
           * Engine::Mathf::Rad2Deg;
}

float GameCamera::CalculateHorizontalFov(float vFov, float aspect) {
    return 2 * std::atan(std::tan(vFov * Engine::Mathf::Deg2Rad / 2) * aspect)
           * Engine::Mathf::Rad2Deg;
}

float GameCamera::CalculateOrthographicSize(float baseSize) const {
    // With a base of 960 and a 1080 by 1920 reference, a 1536 by 2048 screen gives 720, while 1080
    // by 2400 computes 1200 and stays at 960.
    return std::min(baseSize, ReferenceScreenAspect() * baseSize
                                  * static_cast<float>(Engine::Screen::Height())
                                  / static_cast<float>(Engine::Screen::Width()));
}

void GameCamera::ApplyFov() {
    if (ScreenAspect() > ReferenceScreenAspect()) {
        return;
    }
    _camera->SetFieldOfView(CalculateVerticalFov(_horizontalFov, _camera->Aspect()));
    _fovChanged.Raise(_camera->FieldOfView());
}

void GameCamera::ApplySize() {
    _camera->SetOrthographicSize(CalculateOrthographicSize(_orthographicSize));
    _orthographicSizeChanged.Raise(_camera->OrthographicSize());
}

void GameCamera::RecalculateHorizontalFov() {
    _horizontalFov = CalculateHorizontalFov(_camera->FieldOfView(), _camera->Aspect());
}

void GameCamera::Reset() {
    _camera =
        Tarn::Extensions::EngineClassesExtensions::GetRequiredComponent<Engine::Camera>(*this);
}

void GameCamera::Awake() {
    ApplyFov();
    ApplySize();
}

}  // namespace Loomwork
