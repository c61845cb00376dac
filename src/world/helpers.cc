/*
 * Implements the non-template helpers as free functions that keep no state between calls. The
 * three random ones draw from Engine::Random, so how many values each takes, and in what order, is
 * part of its behaviour. IsVisible asks the physics scene twice, around the observer's head and
 * then along a ray, because neither query alone covers both a touching and a distant target. The
 * layouts return points relative to the origin, and both Clamp overloads go through
 * ClampComponent.
 */
#include "world/helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/mathf.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "world/object_layer.h"

namespace Game::Helpers {

Engine::Vector3 GetRandomDirectionXZ() {
    Engine::Vector3 point = Engine::Random::OnUnitSphere();
    // Flattening shortens the vector by a varying amount, so it has to come before the normalising
    // that restores the length.
    point.y = 0;
    return point.Normalized();
}

Engine::Vector3 GetRandomInBounds(const Engine::Bounds& bounds) {
    float x = Engine::Random::Value();
    float z = Engine::Random::Value();
    return {bounds.center.x + bounds.extents.x * 2 * (x - 0.5f), bounds.center.y,
            bounds.center.z + bounds.extents.z * 2 * (z - 0.5f)};
}

int RandomSign() {
    return Engine::Random::Value() - 0.5f >= 0 ? 1 : -1;
}

bool IsVisible(const Engine::Transform& transform, const Engine::Transform* target) {
    if (target == nullptr) {
        return false;
    }
    const Engine::Vector3 position = transform.Position();
    // Measured between the two origins, not from the head: the ray runs parallel to that line one
    // unit higher, and misses a target whose colliders do not reach it there.
    const Engine::Vector3 toTarget = target->Position() - position;
    const Engine::Vector3 head = position + Engine::Vector3::Up();
    // A ray misses the collider it starts in: a target pressed so close that the observer's
    // head is inside it is seen.
    for (const auto& collider :
         Engine::Physics::OverlapSphere(head, 0, ObjectLayerMask::ProjectileTarget())) {
        if (collider->SceneObject() == target->SceneObject()) {
            return true;
        }
    }
    // The ray starts at the observer's head, on or inside its own body: what the observer is
    // made of or carries does not block its view.
    const std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(
        head, toTarget.Normalized(), toTarget.Magnitude() + 1, ObjectLayerMask::ProjectileTarget());
    // The first hit that is not skipped settles the answer, so this relies on the hits coming
    // nearest first; otherwise a target behind a wall could count as seen.
    for (const Engine::RaycastHit& hit : hits) {
        if (!hit.collider || hit.collider->Transform().IsChildOf(transform)) {
            continue;
        }
        return hit.collider->SceneObject() == target->SceneObject();
    }
    return false;
}

namespace {

float ClampComponent(float value, float min, float max) {
    // A NaN value fails both comparisons and comes back unchanged.
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

}  // namespace

Engine::Vector3 Clamp(const Engine::Vector3& value, const Engine::Vector3& min,
                      const Engine::Vector3& max) {
    return {ClampComponent(value.x, min.x, max.x), ClampComponent(value.y, min.y, max.y),
            ClampComponent(value.z, min.z, max.z)};
}

Engine::Vector2 Clamp(const Engine::Vector2& value, const Engine::Vector2& min,
                      const Engine::Vector2& max) {
    return {ClampComponent(value.x, min.x, max.x), ClampComponent(value.y, min.y, max.y)};
}

Engine::Vector3 Floor(const Engine::Vector3& value) {
    return {Engine::Mathf::Floor(value.x), Engine::Mathf::Floor(value.y),
            Engine::Mathf::Floor(value.z)};
}

Engine::Vector3 Ceil(const Engine::Vector3& value) {
    return {Engine::Mathf::Ceil(value.x), Engine::Mathf::Ceil(value.y),
            Engine::Mathf::Ceil(value.z)};
}

Engine::Vector3 Round(const Engine::Vector3& value) {
    return {Engine::Mathf::Round(value.x), Engine::Mathf::Round(value.y),
            Engine::Mathf::Round(value.z)};
}

int TransferResourceIncrement(int count) {
    // The cap at 9 keeps `step` within a 32-bit int, which 10 to the power 10 would overflow. A
    // count of 35 gives power 3 and a step of 1000.
    int power = count < 10 ? 0 : std::min(count / 10, 9);
    int step = 1;
    for (int i = 0; i < power; ++i) {
        step *= 10;
    }
    return step;
}

std::vector<int> CalculateCounts(int amount, int numberOfUnits) {
    // Also takes amounts of 0 or less; the max stops a negative one from becoming a huge size in
    // the cast.
    if (numberOfUnits >= amount) {
        return std::vector<int>(static_cast<std::size_t>(std::max(amount, 0)), 1);
    }
    if (numberOfUnits <= 0) {
        return {};
    }
    // Here amount > numberOfUnits > 0, so every count is at least 1. For 11 in 4 the base is 2 and
    // the remainder 3, giving 3, 3, 3, 2.
    std::vector<int> counts(static_cast<std::size_t>(numberOfUnits), amount / numberOfUnits);
    for (int i = 0; i < amount % numberOfUnits; ++i) {
        ++counts[static_cast<std::size_t>(i)];
    }
    return counts;
}

std::vector<Engine::Vector3> DistributeInCircle(int count, float radius, bool addCenter) {
    std::vector<Engine::Vector3> points;
    if (addCenter && count > 0) {
        points.push_back(Engine::Vector3::Zero());
        --count;
    }
    if (count <= 0) {
        return points;
    }
    constexpr float kAngleStep = 6.2831855f / 7.4860682f;
    const float n = static_cast<float>(count);
    const float rim = Engine::Mathf::Round(2 * std::sqrt(n));
    // For one point this is the root of 1 - 1.5, a NaN, but it is never used: up to 4 points all
    // lie on the rim.
    const float inner = std::sqrt(n - (rim + 1) / 2);
    for (int i = 1; i <= count; ++i) {
        float index = static_cast<float>(i);
        // The square root keeps the inner points from crowding the middle. With 9 points the rim
        // takes 6, and the third point lies at sqrt(2.5) / sqrt(5.5), about 0.67 of the radius.
        float distance = radius * (index > n - rim ? 1 : std::sqrt(index - 0.5f) / inner);
        float angle = index * kAngleStep;
        points.push_back({std::cos(angle) * distance, 0, std::sin(angle) * distance});
    }
    return points;
}

std::vector<Engine::Vector3> DistributeAsFan(int count, float radius, float angle,
                                             const Engine::Vector3& forward) {
    std::vector<Engine::Vector3> points;
    const float half = angle / 2;
    // Written as a negation so that a NaN angle is refused too.
    if (count <= 0 || !(half >= 0)) {
        return points;
    }
    // Each angle from its index rather than by adding up steps, so that rounding never drops the
    // last point; an angle of 0 (no step) gives `count` points on `forward`.
    const float step = count > 1 ? angle / static_cast<float>(count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        float current = -half + step * static_cast<float>(i);
        // `forward` is not normalised here, so its length multiplies the radius.
        points.push_back(Engine::Quaternion::AngleAxis(current, Engine::Vector3::Up()) * forward
                         * radius);
    }
    return points;
}

}  // namespace Game::Helpers
