/*
 * Drives a motor on a kinematic body and reads the result back from the body's transform, with
 * both components on one object that starts at (1, 0, 2).
 */
#include "player/character_motor.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

class CharacterMotorTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    CharacterMotorTest() {
        auto object = Engine::SceneObject::Create("Character");
        object->Transform().SetPosition({1, 0, 2});
        body = object->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        motor = object->AddComponent<CharacterMotor>();
        motor->SetRigidbody(body);
    }

    Engine::Ref<Engine::Rigidbody> body;
    Engine::Ref<CharacterMotor> motor;
};

TEST_F(CharacterMotorTest, MovesByOffsetsAndLooksAlongDirectionsButNotAlongZero) {
    motor->Move({0.5f, 0, -1});
    motor->Move({0.5f, 1, 0});
    // From (1, 0, 2) the first move leads to (1.5, 0, 1) and the second to (2, 1, 1), so offsets
    // add up.
    EXPECT_TRUE(body->Transform().Position() == Engine::Vector3(2, 1, 1));

    motor->Rotate({-3, 0, 0});
    const Engine::Vector3 facing = body->Transform().Forward();
    EXPECT_NEAR(facing.x, -1, 1e-5);
    EXPECT_NEAR(facing.z, 0, 1e-5);
    // The body must still face -x from the turn before, not fall back to a default facing.
    motor->Rotate({});
    EXPECT_NEAR(body->Transform().Forward().x, -1, 1e-5);
}

}  // namespace
}  // namespace Game
