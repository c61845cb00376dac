#pragma once

// The physics world, for game code: gravity, the collision matrix, and queries against the live
// colliders (enabled, on active objects) in their current poses.
//
// Every query takes a layer mask (bit n for layer n) and says whether triggers count:
// QueryTriggerInteraction::UseGlobal follows QueriesHitTriggers(), which is off unless set, so
// trigger zones stay out of visibility and targeting rays. Results are deterministic: hits
// nearest first, colliders in ascending order of instance id. A ray or sweep never hits a
// collider it starts inside.

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace Engine {

class Collider;
class Rigidbody;

enum class QueryTriggerInteraction {
    UseGlobal = 0,
    Ignore = 1,
    Collide = 2,
};

struct RaycastHit {
    Ref<Engine::Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    // The collider's attached body, if any.
    Ref<Engine::Rigidbody> rigidbody;
};

namespace Physics {

// Makes the physics components known to scene and prefab files (component_types.h).
void RegisterComponentTypes();

// Every layer but "Ignore Raycast" (2).
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);
inline constexpr int kAllLayers = ~0;

Vector3 Gravity();
void SetGravity(const Vector3& gravity);

bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool hit);

// The collision matrix of Engine::Layers.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

// The nearest hit along the ray within `maxDistance` (unlimited: a ray of 100 km).
[[nodiscard]] std::optional<RaycastHit>
Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Every hit along the ray, nearest first.
[[nodiscard]] std::vector<RaycastHit>
RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
           int layerMask = kDefaultRaycastLayers,
           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// The nearest hits that fit into `results`; returns how many were written.
int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                    float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// The first collider that a sphere moved along the ray touches; colliders the sphere overlaps
// where it starts are not hit.
[[nodiscard]] std::optional<RaycastHit>
SphereCast(const Vector3& origin, float radius, const Vector3& direction,
           float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// The colliders that touch or overlap the shape.
[[nodiscard]] std::vector<Ref<Collider>>
OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
[[nodiscard]] std::vector<Ref<Collider>>
OverlapBox(const Vector3& center, const Vector3& halfExtents,
           const Quaternion& orientation = Quaternion::Identity(), int layerMask = kAllLayers,
           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

}  // namespace Physics

}  // namespace Engine
