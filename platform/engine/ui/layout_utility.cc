/*
 * Works out how much room a rectangle asks for along an axis from the components on its object. An
 * enabled layout element answers first, then an enabled layout group, and otherwise the size is 0.
 * Group totals are read as last stored, so the group's size pass for that axis must already have
 * run.
 */
#include "platform/engine/ui/layout_utility.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine::UI {

namespace {

enum class Size {
    Min,
    Preferred,
    Flexible
};

float ElementValue(const LayoutElement& element, Size size, int axis) {
    switch (size) {
    case Size::Min:
        return axis == 0 ? element.MinWidth() : element.MinHeight();
    case Size::Preferred:
        return axis == 0 ? element.PreferredWidth() : element.PreferredHeight();
    case Size::Flexible:
        return axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight();
    }
    // Reached only with a value outside the enum; being negative, it reads as not set.
    return -1;
}

float GroupValue(const LayoutGroup& group, Size size, int axis) {
    switch (size) {
    case Size::Min:
        return group.TotalMinSize(axis);
    case Size::Preferred:
        return group.TotalPreferredSize(axis);
    case Size::Flexible:
        return group.TotalFlexibleSize(axis);
    }
    return 0;
}

float Property(const RectTransform& rect, Size size, int axis) {
    const Engine::SceneObject& node = *rect.SceneObject();
    if (const Ref<LayoutElement> element = node.GetComponent<LayoutElement>();
        element.IsSet() && element->Enabled()) {
        // Zero counts as set: a least width of 0 hides a group total of 120, while -1 lets the 120
        // through. Each size falls back separately.
        if (const float value = ElementValue(*element, size, axis); value >= 0) {
            return value;
        }
    }
    if (const Ref<LayoutGroup> group = node.GetComponent<LayoutGroup>();
        group.IsSet() && group->Enabled()) {
        return GroupValue(*group, size, axis);
    }
    return 0;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect, Size::Min, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // A least size of 80 with a preferred size of 50 gives 80.
    return std::max(GetMinSize(rect, axis), Property(rect, Size::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, Size::Flexible, axis);
}

}  // namespace Engine::UI
