/*
 * Offers the physics world to game code as free functions. Gravity and the default for triggers
 * are kept here, apart from any World, while layer pairs are kept by Layers. Each query turns its
 * trigger option into a plain bool with HitsTriggers and passes the rest on to the World. Settings
 * use World::Find and cope with there being none; queries use World::Get.
 */
#include "platform/engine/physics/physics.h"

#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/character_joint.h"
#include "platform/engine/physics/mesh_collider.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/runtime/process_resets.h"

namespace Engine::Physics {

namespace {

struct Settings {
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = false;
};

// The local static is built on first use, so it is ready even for a caller that runs during static
// initialisation.
Settings& State() {
    static Settings settings;
    return settings;
}

// Assigns fresh defaults to the same object, so references obtained from State stay valid.
RUNTIME_PROCESS_RESET(Engine, [] { State() = Settings(); });

bool HitsTriggers(QueryTriggerInteraction triggers) {
    // The global setting is read at the time of each query, so a change applies from the next one
    // on. An explicit Ignore or Collide overrides it.
    return triggers == QueryTriggerInteraction::UseGlobal
               ? State().queriesHitTriggers
               : triggers == QueryTriggerInteraction::Collide;
}

}  // namespace

void RegisterComponentTypes() {
    // Only concrete types are listed; Collider itself is abstract and cannot be created.
    ComponentTypes::Register<BoxCollider>();
    ComponentTypes::Register<SphereCollider>();
    ComponentTypes::Register<CapsuleCollider>();
    ComponentTypes::Register<MeshCollider>();
    ComponentTypes::Register<Rigidbody>();
    ComponentTypes::Register<CharacterJoint>();
}

Vector3 Gravity() {
    return State().gravity;
}

void SetGravity(const Vector3& gravity) {
    // Saved before looking for a world, so Gravity() returns the new value even when none exists.
    State().gravity = gravity;
    if (World* world = World::Find()) {
        world->SetGravity(gravity);
    }
}

bool QueriesHitTriggers() {
    return State().queriesHitTriggers;
}

void SetQueriesHitTriggers(bool hit) {
    State().queriesHitTriggers = hit;
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Negated because Layers records which pairs collide, while this function is told which to
    // ignore; the getter below negates it back.
    Layers::SetCollide(layerA, layerB, !ignore);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return !Layers::Collide(layerA, layerB);
}

std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                  float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers) {
    // The last argument is true here and false in RaycastAll. Only the front hit is used, which
    // relies on the nearest coming first.
    auto hits = World::Get().Raycast(origin, direction, maxDistance, layerMask,
                                     HitsTriggers(triggers), true);
    if (hits.empty()) {
        return std::nullopt;
    }
    // Moves the hit out of the local vector, which is about to be destroyed, instead of copying
    // its handles.
    return std::move(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                   float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
    return World::Get().Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(triggers),
                                false);
}

int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                    float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    // Five hits and room for three write the nearest three and return 3. Entries past the returned
    // count keep their old contents, and an empty span gives 0.
    const std::size_t count = std::min(hits.size(), results.size());
    std::move(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count), results.begin());
    return static_cast<int>(count);
}

std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                     float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) {
    return World::Get().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                   HitsTriggers(triggers));
}

std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers) {
    return World::Get().OverlapSphere(center, radius, layerMask, HitsTriggers(triggers));
}

std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, int layerMask,
                                      QueryTriggerInteraction triggers) {
    // The box is given by half extents, from centre to face: a box 2 units wide is passed as 1.
    return World::Get().OverlapBox(center, halfExtents, orientation, layerMask,
                                   HitsTriggers(triggers));
}

}  // namespace Engine::Physics
