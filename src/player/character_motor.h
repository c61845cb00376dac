#pragma once

// Moves and turns a character through its rigid body, for components that drive a character by
// physics instead of its navigation agent.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class CharacterMotor final : public Engine::Behaviour {
public:
    void SetRigidbody(Engine::Ref<Engine::Rigidbody> rigidbody) {
        _rigidbody = std::move(rigidbody);
    }

    // The body's position moved by `offset`.
    void Move(const Engine::Vector3& offset);

    // The body looks along `direction` with the world's up as up; a zero direction keeps it.
    void Rotate(const Engine::Vector3& direction);

    template <class Self = CharacterMotor>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_rigidbody", &Self::_rigidbody)};
    }

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};

RUNTIME_TYPE_NAME(CharacterMotor, "Game.CharacterMotor");

// The conversions of CharacterMotor's fields compile once, in character_motor.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterMotor);

}  // namespace Game
