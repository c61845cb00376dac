#pragma once

// A body that moves its object in the plane of x and y: a velocity that gravity (scaled per
// body) bends, changed at once by impulses or over a step by forces. It moves in the fixed steps
// of game time, so a paused game holds it still. Nothing collides: the stand-in needs no 2D
// world beyond the bodies' own flight.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

enum class ForceMode2D {
    Force,
    Impulse,
};

class Rigidbody2D final : public Behaviour {
public:
    // The acceleration every body falls with before its own scale, (0, -9.81) by default.
    static Vector2 Gravity();
    static void SetGravity(const Vector2& gravity);

    const Vector2& Velocity() const { return _velocity; }

    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }

    float GravityScale() const { return _gravityScale; }

    void SetGravityScale(float scale) { _gravityScale = scale; }

    float Mass() const { return _mass; }

    // A mass of 0 or less (or NaN) keeps the previous one.
    void SetMass(float mass);

    // An impulse changes the velocity at once by force / mass; a force does so over the next
    // fixed step only.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

    template <class Self = Rigidbody2D>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("mass", &Self::_mass), Field("gravityScale", &Self::_gravityScale)};
    }

protected:
    void FixedUpdate() override;

private:
    Vector2 _velocity;
    Vector2 _pendingForce;
    float _mass = 1;
    float _gravityScale = 1;
};

RUNTIME_TYPE_NAME(Rigidbody2D, "Engine.Rigidbody2D")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Rigidbody2D);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Rigidbody2D);

}  // namespace Engine
