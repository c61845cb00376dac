/*
 * Integrates the flight of a body once per fixed step, from a gravity shared by all bodies and the
 * forces gathered since its last step.
 */
#include "platform/engine/rigidbody_2d.h"

#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

constexpr Vector2 kDefaultGravity{0, -9.81f};

Vector2& GravityValue() {
    static Vector2 gravity = kDefaultGravity;
    return gravity;
}

RUNTIME_PROCESS_RESET(Engine, [] { GravityValue() = kDefaultGravity; });

}  // namespace

Vector2 Rigidbody2D::Gravity() {
    return GravityValue();
}

void Rigidbody2D::SetGravity(const Vector2& gravity) {
    GravityValue() = gravity;
}

void Rigidbody2D::SetMass(float mass) {
    // NaN fails the comparison and infinity the second test, so the division by mass in AddForce
    // never meets a value set here that is zero, negative or not finite.
    if (mass > 0 && std::isfinite(mass)) {
        _mass = mass;
    }
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        _velocity += force * (1 / _mass);
    } else {
        _pendingForce += force;
    }
}

void Rigidbody2D::FixedUpdate() {
    const float step = Time::FixedDeltaTime();
    // The velocity changes first and the position then uses the new one. From rest with a step of
    // 0.02 and default gravity, the velocity becomes -0.1962 and the body drops by 0.003924 in
    // that same step.
    _velocity += (Gravity() * _gravityScale + _pendingForce * (1 / _mass)) * step;
    // Forces added between two steps sum up and act once; a lasting push has to be added again for
    // each step.
    _pendingForce = Vector2::Zero();
    Engine::Transform& transform = Transform();
    Vector3 position = transform.Position();
    position.x += _velocity.x * step;
    position.y += _velocity.y * step;
    transform.SetPosition(position);
}

RUNTIME_RECORD_CONVERSIONS(Rigidbody2D)
ENGINE_COMPONENT_TYPE(Rigidbody2D)

}  // namespace Engine
