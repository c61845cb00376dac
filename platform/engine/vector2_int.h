#pragma once

#include <tuple>

#include "platform/runtime/data_record.h"

namespace Engine {

// A point or pair of whole numbers in 2D, stored as {"x", "y"}.
struct Vector2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2Int&) const = default;

    template <class Self = Vector2Int>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("x", &Self::x), Runtime::Field("y", &Self::y)};
    }
};

}  // namespace Engine
