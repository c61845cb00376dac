#include "platform/engine/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

class SceneManagerTest : public ::testing::Test, public Testing::SceneTest {
protected:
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
    StepFrames(2);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Island").IsLoaded());

    StepFrame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    Scene island = SceneManager::GetSceneByName("Island");
    ASSERT_TRUE(island.IsLoaded());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_NE(SceneManager::GetActiveScene(), island);
    ASSERT_EQ(island.RootCount(), 1);
    EXPECT_EQ(island.GetRootSceneObjects()[0]->Name(), "Island root");
}

TEST_F(SceneManagerTest, ASingleLoadReplacesTheLoadedScenesButNotTheKeptObjects) {
    AddScene("Menu");
    auto kept = SceneObject::Create("Kept");
    Object::DontDestroyOnLoad(kept.Get());
    auto dropped = SceneObject::Create("Dropped");

    SceneManager::LoadSceneAsync("Menu");
    StepFrame();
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
    auto root = island.GetRootSceneObjects()[0];

    EXPECT_TRUE(SceneManager::UnloadScene(island));
    EXPECT_FALSE(island.IsLoaded());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    StepFrame();
    EXPECT_FALSE(root);
    EXPECT_FALSE(SceneManager::UnloadScene(island));
    EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene()));
}

TEST_F(SceneManagerTest, AnUnknownSceneCannotBeLoaded) {
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), Runtime::ArgumentException);
}

}  // namespace
}  // namespace Engine
