#pragma once

// Scales a canvas to the screen. The stand-in draws every canvas over the whole screen, so the
// component only keeps its settings (whether it is enabled, how it scales, the resolution it was
// laid out for) for those who read them.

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

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{800, 600};
};

RUNTIME_TYPE_NAME(CanvasScaler, "Engine.UI.CanvasScaler")

}  // namespace Engine::UI
