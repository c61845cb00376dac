#pragma once

// Sizes a UI element to a width-to-height ratio. The stand-in keeps the mode and the ratio; it
// has no layout pass that applies them.

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class AspectRatioFitter final : public Behaviour {
public:
    enum class AspectMode : std::int32_t {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        // Inside the parent, letterboxed.
        FitInParent = 3,
        // Covering the parent, cropped.
        EnvelopeParent = 4,
    };

    AspectMode Mode() const { return _mode; }

    void SetMode(AspectMode mode) { _mode = mode; }

    float AspectRatio() const { return _aspectRatio; }

    void SetAspectRatio(float ratio) { _aspectRatio = ratio; }

private:
    AspectMode _mode = AspectMode::None;
    float _aspectRatio = 1;
};

RUNTIME_TYPE_NAME(AspectRatioFitter, "Engine.UI.AspectRatioFitter")

}  // namespace Engine::UI
