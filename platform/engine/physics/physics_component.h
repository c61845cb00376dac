#pragma once

// The base of the components the physics world keeps a picture of (colliders, bodies, joints).
// A component takes part ("is live") while its object is active in the hierarchy and it wants
// to (a collider: while enabled); the world is told when that changes and when the component's
// settings change, and it forgets the component when it leaves or is destroyed.

#include "platform/engine/component.h"

namespace Engine {

namespace Physics {
class World;
}

class PhysicsComponent : public Component {
public:
    ~PhysicsComponent() override;

    bool IsLive() const { return _live; }

protected:
    PhysicsComponent() = default;

    // What the component needs, besides an active object, to take part.
    virtual bool WantsToTakePart() const { return true; }

    // The world's picture of the component is out of date.
    void Changed();

    void RefreshActivation() override;
    void OnTeardown() override;

private:
    bool _live = false;
};

}  // namespace Engine
