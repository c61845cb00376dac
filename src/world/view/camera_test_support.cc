/*
 * Builds camera fixtures for tests: a target whose distance and angle are public fields a test can
 * change, and a rig with a predictable blend.
 */
#include "world/view/camera_test_support.h"

#include "platform/engine/animation_curve.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Game::Testing {

TestCameraTarget::TestCameraTarget() = default;

TestCameraTarget::~TestCameraTarget() = default;

float TestCameraTarget::Distance() const {
    return distance;
}

Engine::Vector2 TestCameraTarget::Angle() const {
    return angle;
}

Engine::Vector3 TestCameraTarget::Position() const {
    // Follows the object's transform, so a test moves the target by moving its object.
    return SceneObject()->Transform().Position();
}

Engine::Ref<TestCameraTarget> NewCameraTarget(const Engine::Vector3& position, float distance,
                                              Engine::Vector2 angle) {
    auto target = Engine::SceneObject::Create("Target")->AddComponent<TestCameraTarget>();
    target->Transform().SetPosition(position);
    target->distance = distance;
    target->angle = angle;
    return target;
}

Engine::Ref<GameplayCamera> NewGameplayCamera() {
    auto rig = GameplayCamera::CreateRig(Engine::SceneManager::GetActiveScene(), 50);
    // Runs straight from (0, 0) to (1, 1), so a quarter of the way through a transition the curve
    // gives 0.25.
    rig->SetTransitionCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1));
    return rig;
}

}  // namespace Game::Testing
