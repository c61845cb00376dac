/*
 * Passes a component's joining, changes and leaving on to the physics world; the leaving paths use
 * Find, so that leaving does not create a world.
 */
#include "platform/engine/physics/physics_component.h"

#include "platform/engine/physics/physics_world.h"
#include "platform/engine/scene_object.h"

namespace Engine {

PhysicsComponent::~PhysicsComponent() {
    if (Physics::World* world = Physics::World::Find()) {
        world->ForgetDestroyed(*this);
    }
}

void PhysicsComponent::Changed() {
    if (_live) {
        Physics::World::Get().Changed(*this);
    }
}

void PhysicsComponent::RefreshActivation() {
    const auto object = SceneObject();
    const bool live = WantsToTakePart() && !IsDestroyed() && object && object->ActiveInHierarchy();
    if (live == _live) {
        return;
    }
    // Stored before the world is told, so that IsLive already gives the new answer during the
    // call.
    _live = live;
    if (live) {
        Physics::World::Get().Changed(*this);
    } else if (Physics::World* world = Physics::World::Find()) {
        world->Forget(*this);
    }
}

void PhysicsComponent::OnTeardown() {
    _live = false;
    if (Physics::World* world = Physics::World::Find()) {
        world->Forget(*this);
    }
}

}  // namespace Engine
