#pragma once

// Screen points seen from UI rectangles. Every canvas is a screen overlay (world units are
// pixels), so the press ray of a screen point starts in front of the screen at that point and
// runs straight into it.

#include <optional>

#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"

namespace Engine::UI {

class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // Where the press ray of `screenPoint` meets the rectangle's plane, in the rectangle's own
    // space (its pivot at the origin); none when the ray runs along the plane.
    [[nodiscard]] static std::optional<Vector2>
    ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint);
};

}  // namespace Engine::UI
