#pragma once

// UI rectangle offsets by edge, and a rectangle's place in world space.

#include "platform/engine/rect.h"
#include "platform/engine/ui/rect_transform.h"

namespace Tarn::Extensions {

class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    using RectTransform = Engine::UI::RectTransform;

    // The lower-left corner's x offset from its anchor.
    static void SetLeftOffset(RectTransform& rt, float left) {
        rt.SetOffsetMin({left, rt.OffsetMin().y});
    }

    // The upper-right corner's x offset is -right.
    static void SetRightOffset(RectTransform& rt, float right) {
        rt.SetOffsetMax({-right, rt.OffsetMax().y});
    }

    // The upper-right corner's y offset is -top.
    static void SetTopOffset(RectTransform& rt, float top) {
        rt.SetOffsetMax({rt.OffsetMax().x, -top});
    }

    static void SetBottomOffset(RectTransform& rt, float bottom) {
        rt.SetOffsetMin({rt.OffsetMin().x, bottom});
    }

    // From the world lower-left corner to the upper-right one; the zero rectangle when `rt` is
    // missing.
    static Engine::Rect GetWorldCoordinates(const RectTransform* rt) {
        if (rt == nullptr) {
            return {};
        }
        const auto corners = rt->WorldCorners();
        return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
};

}  // namespace Tarn::Extensions
