/*
 * Turns offsets and directions into position and rotation requests on the assigned rigid body;
 * without a body both calls do nothing.
 */
#include "player/character_motor.h"

#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"

namespace Game {

void CharacterMotor::Move(const Engine::Vector3& offset) {
    if (_rigidbody) {
        _rigidbody->MovePosition(_rigidbody->Transform().Position() + offset);
    }
}

void CharacterMotor::Rotate(const Engine::Vector3& direction) {
    // A zero vector gives no direction to look along. Otherwise length does not matter: {-3, 0, 0}
    // turns the body just as {-1, 0, 0} does.
    if (_rigidbody && direction.SqrMagnitude() > 0) {
        _rigidbody->MoveRotation(
            Engine::Quaternion::LookRotation(direction, Engine::Vector3::Up()));
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterMotor)

void RegisterCharacterMotorComponentTypes() {
    Engine::ComponentTypes::Register<CharacterMotor>();
}

}  // namespace Game
