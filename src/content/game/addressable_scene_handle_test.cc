/*
 * Checks both scene handles against the engine's scene list and the content host's live operation
 * count. Each test builds a handle, passes the tasks it returns to Run, which steps frames and
 * turns the result into text, and then looks at the engine to see whether the scene is really
 * there. Built-in and preloaded scenes are tested with no host started, while content scenes need
 * StartHost first.
 */
#include "content/game/addressable_scene_handle.h"

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"

namespace {

// The value of a task that is complete at once.
template <class T>
T AwaitNow(Runtime::Task<T> task) {
    // Steps no frames, so a built-in key has to give its answer within the call itself.
    return task.Result();
}

// Carries no behaviour; its place in a scene shows whether GetComponentInRoot looks at the roots
// only.
class Marker final : public Engine::Behaviour {};

class SceneHandleTest : public ::testing::Test,
                        protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    // Runs the task's frames and gives its error, "" when it succeeded.
    static std::string Run(const Runtime::Task<>& task) {
        StepFrames(12);
        if (!task.IsCompleted()) {
            // A text of its own keeps an unfinished task from passing as a success, which is the
            // empty string.
            return "(running)";
        }
        return task.IsFaulted() ? Loomwork::Addressable::Testing::Message(task.Exception()) : "";
    }
};

TEST_F(SceneHandleTest, BuiltInKeysLoadAndUnloadWithoutTheContentService) {
    WriteBuiltInScenes(R"(["Level"])");
    Engine::SceneManager::AddSceneToApplication("Level", [](Engine::Scene scene) {
        auto root = Engine::SceneObject::Create("Level", scene);
        // The marker sits one level below the root on purpose, so the root lookup further down
        // must come back unset.
        Engine::SceneObject::Create("Child", root->Transform())->AddComponent<Marker>();
    });
    AddressableSceneHandle handle("Level", std::nullopt);  // no host, no service
    EXPECT_EQ(handle.Tag(), "Level");
    EXPECT_TRUE(AwaitNow(handle.IsDownloadedAsync()));
    EXPECT_EQ(AwaitNow(handle.GetDownloadSizeAsync()), 0);
    EXPECT_TRUE(handle.DownloadAsync().IsCompletedSuccessfully());
    EXPECT_EQ(Run(handle.LoadAsync()), "");
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Level").RootCount(), 1);
    EXPECT_FALSE(handle.GetComponentInRoot<Marker>().IsSet());  // on a child only
    EXPECT_EQ(Run(handle.UnloadAsync()), "");
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Level").IsLoaded());
}

TEST_F(SceneHandleTest, ContentScenesLoadOnceUnloadOnceAndLoadAgain) {
    StartHost();
    AddressableSceneHandle handle("Level2", std::nullopt);
    EXPECT_EQ(handle.ToString(), "AddressableSceneHandle AssetKey: 'Level2'; SceneName: 'Level2';");
    EXPECT_EQ(Run(handle.LoadAsync()), "");  // downloads first
    EXPECT_EQ(Run(handle.LoadAsync()), "Scene already loaded.");
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Level2").RootCount(), 2);
    EXPECT_EQ(Run(handle.UnloadAsync()), "");
    EXPECT_EQ(Run(handle.UnloadAsync()), "");  // nothing left
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Level2").IsLoaded());
    // A second load is accepted because the unload cleared the loaded flag; if it did not, this
    // would report "Scene already loaded."
    EXPECT_EQ(Run(handle.LoadAsync()), "");
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Level2").IsLoaded());
    EXPECT_EQ(Run(handle.UnloadAsync()), "");
    // Two loads and two real unloads must balance, and the extra unload in between must not upset
    // the count.
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);
}

TEST_F(SceneHandleTest, ASceneThatDoesNotLoadFailsTheHandleAndIsReleased) {
    StartHost();
    AddressableSceneHandle broken("Broken", std::string("islands"));
    EXPECT_EQ(broken.Tag(), "islands");
    // The text is the content operation's own error, not the handle's fallback "Failed to load
    // scene 'Broken'."
    EXPECT_EQ(Run(broken.LoadAsync()), "props.bundle: no content for 'Broken'.");
    EXPECT_EQ(Run(broken.LoadAsync()), "props.bundle: no content for 'Broken'.");  // not loaded
    // Both failed attempts must have released their operations, as no unload is called for them.
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);

    auto reference =
        std::make_shared<Loomwork::Addressable::AssetReferenceScene>("guid-chest", "Chest");
    AddressableSceneHandle byReference(reference, std::nullopt);
    // Only a key stands in for a missing tag; a reference leaves the tag unset.
    EXPECT_FALSE(byReference.Tag().has_value());
    EXPECT_EQ(byReference.SceneName(), "Chest");
    EXPECT_FALSE(reference->ValidateAsset(std::string("Assets/Chest.scene")));
    EXPECT_THROW(AddressableSceneHandle(std::string(), std::nullopt),
                 Runtime::ArgumentNullException);
}

TEST_F(SceneHandleTest, PreloadedScenesOnlyUnload) {
    Engine::SceneManager::AddSceneToApplication("Loaded", [](Engine::Scene scene) {
        Engine::SceneObject::Create("Root", scene)->AddComponent<Marker>();
    });
    // The operation is not kept: the single frame stepped next is enough to finish the load, and
    // the scene is then fetched by name.
    static_cast<void>(
        Engine::SceneManager::LoadSceneAsync("Loaded", Engine::LoadSceneMode::Additive));
    StepFrame();
    PreloadedSceneHandle handle(Engine::SceneManager::GetSceneByName("Loaded"));
    EXPECT_EQ(handle.SceneName(), "Loaded");
    // Here the marker is on the root itself, so the lookup finds it, in contrast to the built-in
    // scene above.
    EXPECT_TRUE(handle.GetComponentInRoot<Marker>().IsSet());
    // The error is thrown by the call, so EXPECT_THROW catches it without a frame being stepped or
    // a task being inspected.
    EXPECT_THROW(static_cast<void>(handle.LoadAsync()), Runtime::NotImplementedException);
    EXPECT_EQ(Run(handle.UnloadAsync()), "");
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Loaded").IsLoaded());
    // The scene is gone from the engine, so the task is complete on return and needs no frames.
    EXPECT_TRUE(handle.UnloadAsync().IsCompletedSuccessfully());  // nothing left
}

}  // namespace
