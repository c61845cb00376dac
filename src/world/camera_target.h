#pragma once

// What the game camera follows: the hero, its boat, the diver, cut-scene points and a few
// buildings implement it (as scene components, which the camera tests for liveness).

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace Game {

class ICameraTarget {
public:
    // The wanted distance from the point to the camera along the viewing direction.
    virtual float Distance() const = 0;
    // Degrees: x the camera's pitch about its right axis, y the rig's yaw about the world's up.
    virtual Engine::Vector2 Angle() const = 0;
    // The point looked at, in world space.
    virtual Engine::Vector3 Position() const = 0;

protected:
    ~ICameraTarget() = default;
};

}  // namespace Game
