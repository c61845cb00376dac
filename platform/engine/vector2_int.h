#pragma once

#include <tuple>

#include "platform/runtime/data_record.h"

namespace Engine {

// A point or pair of whole numbers in 2D, stored as {"x", "y"}.
struct Vector2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2Int&) const = default;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("x", &Vector2Int::x), Runtime::Field("y", &Vector2Int::y)};
    }
};

}  // namespace Engine
