/*
 * Drives a SceneLevelLoader through loading, replacing and unloading two registered scenes,
 * stepping engine frames by hand to let the asynchronous operations complete. Callbacks write to a
 * log, so the tests can check both that they ran and in what order. What is checked before a step
 * shows the busy state, and what is checked after it shows the result.
 */
#include "game/play/scene_level_loader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_play_component_types.h"
#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"

namespace Game {
namespace {

class SceneLevelLoaderTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    SceneLevelLoaderTest() {
        Restart();  // the data folders reset the process once more
        RegisterGamePlayComponentTypes();
        for (const char* name : {"Cave", "Arena"}) {
            Engine::SceneManager::AddSceneToApplication(name, [](Engine::Scene scene) {
                // The first root has no GameSession, so the loader has to look past it to find the
                // one on Canvas.
                Engine::SceneObject::Create("Props", scene);
                Engine::SceneObject::Create("Canvas", scene)->AddComponent<GameSession>();
            });
        }
    }

    Engine::ScopedTestFolders _folders;
    SceneLevelLoader _loader;
    std::vector<std::string> _log;
};

TEST_F(SceneLevelLoaderTest, LoadsFindsTheSessionAndReplacesTheSceneItHolds) {
    _loader.SetAutoSetActiveScene(true);
    _loader.Load("Cave", [this](Engine::Scene scene) { _log.push_back("loaded " + scene.Name()); });
    EXPECT_EQ(_loader.CurrentState(), SceneLevelLoader::State::Loading);
    // No frame has passed since the first Load, so both operations meet a loader that is still
    // Loading.
    EXPECT_THROW(_loader.Load("Arena", nullptr), Runtime::InvalidOperationException);
    EXPECT_THROW(_loader.Unload(nullptr), Runtime::InvalidOperationException);
    StepFrame();
    EXPECT_EQ(_log, std::vector<std::string>{"loaded Cave"});
    EXPECT_EQ(_loader.CurrentState(), SceneLevelLoader::State::Ready);
    ASSERT_TRUE(_loader.CurrentSession());
    EXPECT_EQ(_loader.CurrentSession()->SceneObject()->Scene().Name(), "Cave");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Cave");

    // Leaves the state at Ready and never logs "again", which is why the next Load can follow
    // without a step.
    _loader.Load("Cave", [this](Engine::Scene) { _log.push_back("again"); });  // loaded already
    _loader.Load("Arena",
                 [this](Engine::Scene scene) { _log.push_back("loaded " + scene.Name()); });
    // Replacing takes two operations in a row, the unload of Cave and then the load of Arena,
    // hence more than one frame.
    StepFrames(3);
    EXPECT_EQ(_log, (std::vector<std::string>{"loaded Cave", "loaded Arena"}));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Cave").IsLoaded());

    _loader.Unload([this] { _log.push_back("unloaded"); });
    // Checked before the step: the session is gone as soon as the unload starts.
    EXPECT_FALSE(_loader.CurrentSession());
    EXPECT_EQ(_loader.CurrentState(), SceneLevelLoader::State::Unloading);
    StepFrame();
    EXPECT_EQ(_log.back(), "unloaded");
    EXPECT_FALSE(_loader.IsLoaded());
    // With nothing loaded the callback runs inside the call, so no frame is stepped before the
    // check.
    _loader.Unload([this] { _log.push_back("nothing to unload"); });
    EXPECT_EQ(_log.back(), "nothing to unload");
}

TEST_F(SceneLevelLoaderTest, TheMessagesOfABusyLoaderNameTheScene) {
    _loader.Load("Cave", nullptr);
    try {
        _loader.Load("Arena", nullptr);
        // Reached only when Load did not throw; a throw jumps to the handler that compares the
        // text.
        FAIL();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "Failed load scene 'Arena' because another async operation not completed.");
    }
    try {
        // The first load is still pending, as no frame was stepped in this test.
        _loader.Unload(nullptr);
        FAIL();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Failed unload scene because another async operation not "
                                   "completed.");
    }
}

}  // namespace
}  // namespace Game
