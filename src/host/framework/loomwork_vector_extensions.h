#pragma once

#include <cmath>

#include "platform/engine/vector3.h"

namespace Loomwork {

class VectorExtensions {
public:
    VectorExtensions() = delete;

    static bool IsFinite(const Engine::Vector3& vector) {
        return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
    }
};

}  // namespace Loomwork
