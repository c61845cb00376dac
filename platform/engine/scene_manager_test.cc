/*
 * Checks the scene life cycle by stepping whole frames: what is loaded and active at start, how
 * many frames a load takes, what a single load replaces, and when unloaded objects go. Content
 * registered under a name creates objects in the scene it is given, and the tests then compare
 * handles, root lists and recorded callbacks. Loads need a StepFrame call to finish, since nothing
 * is filled when the request returns.
 */
#include "platform/engine/scene_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

class SceneManagerTest : public ::testing::Test, public Testing::SceneTest {
protected:
    // The name is captured by value because the content runs in a later frame. Each load creates
    // one root called "<name> root".
    static void AddScene(const std::string& name, int loadFrames = 1) {
        SceneManager::AddSceneToApplication(
            name, [name](Scene scene) { SceneObject::Create(name + " root", scene); }, loadFrames);
    }
};

TEST_F(SceneManagerTest, StartsWithOneEmptyActiveScene) {
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_TRUE(SceneManager::GetActiveScene().IsLoaded());
    EXPECT_EQ(SceneManager::GetSceneAt(0), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
}

TEST_F(SceneManagerTest, AnAdditiveLoadCompletesOverItsFrames) {
    AddScene("Island", 3);
    auto operation = SceneManager::LoadSceneAsync("Island", LoadSceneMode::Additive);
    // Two of three frames leave one to go, so the scene is not yet among the loaded ones and
    // cannot be found by name.
    StepFrames(2);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Island").IsLoaded());

    StepFrame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    Scene island = SceneManager::GetSceneByName("Island");
    ASSERT_TRUE(island.IsLoaded());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // An additive load leaves the first scene active.
    EXPECT_NE(SceneManager::GetActiveScene(), island);
    ASSERT_EQ(island.RootCount(), 1);
    EXPECT_EQ(island.GetRootSceneObjects()[0]->Name(), "Island root");
}

TEST_F(SceneManagerTest, TheLoadedNoticeComesWithTheFilledSceneBeforeTheOperationEnds) {
    AddScene("Island");
    std::vector<std::string> heard;
    std::shared_ptr<AsyncOperation> operation;
    // Captures `operation` by reference: it is assigned after the handler is added and again for
    // the second load, and the handler reads it only while a frame is stepped.
    SceneManager::SceneLoaded().Add([&](Scene scene, LoadSceneMode mode) {
        heard.push_back(scene.Name() + (mode == LoadSceneMode::Additive ? " additive" : " single")
                        + " roots " + std::to_string(scene.RootCount())
                        + (operation->IsDone() ? " done" : " pending"));
    });
    operation = SceneManager::LoadSceneAsync("Island", LoadSceneMode::Additive);
    StepFrame();
    // The first Island is unloaded by this load, and the new one has a root list of its own, so
    // the count is 1 again.
    operation = SceneManager::LoadSceneAsync("Island", LoadSceneMode::Single);
    StepFrame();
    EXPECT_THAT(heard,
                ElementsAre("Island additive roots 1 pending", "Island single roots 1 pending"));
}

TEST_F(SceneManagerTest, ASingleLoadReplacesTheLoadedScenesButNotTheKeptObjects) {
    AddScene("Menu");
    auto kept = SceneObject::Create("Kept");
    Object::DontDestroyOnLoad(kept.Get());
    auto dropped = SceneObject::Create("Dropped");

    // The default mode is Single, so the start scene goes together with "Dropped", which was
    // created in it.
    SceneManager::LoadSceneAsync("Menu");
    StepFrame();
    // A reference reads as false once its object is destroyed, which happens in the same frame as
    // the load.
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_EQ(kept->Scene().Name(), "DontDestroyOnLoad");
}

TEST_F(SceneManagerTest, UnloadingDestroysTheScenesObjectsButNeverTheLastScene) {
    AddScene("Island");
    SceneManager::LoadSceneAsync("Island", LoadSceneMode::Additive);
    StepFrame();
    Scene island = SceneManager::GetSceneByName("Island");
    // Taken before the unload, since an unloaded scene lists no roots.
    auto root = island.GetRootSceneObjects()[0];

    EXPECT_TRUE(SceneManager::UnloadScene(island));
    EXPECT_FALSE(island.IsLoaded());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    StepFrame();
    EXPECT_FALSE(root);
    // Refused for two different reasons: the island is no longer loaded, and the active scene is
    // the only one left.
    EXPECT_FALSE(SceneManager::UnloadScene(island));
    EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene()));
}

TEST_F(SceneManagerTest, AMovedRootBelongsToItsNewSceneAndUnloadsWithIt) {
    AddScene("Island");
    SceneManager::LoadSceneAsync("Island", LoadSceneMode::Additive);
    StepFrame();
    Scene island = SceneManager::GetSceneByName("Island");
    auto session = SceneObject::Create("Session");
    auto child = SceneObject::Create("Child", session->Transform());
    SceneManager::MoveGameObjectToScene(*session, island);
    // Only the root was moved; the child answers with the scene of its root.
    EXPECT_EQ(child->Scene().Name(), "Island");
    EXPECT_EQ(island.GetRootSceneObjects().back(), session);
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(*child, island), Runtime::ArgumentException);

    ASSERT_TRUE(SceneManager::UnloadScene(island));
    // "Late" is a root in the active scene, so it is the unloaded target that makes this throw,
    // even before the island's objects are destroyed.
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(*SceneObject::Create("Late"), island),
                 Runtime::ArgumentException);
    StepFrame();
    EXPECT_FALSE(session);
}

// A screen leaves its registries from its disable callback, and whoever loaded or unloaded it
// hears of it only once its objects have run their callbacks.
TEST_F(SceneManagerTest, LoadsAndUnloadsReportAfterTheObjectsCallbacks) {
    // Shared, because the registered content, the recorders and the completion handlers all hold
    // on to it.
    auto log = std::make_shared<std::vector<std::string>>();
    SceneManager::AddSceneToApplication("Screen", [log](Scene scene) {
        auto root = SceneObject::Create("Root", scene);
        root->AddComponent<Testing::Recorder>(log, "Root");
        SceneObject::Create("Child", root->Transform())
            ->AddComponent<Testing::Recorder>(log, "Child");
    });
    auto load = SceneManager::LoadSceneAsync("Screen", LoadSceneMode::Additive);
    load->Completed().Add([log] { log->push_back("loaded"); });
    StepFrame();
    // Root is awake and enabled before Child exists, because adding a component to an active
    // object activates it at once. Completion comes after the content has returned.
    EXPECT_THAT(*log, ElementsAre("Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable",
                                  "loaded"));

    log->clear();
    Scene screen = SceneManager::GetSceneByName("Screen");
    auto unload = SceneManager::UnloadSceneAsync(screen);
    ASSERT_NE(unload, nullptr);
    // Adding the handler after the call is early enough, as the operation completes only at the
    // end of the frame.
    unload->Completed().Add([log] { log->push_back("unloaded"); });
    EXPECT_FALSE(screen.IsLoaded());
    // The scene already reads as not loaded, yet no callback has run.
    EXPECT_TRUE(log->empty());
    StepFrame();
    // The objects stay enabled until the end of the frame, so its Start and update callbacks are
    // recorded too; they are removed to leave the teardown order.
    std::erase_if(*log, [](const std::string& entry) {
        return entry.find("Update") != std::string::npos || entry.ends_with(".Start");
    });
    // The whole tree is disabled first, then destroyed parent before child, and only then is the
    // operation completed.
    EXPECT_THAT(*log, ElementsAre("Root.OnDisable", "Child.OnDisable", "Root.OnDestroy",
                                  "Child.OnDestroy", "unloaded"));
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(SceneManager::UnloadSceneAsync(screen), nullptr);
}

TEST_F(SceneManagerTest, AnUnknownSceneCannotBeLoaded) {
    // Thrown by the call itself, without a frame being stepped: the name is neither registered nor
    // a scene file.
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), Runtime::ArgumentException);
}

}  // namespace
}  // namespace Engine
