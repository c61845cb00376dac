#pragma once

// Fits a rectangle to the screen's safe area: its anchors become the safe area as fractions of
// the canvas's pixel rectangle. When the safe area is smaller than the screen it is first
// widened by NegateSafeZoneBy (pixels: x left, y top, z right, w bottom), each edge stopping at
// the screen's border; a safe area that covers the screen is used as it is. Applied when the
// component wakes, or, with CallInStart, one frame after its start.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector4.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class SafeAreaCanvas final : public Engine::Behaviour {
public:
    void SetCanvas(Engine::Ref<Engine::UI::Canvas> canvas) { _canvas = std::move(canvas); }

    void SetSafeZoneRectTransform(Engine::Ref<Engine::UI::RectTransform> rectTransform) {
        _safeZoneRectTransform = std::move(rectTransform);
    }

    void SetCallInStart(bool value) { _callInStart = value; }

    void SetNegateSafeZoneBy(const Engine::Vector4& pixels) { _negateSafeZoneBy = pixels; }

    // What the editor does when the component is added: the object's own rectangle.
    void Reset();

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplySafeArea();

    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::UI::RectTransform> _safeZoneRectTransform;
    bool _callInStart = false;
    Engine::Vector4 _negateSafeZoneBy;
};

RUNTIME_TYPE_NAME(SafeAreaCanvas, "Loomwork.SafeAreaCanvas")

}  // namespace Loomwork
