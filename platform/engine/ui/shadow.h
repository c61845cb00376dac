#pragma once

// A drop shadow under a UI graphic, in its own colour.

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Shadow : public Behaviour {
public:
    const Color& EffectColor() const { return _effectColor; }

    void SetEffectColor(const Color& color) { _effectColor = color; }

private:
    Color _effectColor{0, 0, 0, 0.5f};
};

RUNTIME_TYPE_NAME(Shadow, "Engine.UI.Shadow")

}  // namespace Engine::UI
