#pragma once

// A horizontal bar with rounded ends, filled from the left to a fraction: a left cap, a middle
// and a right cap, each three rows high (bottom and top rows as high as the radius), stopping at
// the fill end. A cap the fill ends in is cut, not squeezed: its UVs stop at the matching
// fraction of the sprite's half. The radius is limited to half the smaller side.

#include "platform/engine/tween/tween.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/base_sprite_image.h"

namespace Loomwork::UI {

class RoundedRectFillImage : public BaseSpriteImage {
public:
    // The setters do nothing when the clamped value is the stored one, else rebuild the mesh.
    float Radius() const { return _radius; }

    // Below 0 becomes 0.
    void SetRadius(float value);

    float FillAmount() const { return _fillAmount; }

    // Clamped to 0..1.
    void SetFillAmount(float value);

    // A tween of FillAmount from its current value to clamp01(endValue), each step through
    // SetFillAmount; the image is its target. Ease and delay are the tween engine's defaults.
    Engine::Tween DOFillAmount(float endValue, float duration);

protected:
    // 8 vertices and 6 triangles per section drawn (left cap, middle, right cap).
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;

private:
    float _radius = 40;
    float _fillAmount = 1;
};

RUNTIME_TYPE_NAME(RoundedRectFillImage, "Loomwork.UI.RoundedRectFillImage")

// The conversions of RoundedRectFillImage's fields compile once, in rounded_rect_fill_image.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RoundedRectFillImage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RoundedRectFillImage);

}  // namespace Loomwork::UI
