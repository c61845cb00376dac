#pragma once

// A line through a list of world points (a rope), drawn with its renderer's material. The
// stand-in keeps the points; nothing is drawn.

#include <tuple>
#include <vector>

#include "platform/engine/renderer.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }

    void SetPositionCount(int count) { _positions.resize(count > 0 ? count : 0); }

    // Out-of-range indices read the zero vector and write nothing.
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? _positions[index] : Vector3{};
    }

    void SetPosition(int index, const Vector3& position) {
        if (index >= 0 && index < PositionCount()) {
            _positions[index] = position;
        }
    }

    template <class Self = LineRenderer>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("sharedMaterials", &Self::SharedMaterials, &Self::SetSharedMaterials),
            Runtime::Field("positions", &Self::_positions)};
    }

private:
    std::vector<Vector3> _positions{2};
};

RUNTIME_TYPE_NAME(LineRenderer, "Engine.LineRenderer")

}  // namespace Engine
