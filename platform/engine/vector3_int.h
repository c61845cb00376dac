#pragma once

#include <tuple>

#include "platform/runtime/data_record.h"

namespace Engine {

// A point or size of whole numbers in 3D, stored as {"x", "y", "z"}.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Vector3Int&) const = default;

    template <class Self = Vector3Int>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("x", &Self::x), Runtime::Field("y", &Self::y),
                          Runtime::Field("z", &Self::z)};
    }
};

}  // namespace Engine
