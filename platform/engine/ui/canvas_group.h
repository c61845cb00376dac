#pragma once

// Fades a UI element and everything under it together.

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class CanvasGroup final : public Behaviour {
public:
    // 0 (invisible) to 1; values outside are clamped.
    float Alpha() const { return _alpha; }

    void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }

private:
    float _alpha = 1;
};

RUNTIME_TYPE_NAME(CanvasGroup, "Engine.UI.CanvasGroup")

}  // namespace Engine::UI
