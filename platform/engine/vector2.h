#pragma once

namespace Engine {

// A point or direction in 2D space; only what the system stores for now.
struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
};

}  // namespace Engine
