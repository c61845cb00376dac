#pragma once

namespace Engine {

// A rotation; only what the scene layer stores for now.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    bool operator==(const Quaternion&) const = default;
};

}  // namespace Engine
