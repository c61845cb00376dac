/*
 * Sets a rectangle's size along each axis from its layout sizes, with a separate fit mode for
 * width and height. Both layout calls go through Fit, where axis 0 is horizontal and 1 vertical.
 */
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_utility.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine::UI {

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0, _horizontalFit);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(1, _verticalFit);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) {
        return;
    }
    const auto rect = SceneObject()->GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    // Unconstrained has already returned, so whatever isn't MinSize takes the preferred size.
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine::UI
