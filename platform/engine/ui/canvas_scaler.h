#pragma once

// Scales a canvas to the screen. The stand-in draws every canvas over the whole screen; when
// enabled, the component gives its object's rectangle the screen's size in canvas units (the
// screen's pixels, or with ScaleWithScreenSize the reference width and the screen's shape), so
// that elements anchored to the canvas's edges follow the screen; a root canvas's rectangle is
// also centred on the screen and scaled to it, so that its world units are the screen's pixels.
// It keeps its settings for those who read them.

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode : std::int32_t {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2,
    };

    ScaleMode UiScaleMode() const { return _uiScaleMode; }

    void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }

    const Vector2& ReferenceResolution() const { return _referenceResolution; }

    void SetReferenceResolution(const Vector2& resolution) { _referenceResolution = resolution; }

protected:
    void OnEnable() override;

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{800, 600};
};

RUNTIME_TYPE_NAME(CanvasScaler, "Engine.UI.CanvasScaler")

}  // namespace Engine::UI
