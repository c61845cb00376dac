#pragma once

// Covers the element except a rectangular hole around a focused rectangle, with a soft band
// around the hole: the tutorial shade dims the screen around the control to press with it, and
// animates the hole from the whole element down to that control (RectLerp 0 to 1).
//
// The mesh (20 vertices, 24 triangles): a frame from the element's edge to the margin rectangle
// showing the sprite's border texels, a band from the margin rectangle to the padding rectangle
// whose corners show the sprite's quadrants and whose sides stretch its middle, and nothing
// inside the padding rectangle. The focused rectangle is blended from the whole element by
// RectLerp, clamped to 0..1 only here; the padding is at most half the blended rectangle's
// smaller side. UVs are taken over the sprite's outer UV rectangle shrunk by half a texel, so
// without a sprite every vertex gets (0, 0). The setters store without comparing and rebuild
// the mesh.

#include "platform/engine/rect.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/vertex_helper.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/base_sprite_image.h"

namespace Loomwork::UI {

class RectHoleImage : public BaseSpriteImage {
public:
    // In the element's local units.
    const Engine::Rect& FocusedRect() const { return _rect; }

    void SetFocusedRect(const Engine::Rect& rect);

    Engine::Vector2 FocusedRectCenter() const;
    // Moves the rectangle, its size kept.
    void SetFocusedRectCenter(const Engine::Vector2& center);

    Engine::Vector2 FocusedRectSize() const { return {_rect.width, _rect.height}; }

    // Its lower-left corner kept.
    void SetFocusedRectSize(const Engine::Vector2& size);

    float Margin() const { return _margin; }

    void SetMargin(float margin);

    float Padding() const { return _padding; }

    void SetPadding(float padding);

    float RectLerp() const { return _rectLerp; }

    void SetRectLerp(float value);

    // The focused rectangle shrunk by the padding, and grown by the margin, on every side.
    Engine::Rect PaddingRect() const;
    Engine::Rect MarnigRect() const;

    // A tween of RectLerp from its value to `value`, each step through SetRectLerp; killed with
    // the image.
    Engine::Tween DoLerpRect(float value, float duration);

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;

private:
    Engine::Rect _rect;
    float _margin = 100;
    float _padding = 0;
    float _rectLerp = 1;
};

RUNTIME_TYPE_NAME(RectHoleImage, "Loomwork.UI.RectHoleImage")

}  // namespace Loomwork::UI
