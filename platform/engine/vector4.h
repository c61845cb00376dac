#pragma once

namespace Engine {

// Four float components; only what the system stores for now.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const Vector4&) const = default;
};

}  // namespace Engine
