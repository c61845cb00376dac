#pragma once

// A layout group: padding around the children it arranges, and their alignment. The layout pass
// (LayoutRebuilder::ForceRebuildLayoutImmediate) runs per axis, width first: each group under the
// rebuilt rectangle states its least, preferred and flexible size from its children's (children
// before parents), then places its children in its own rectangle (parents before children).
// This base places nothing and states nothing; the horizontal and vertical groups
// (horizontal_or_vertical_layout_group.h) do. Direct layout calls are counted, and
// LayoutRebuilder records which rectangles were rebuilt or marked, so callers that must lay out
// can be checked.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text_anchor.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const RectOffset&) const = default;

    template <class Self = RectOffset>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("left", &Self::left),
                          Runtime::Field("right", &Self::right), Runtime::Field("top", &Self::top),
                          Runtime::Field("bottom", &Self::bottom)};
    }
};

class LayoutGroup : public Behaviour {
public:
    const RectOffset& Padding() const { return _padding; }

    void SetPadding(const RectOffset& padding) { _padding = padding; }

    // The group's own record, for changing one side in place.
    RectOffset& EditPadding() { return _padding; }

    TextAnchor ChildAlignment() const { return _childAlignment; }

    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    // The size pass of one axis (0 horizontal, 1 vertical): the totals from the children's sizes.
    virtual void CalculateLayoutInputHorizontal() {}

    virtual void CalculateLayoutInputVertical() {}

    // The placing pass of one axis, the children in the group's rectangle, called by a caller
    // of its own (counted; a rebuild's pass is not).
    void SetLayoutHorizontal() {
        ++_horizontalLayouts;
        SetChildrenAlongAxis(0);
    }

    void SetLayoutVertical() {
        ++_verticalLayouts;
        SetChildrenAlongAxis(1);
    }

    float TotalMinSize(int axis) const { return _totalMinSize[axis]; }

    float TotalPreferredSize(int axis) const { return _totalPreferredSize[axis]; }

    float TotalFlexibleSize(int axis) const { return _totalFlexibleSize[axis]; }

    int HorizontalLayoutCount() const { return _horizontalLayouts; }

    int VerticalLayoutCount() const { return _verticalLayouts; }

    template <class Self = LayoutGroup>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("enabled", &Self::Enabled, &Self::SetEnabled),
                          Runtime::Property("padding", &Self::Padding, &Self::SetPadding)};
    }

protected:
    friend class LayoutRebuilder;

    virtual void SetChildrenAlongAxis(int axis) { (void)axis; }

    // The active children with a rectangle, in sibling order.
    std::vector<RectTransform*> RectChildren() const;
    // The padding on both ends of the axis.
    float PaddingAlong(int axis) const;
    // Where a block `requiredSpaceWithoutPadding` long starts along the axis, after the padding,
    // with the surplus shared out by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the alignment's share of the surplus along the axis.
    float AlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Hangs the child from the group's upper-left corner, `pos` in along the axis, `size` long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // The same keeping the child's own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    float _totalMinSize[2] = {0, 0};
    float _totalPreferredSize[2] = {0, 0};
    float _totalFlexibleSize[2] = {0, 0};
    int _horizontalLayouts = 0;
    int _verticalLayouts = 0;
};

RUNTIME_TYPE_NAME(LayoutGroup, "Engine.UI.LayoutGroup")

class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    // Runs the layout pass on the groups of `rect`'s active subtree now, and records the call.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // The same pass unrecorded: for an owner that lays its tree out every frame.
    static void LayOutImmediate(RectTransform& rect);
    // Marks the layout that `rect` is part of (the topmost of the unbroken chain of groups above
    // it) for the pass at the start of the next canvas update; nothing when no group lays it out.
    static void MarkLayoutForRebuild(RectTransform& rect);

    // The latest 256 calls, in call order.
    static const std::vector<Ref<RectTransform>>& ForcedRebuilds();
    static const std::vector<Ref<RectTransform>>& MarkedRebuilds();

private:
    friend class CanvasUpdateRegistry;

    // Lays out the marked layouts still in the active tree, each once.
    static void RebuildMarkedLayouts();
};

// The conversions of LayoutGroup's fields compile once, in layout_group.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LayoutGroup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LayoutGroup);

}  // namespace Engine::UI
