#pragma once

// The game camera's rig for tests and targets that carry their own values.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "world/camera_target.h"
#include "world/view/gameplay_camera.h"

namespace Game::Testing {

class TestCameraTarget : public Engine::Behaviour, public ICameraTarget {
public:
    TestCameraTarget();
    ~TestCameraTarget() override;

    float Distance() const override;
    Engine::Vector2 Angle() const override;
    Engine::Vector3 Position() const override;

    float distance = 20;
    Engine::Vector2 angle{45, 0};
};

Engine::Ref<TestCameraTarget> NewCameraTarget(const Engine::Vector3& position, float distance = 20,
                                              Engine::Vector2 angle = {45, 0});

// A rig in the active scene (the scene's field of view 50) with a linear transition curve, so
// that blends can be read frame by frame.
Engine::Ref<GameplayCamera> NewGameplayCamera();

}  // namespace Game::Testing
