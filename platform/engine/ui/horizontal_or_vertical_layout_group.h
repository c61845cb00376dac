#pragma once

// Layout groups that line their children up along one axis with a spacing between them. Across
// the axis each child takes the group's inner size within its least and (unless flexible) its
// preferred size; along it the children share the group's size: from their least towards their
// preferred sizes, then any surplus by their flexible weights, or, with no flexible child, the
// block placed by the alignment. A group that controls a child's size along an axis sets it,
// else it only places the child by its own size; "force expand" counts every child as flexible
// (weight at least 1) along that axis.

#include <tuple>

#include "platform/engine/ui/layout_group.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }

    void SetSpacing(float spacing) { _spacing = spacing; }

    bool ChildControlWidth() const { return _childControlWidth; }

    void SetChildControlWidth(bool value) { _childControlWidth = value; }

    bool ChildControlHeight() const { return _childControlHeight; }

    void SetChildControlHeight(bool value) { _childControlHeight = value; }

    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }

    void SetChildForceExpandWidth(bool value) { _childForceExpandWidth = value; }

    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }

    void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }

    template <class Self = HorizontalOrVerticalLayoutGroup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            LayoutGroup::Fields<Self>(),
            std::tuple{Field("spacing", &Self::_spacing),
                       Field("childControlWidth", &Self::_childControlWidth),
                       Field("childControlHeight", &Self::_childControlHeight),
                       Field("childForceExpandWidth", &Self::_childForceExpandWidth),
                       Field("childForceExpandHeight", &Self::_childForceExpandHeight)});
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }

    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }

    void SetChildrenAlongAxis(int axis) override;

private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    void CalcAlongAxis(int axis);

    bool _isVertical;
    float _spacing = 0;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

RUNTIME_TYPE_NAME(HorizontalLayoutGroup, "Engine.UI.HorizontalLayoutGroup")
RUNTIME_TYPE_NAME(VerticalLayoutGroup, "Engine.UI.VerticalLayoutGroup")

// The conversions of the groups' fields compile once, in horizontal_or_vertical_layout_group.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HorizontalLayoutGroup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HorizontalLayoutGroup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VerticalLayoutGroup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(VerticalLayoutGroup);

}  // namespace Engine::UI
