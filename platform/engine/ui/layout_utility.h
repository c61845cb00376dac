#pragma once

// The layout sizes of an element along an axis (0 horizontal, 1 vertical), as a layout pass reads
// them: a layout element's own value where it sets one, else what a layout group on the element
// stated, else what a text on it prefers (its unwrapped width; its height wrapped at the
// rectangle's width, which the width pass has set), else 0. The preferred size is never below
// the least.

namespace Engine::UI {

class RectTransform;

class LayoutUtility {
public:
    LayoutUtility() = delete;

    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace Engine::UI
