/*
 * Measures and places the children of a row or column, one axis at a time. CalcAlongAxis gathers
 * the children's sizes into the group's totals, and SetChildrenAlongAxis reads those totals back,
 * so an axis must be measured before it is placed. Both serve rows and columns alike, and both
 * take child sizes from GetChildSizes, so measuring and placing agree.
 */
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/layout_utility.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"

namespace Engine::UI {

namespace {

float Along(const Vector2& value, int axis) {
    return axis == 0 ? value.x : value.y;
}

}  // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis) const {
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    ChildSizes sizes;
    if (controlSize) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child the group does not size counts with its current size as both least and
        // preferred, so interpolating between the two leaves it unchanged.
        sizes.min = Along(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
    }
    if (forceExpand) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = PaddingAlong(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    // True when the axis runs across the line of children: for a row (false) and axis 1 it is
    // false != true, for a column and axis 1 true != true, which is false.
    const bool alongOtherAxis = _isVertical != (axis == 1);
    const std::vector<RectTransform*> children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (alongOtherAxis) {
            // Across the line the largest child decides, so padding is added to the child's size
            // before comparing; along the line the sizes add up and padding is counted once, in
            // the starting value.
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after each child, but n children have n - 1 gaps. Without the empty
    // test a childless group would end up one spacing below its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = Along(SceneObject()->GetComponent<RectTransform>()->Rect().Size(), axis);
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = _isVertical != (axis == 1);
    const float innerSize = size - PaddingAlong(axis);
    const std::vector<RectTransform*> children = RectChildren();
    if (alongOtherAxis) {
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // The upper bound is never below the least size, as std::clamp requires. With 200
            // inside and a preferred size of 80, a rigid child gets 80 and a flexible one 200.
            const float required =
                std::clamp(innerSize, sizes.min,
                           std::max(sizes.min, sizes.flexible > 0 ? size : sizes.preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is shifted within its cell: a 60 wide child in
                // a cell of 100 with alignment 0.5 moves by 20.
                const float offsetInCell = (required - Along(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float itemFlexibleMultiplier = 0;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0) {
        if (TotalFlexibleSize(axis) == 0) {
            // The total includes the padding, but GetStartOffset takes the size of the content
            // alone, as in the call above, so the padding is subtracted.
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - PaddingAlong(axis));
        } else if (TotalFlexibleSize(axis) > 0) {
            // Size per unit of weight: a surplus of 90 over a total weight of 3 gives 30, so a
            // child of weight 2 grows by 60.
            itemFlexibleMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero, so the factor then stays 0. Otherwise a size of 120
    // between totals of 100 and 200 gives 0.2, and the clamp keeps children within their least and
    // preferred sizes.
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        minMaxLerp = std::clamp((size - TotalMinSize(axis))
                                    / (TotalPreferredSize(axis) - TotalMinSize(axis)),
                                0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minMaxLerp;
        childSize += sizes.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - Along(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the computed cell, not by the child's own size, so a child that is only
        // placed still uses up its full share.
        pos += childSize + _spacing;
    }
}

RUNTIME_RECORD_CONVERSIONS(HorizontalLayoutGroup)
ENGINE_COMPONENT_TYPE(HorizontalLayoutGroup)
RUNTIME_RECORD_CONVERSIONS(VerticalLayoutGroup)
ENGINE_COMPONENT_TYPE(VerticalLayoutGroup)

}  // namespace Engine::UI
