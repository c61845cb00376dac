#pragma once

// A grid layout group: cells of one size with spacing between them, inside the group's padding.
// Like the other groups of the stand-in it arranges nothing by itself; its users read the cell
// size, spacing and padding.

#include <tuple>

#include "platform/engine/ui/layout_group.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class GridLayoutGroup final : public LayoutGroup {
public:
    const Vector2& CellSize() const { return _cellSize; }

    void SetCellSize(const Vector2& size) { _cellSize = size; }

    const Vector2& Spacing() const { return _spacing; }

    void SetSpacing(const Vector2& spacing) { _spacing = spacing; }

    // The fixed number of columns.
    int ConstraintCount() const { return _constraintCount; }

    void SetConstraintCount(int count) { _constraintCount = count; }

    template <class Self = GridLayoutGroup>
    static constexpr auto Fields() {
        return std::tuple_cat(
            LayoutGroup::Fields<Self>(),
            std::tuple{Runtime::Field("cellSize", &Self::_cellSize),
                       Runtime::Field("spacing", &Self::_spacing),
                       Runtime::Field("constraintCount", &Self::_constraintCount)});
    }

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    int _constraintCount = 2;
};

RUNTIME_TYPE_NAME(GridLayoutGroup, "Engine.UI.GridLayoutGroup")

// The conversions of GridLayoutGroup's fields compile once, in grid_layout_group.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GridLayoutGroup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GridLayoutGroup);

}  // namespace Engine::UI
