/*
 * Checks that a remembered target is given back once, and not at all after its object is destroyed
 * or when there was no camera. The fixture sets a camera on a hero target for the tests to
 * remember.
 */
#include "missions/scripts/remembered_camera_target.h"

#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "world/view/camera_test_support.h"

namespace Game::Testing {
namespace {

class RememberedCameraTargetTest : public MissionsTest {
protected:
    RememberedCameraTargetTest() {
        camera = NewGameplayCamera();
        StepFrame(0.1f);
        hero = NewCameraTarget({0, 0, -10});
        camera->SetTarget(hero.Get());
    }

    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<TestCameraTarget> hero;
    RememberedCameraTarget origin;
};

TEST_F(RememberedCameraTargetTest, GivesTheTargetBackOnceWhileItLives) {
    const Engine::Ref<TestCameraTarget> worker = NewCameraTarget({5, 0, 5});
    origin.Remember(camera.Get());
    camera->SetTarget(worker.Get());
    EXPECT_EQ(origin.Take(), static_cast<ICameraTarget*>(hero.Get()));
    EXPECT_EQ(origin.Take(), nullptr);  // forgotten

    origin.Remember(camera.Get());
    // The camera moves to the hero before the worker is destroyed, so only the remembered target
    // dies, not the followed one.
    camera->SetTarget(hero.Get());
    Engine::Object::Destroy(worker->SceneObject().Get());
    StepFrame(0.1f);
    EXPECT_EQ(origin.Take(), nullptr);  // the followed object is gone
}

TEST_F(RememberedCameraTargetTest, WithoutACameraNothingIsRemembered) {
    origin.Remember(camera.Get());
    // The call without a camera also clears the hero remembered just before.
    origin.Remember(nullptr);
    EXPECT_EQ(origin.Take(), nullptr);
}

}  // namespace
}  // namespace Game::Testing
