#pragma once

// A grid layout group that fits square cells into its rectangle: columns and rows by its
// constraint (a fixed count of columns or rows, or, flexible, as many columns as keep the cells
// near square for the rectangle's shape), the largest side that fits both ways with the spacing,
// the block of cells centred in the padded rectangle, filling rows from the upper left. It
// states its padded rectangle as its least and preferred size. Without children, or without
// room, the cells are 0 wide; spacing wider than the room never makes them negative.

#include <cstdint>
#include <tuple>

#include "platform/engine/ui/layout_group.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Sunmeadow {

class AutoFitGridLayoutGroup final : public Engine::UI::LayoutGroup {
public:
    enum class Corner : std::int32_t {
        UpperLeft = 0,
        UpperRight = 1,
        LowerLeft = 2,
        LowerRight = 3
    };

    enum class Axis : std::int32_t {
        Horizontal = 0,
        Vertical = 1
    };

    enum class Constraint : std::int32_t {
        Flexible = 0,
        FixedColumnCount = 1,
        FixedRowCount = 2
    };

    // The grid for `count` cells in `width` x `height` (padding taken off already).
    struct Grid {
        int columns = 1;
        int rows = 1;
        float side = 0;
    };

    [[nodiscard]] static Grid Fit(int count, float width, float height, Constraint constraint,
                                  int constraintCount, const Engine::Vector2& spacing);

    // Stored only: the cells always fill rows from the upper left.
    Corner StartCorner() const { return _startCorner; }

    void SetStartCorner(Corner corner);

    Axis StartAxis() const { return _startAxis; }

    void SetStartAxis(Axis axis);

    const Engine::Vector2& Spacing() const { return _spacing; }

    void SetSpacing(const Engine::Vector2& spacing);

    Constraint GetConstraint() const { return _constraint; }

    void SetConstraint(Constraint constraint);

    int ConstraintCount() const { return _constraintCount; }

    // At least 1 is stored.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    template <class Self = AutoFitGridLayoutGroup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Engine::UI::LayoutGroup::Fields<Self>(),
            std::tuple{Field("_startCorner", &Self::_startCorner),
                       Field("_startAxis", &Self::_startAxis), Field("_spacing", &Self::_spacing),
                       Field("_constraint", &Self::_constraint),
                       Runtime::Property("_constraintCount", &Self::ConstraintCount,
                                         &Self::SetConstraintCount)});
    }

protected:
    void SetChildrenAlongAxis(int axis) override;

private:
    // The padded rectangle's width and height.
    Engine::Vector2 Room() const;
    Grid CurrentGrid() const;
    void MarkDirty();

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Engine::Vector2 _spacing{0, 0};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

RUNTIME_TYPE_NAME(AutoFitGridLayoutGroup, "Sunmeadow.AutoFitGridLayoutGroup")
RUNTIME_TYPE_NAME(AutoFitGridLayoutGroup::Corner, "Sunmeadow.AutoFitGridLayoutGroup.Corner")
RUNTIME_TYPE_NAME(AutoFitGridLayoutGroup::Axis, "Sunmeadow.AutoFitGridLayoutGroup.Axis")
RUNTIME_TYPE_NAME(AutoFitGridLayoutGroup::Constraint, "Sunmeadow.AutoFitGridLayoutGroup.Constraint")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AutoFitGridLayoutGroup::Corner);
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AutoFitGridLayoutGroup::Axis);
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AutoFitGridLayoutGroup::Constraint);

// The conversions of the group's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AutoFitGridLayoutGroup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AutoFitGridLayoutGroup);

}  // namespace Sunmeadow
