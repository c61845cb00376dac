#pragma once

// The base of drawn UI elements: a colour (its alpha fades the element) and whether the element
// catches pointer input.

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Graphic : public Behaviour {
public:
    const Engine::Color& Color() const { return _color; }

    void SetColor(const Engine::Color& color) { _color = color; }

    bool RaycastTarget() const { return _raycastTarget; }

    void SetRaycastTarget(bool value) { _raycastTarget = value; }

protected:
    Graphic() = default;

private:
    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget = true;
};

RUNTIME_TYPE_NAME(Graphic, "Engine.UI.Graphic")

}  // namespace Engine::UI
