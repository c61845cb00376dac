#pragma once

// The game camera's rig for tests and targets that carry their own values.

#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "world/view/gameplay_camera.h"

namespace Game::Testing {

class TestCameraTarget : public Engine::Behaviour, public ICameraTarget {
public:
    float Distance() const override { return distance; }

    Engine::Vector2 Angle() const override { return angle; }

    Engine::Vector3 Position() const override { return SceneObject()->Transform().Position(); }

    float distance = 20;
    Engine::Vector2 angle{45, 0};
};

inline Engine::Ref<TestCameraTarget> NewCameraTarget(const Engine::Vector3& position,
                                                     float distance = 20,
                                                     Engine::Vector2 angle = {45, 0}) {
    auto target = Engine::SceneObject::Create("Target")->AddComponent<TestCameraTarget>();
    target->Transform().SetPosition(position);
    target->distance = distance;
    target->angle = angle;
    return target;
}

// A rig in the active scene (the scene's field of view 50) with a linear transition curve, so
// that blends can be read frame by frame.
inline Engine::Ref<GameplayCamera> NewGameplayCamera() {
    auto rig = GameplayCamera::CreateRig(Engine::SceneManager::GetActiveScene(), 50);
    rig->SetTransitionCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1));
    return rig;
}

}  // namespace Game::Testing
