#pragma once

namespace Engine {

// A point or direction in 3D space; only what the scene layer stores for now.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }

    static constexpr Vector3 One() { return {1, 1, 1}; }

    bool operator==(const Vector3&) const = default;
};

}  // namespace Engine
