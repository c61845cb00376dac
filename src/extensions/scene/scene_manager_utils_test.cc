/*
 * Loads two registered scenes to check when a load's scene becomes known, when its task completes,
 * and what happens to a load whose scene is replaced. Frames are stepped by hand, so the tests can
 * tell the end of an operation from the later turn in which the waiting task notices it.
 */
#include "extensions/scene/scene_manager_utils.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

class SceneManagerUtilsTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    SceneManagerUtilsTest() {
        // Scenes are registered by name before they can be loaded, and each gets one root object,
        // which the root count below relies on.
        for (const char* name : {"Level", "Cave"}) {
            Engine::SceneManager::AddSceneToApplication(
                name, [](Engine::Scene scene) { Engine::SceneObject::Create("root", scene); }, 2);
        }
    }
};

TEST_F(SceneManagerUtilsTest, TheSceneOfALoadIsKnownFromItsStartAndTheTaskGivesItLoaded) {
    SceneManagerUtils::BuiltInSceneLoad load =
        SceneManagerUtils::LoadBuiltInScene("Level", {Engine::LoadSceneMode::Additive});
    EXPECT_FALSE(load.scene.IsLoaded());
    // The scene still loading already counts as open but not yet as loaded, which is why the two
    // counts differ.
    EXPECT_EQ(Engine::SceneManager::OpenSceneCount(), 2);
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 1);

    Runtime::Task<Engine::Scene> task =
        SceneManagerUtils::LoadBuiltInSceneAsync("Cave", Engine::LoadSceneMode::Additive);
    StepFrames(2);
    EXPECT_TRUE(load.operation->IsDone());
    EXPECT_EQ(load.scene, Engine::SceneManager::GetSceneByName("Level"));
    EXPECT_EQ(load.scene.RootCount(), 1);
    EXPECT_FALSE(task.IsCompleted());  // tested at the next turn of the main loop
    StepFrame();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().Name(), "Cave");
    // The scene present at the start plus the two additive loads.
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 3);
}

TEST_F(SceneManagerUtilsTest, ALoadThatEndsWithoutItsSceneFailsTheTaskAndStillCallsTheCallback) {
    std::vector<std::string> heard;
    // This load has a callback and the next one a task, so the same scene name is followed both
    // ways.
    SceneManagerUtils::LoadBuiltInScene(
        "Level", Engine::LoadSceneMode::Single, [&heard](Engine::Scene scene) {
            heard.push_back(scene.IsLoaded() ? scene.Name() : "not loaded");
        });
    // A second single load in the same frame unloads the first scene at once.
    Runtime::Task<Engine::Scene> level =
        SceneManagerUtils::LoadBuiltInSceneAsync("Level", Engine::LoadSceneMode::Single);
    Runtime::Task<Engine::Scene> cave =
        SceneManagerUtils::LoadBuiltInSceneAsync("Cave", Engine::LoadSceneMode::Single);
    StepFrames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"Level"});  // called when its own load completed
    // Level's operation did end, but its scene was no longer loaded when the task looked, so the
    // task fails instead of returning a dead scene.
    ASSERT_TRUE(level.IsFaulted());
    EXPECT_EQ(Runtime::ExceptionMessage(level.Exception()), "Failed to load scene 'Level'");
    ASSERT_TRUE(cave.IsCompletedSuccessfully());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), cave.Result());
}

}  // namespace
}  // namespace Loomwork
