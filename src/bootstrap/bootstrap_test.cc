/*
 * Drives the bootstrap's run action by hand, one frame at a time, and checks how its task ends
 * when the manager's object is already destroyed or the token is cancelled early. Neither case
 * lets the start-up go on.
 */
#include "bootstrap/bootstrap.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Game {
namespace {

class BootstrapTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(BootstrapTest, TheRunActionHoldsTheManagerAndFailsClearlyWhenItIsGone) {
    auto object = Engine::SceneObject::Create("GameManager");
    auto manager = object->AddComponent<GameManager>();
    Engine::Object::Destroy(object.Get());
    StepFrame();

    auto run = Bootstrap::OnAppInitializeAsync(manager, {});
    StepFrame();  // it yields once first
    ASSERT_TRUE(run.IsFaulted());
    try {
        run.Result();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The game manager of the first scene is gone.");
    }
}

TEST_F(BootstrapTest, ARunActionCancelledBeforeItStartsDoesNotLaunch) {
    auto manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    Runtime::CancellationTokenSource source;
    auto run = Bootstrap::OnAppInitializeAsync(manager, source.Token());
    // The cancel falls between the call and the first frame, so the action has yielded but has not
    // yet gone on to the launch.
    source.Cancel();
    StepFrame();
    EXPECT_TRUE(run.IsCanceled());
}

}  // namespace
}  // namespace Game
