/*
 * Exercises loading, holding and releasing of assets and scenes whose bundles were first
 * downloaded from a local folder. The fixture writes a catalogue and its bundles into that folder,
 * then initializes the content system against it. Operations advance as frames are stepped, so a
 * test starts an operation, steps, and only then reads its outcome. Every test ends by expecting
 * no live operations, which makes each handle it obtained part of what is checked.
 */
#include <gtest/gtest.h>

#include "platform/content/addressables.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/file_system.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"

namespace Content {
namespace {

// `_folders` is declared before `_scene`, so the test folders are in place before the scene is
// built and outlast it.
class ContentLoadTest : public ::testing::Test {
protected:
    // The content has to be written first, because WriteContent also sets the content location
    // that initialization uses. The handle of InitializeAsync is dropped: with `true` the
    // operation releases itself, as the later counts of 0 need.
    ContentLoadTest() {
        Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
            Testing::kLoadableCatalog, Testing::LoadableBundles());
        Addressables::InitializeAsync(true);
        StepFrame();
    }

    static void StepFrame() { Engine::Testing::SceneTest::StepFrame(); }

    static void StepFrames(int count) { Engine::Testing::SceneTest::StepFrames(count); }

    // Steps a fixed number of frames and checks nothing, so a download that failed shows up only
    // in the load that follows it.
    static void Download(const std::string& key) {
        Addressables::DownloadDependenciesAsync(Key(key), true);
        StepFrames(3);
    }

    // An exception_ptr can be read only by rethrowing it. The operation must have failed, since
    // rethrowing a null pointer is undefined; an exception of another type leaves this method and
    // ends the test.
    static std::string Message(const AsyncOperationHandle& handle) {
        try {
            std::rethrow_exception(handle.OperationException());
        } catch (const Runtime::Exception& exception) {
            return exception.Message();
        }
    }

    Engine::ScopedTestFolders _folders;
    Engine::Testing::SceneTest _scene;
};

TEST_F(ContentLoadTest, AssetsLoadFromTheirCachedBundleAsInactiveTemplatesHeldByTheirHandles) {
    // The catalogue lists "Chest", but its group has not been downloaded. The load fails and names
    // the group instead of fetching it.
    auto early = Addressables::LoadAssetAsync(std::string("Chest"));
    StepFrame();
    ASSERT_EQ(early.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(Message(early),
              "'Chest' needs the content group 'props', which is not on the device.");
    Addressables::Release(early);

    Download("Chest");
    AssetOperationHandle<Engine::SceneObject> first(
        Addressables::LoadAssetAsync(std::string("Chest")));
    auto second = Addressables::LoadAssetAsync(std::string("Chest"));
    StepFrame();
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    Engine::Ref<Engine::SceneObject> chest = first.Result();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->Name(), "Chest");
    // The child is "Lid", whose record in the bundle names object 1, the chest, as its parent.
    EXPECT_EQ(chest->Transform().ChildCount(), 1);
    // The template's own flag stays on while the hierarchy counts it as inactive, so ActiveSelf
    // alone does not tell whether it is live.
    EXPECT_FALSE(chest->ActiveInHierarchy());
    EXPECT_TRUE(chest->ActiveSelf());
    EXPECT_EQ(chest->Scene(), Engine::SceneManager::KeptObjectsScene());
    EXPECT_EQ(second.Result(), chest);

    // The frame step gives a pending destruction time to happen; without it the next check could
    // pass too early. `chest` itself does not keep the object alive, as its turning false after
    // the second release shows.
    Addressables::Release(first);
    StepFrame();
    EXPECT_TRUE(chest);  // the second handle holds it
    Addressables::Release(second);
    StepFrame();
    EXPECT_FALSE(chest);

    // The reference names the entry by its Guid, not by its key "Chest".
    auto reference = std::make_shared<AssetReference>("guid-chest");
    auto load = Addressables::LoadAssetReferenceAsync(reference);
    EXPECT_EQ(Addressables::LoadAssetReferenceAsync(reference), load);  // joined
    StepFrame();
    ASSERT_TRUE(reference->Asset());
    EXPECT_EQ(reference->Asset()->Name(), "Chest");
    EXPECT_EQ(reference->OperationHandle(), load);
    // One release is enough although the load was requested twice: the joined request added no
    // hold of its own.
    Addressables::ReleaseAsset(*reference);
    EXPECT_FALSE(load.IsValid());
    EXPECT_FALSE(reference->Asset().IsSet());
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ContentLoadTest, LoadsOfUnknownKeysAndOfBundlesWithoutTheContentFail) {
    // This brings the group "props", which "Broken" also belongs to, so its load gets past the
    // missing-group failure and reaches the bundle's text.
    Download("Chest");

    struct Case {
        std::string key;
        std::string message;
    };

    // The rows fail at different stages: "Nothing" is not in the catalogue, while "Broken" is
    // listed there but has no entry in its bundle.
    for (const Case& row : {Case{"Nothing", "No content found for key 'Nothing'."},
                            Case{"Broken", "props.bundle: no content for 'Broken'."}}) {
        auto asset = Addressables::LoadAssetAsync(row.key);
        auto scene = Addressables::LoadSceneAsync(Key(row.key), {});
        StepFrame();
        EXPECT_EQ(Message(asset), row.message);
        EXPECT_EQ(Message(scene), row.message);
        // A failed operation still counts as live until its handle is released.
        Addressables::Release(asset);
        Addressables::Release(scene);
    }
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ContentLoadTest, ScenesLoadAdditivelyAndTheirUnloadReleasesBothHandles) {
    Download("Level2");
    const int scenes = Engine::SceneManager::SceneCount();
    SceneOperationHandle load = Addressables::LoadSceneAsync(
        Key(std::string("Level2")), {.loadSceneMode = Engine::LoadSceneMode::Additive});
    // The scene joins the open scenes as soon as the load is requested, at the last index, though
    // the load is not done yet.
    const Engine::Scene opened =
        Engine::SceneManager::GetOpenSceneAt(Engine::SceneManager::OpenSceneCount() - 1);
    EXPECT_FALSE(load.IsDone());
    StepFrame();
    StepFrame();
    ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    const Engine::Scene scene = load.Result().Scene;
    EXPECT_EQ(scene, opened);
    EXPECT_EQ(scene.Name(), "Level2");
    // The roots keep the order of the bundle's objects, so "Island" is at 0 and "Port" at 1.
    ASSERT_EQ(scene.RootCount(), 2);
    EXPECT_EQ(scene.GetRootSceneObjects()[1]->Name(), "Port");
    EXPECT_EQ(Engine::SceneManager::SceneCount(), scenes + 1);

    // Without a second argument the unload releases the load's handle and its own, so no Release
    // follows.
    SceneOperationHandle unload = Addressables::UnloadSceneAsync(load);
    StepFrames(2);
    EXPECT_FALSE(scene.IsLoaded());
    EXPECT_FALSE(load.IsValid());
    EXPECT_FALSE(unload.IsValid());
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);

    // By its record, keeping the handles; a second unload of the scene fails.
    load = Addressables::LoadSceneAsync(Key(std::string("Level2")),
                                        {.loadSceneMode = Engine::LoadSceneMode::Additive});
    StepFrames(2);
    unload = Addressables::UnloadSceneAsync(load.Result(), false);
    StepFrames(2);
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(load.IsValid());
    // The status is read without stepping a frame: the scene is already gone, and the failure is
    // there at once.
    auto again = Addressables::UnloadSceneAsync(load.Result(), false);
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Failed);
    // With `false` passed to both unloads, all three handles stay with the test, the failed one
    // included.
    for (const AsyncOperationHandle& handle :
         {AsyncOperationHandle(load), AsyncOperationHandle(unload), AsyncOperationHandle(again)}) {
        Addressables::Release(handle);
    }
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

}  // namespace
}  // namespace Content
