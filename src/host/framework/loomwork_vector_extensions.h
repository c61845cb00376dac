/*
 * Tests vectors component by component, so a single bad one fails the whole: (1, NaN) gives false.
 */
#pragma once

#include <cmath>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace Loomwork {

// Holds only static overloads, one for each vector size; the deleted constructor keeps it from
// being instantiated.
class VectorExtensions {
public:
    VectorExtensions() = delete;

    // Every component neither infinite nor not-a-number.
    static bool IsFinite(const Engine::Vector2& vector) {
        return std::isfinite(vector.x) && std::isfinite(vector.y);
    }

    static bool IsFinite(const Engine::Vector3& vector) {
        return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
    }

    static bool IsFinite(const Engine::Vector4& vector) {
        return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z)
               && std::isfinite(vector.w);
    }
};

}  // namespace Loomwork
