#pragma once

// A rectangular layout of cells in its object's local space: cell (x, y, z) starts at
// x × (cellSize.x + cellGap.x) along x, and likewise along y and z.

#include <tuple>

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Grid final : public Component {
public:
    [[nodiscard]] Vector3 CellToLocal(int x, int y, int z) const {
        return {static_cast<float>(x) * (cellSize.x + cellGap.x),
                static_cast<float>(y) * (cellSize.y + cellGap.y),
                static_cast<float>(z) * (cellSize.z + cellGap.z)};
    }

    Vector3 cellSize{1, 1, 0};
    Vector3 cellGap;

    template <class Self = Grid>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("cellSize", &Self::cellSize), Field("cellGap", &Self::cellGap)};
    }
};

RUNTIME_TYPE_NAME(Grid, "Engine.Grid")

}  // namespace Engine
