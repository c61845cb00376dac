/*
 * Runs the runtime service against a small catalog on disk and checks its loads and unloads from
 * the outside. Each test starts a service, calls it, steps frames until the returned task has
 * ended and then compares handles, error texts and the recorded progress writes. The covered paths
 * are a refused and an allowed download, content that downloads but fails to load, the guards,
 * cancellation, and a scene's way in and out. The tests end by expecting no live operations, so a
 * handle that is not released shows up as a failure.
 */
#include <gtest/gtest.h>

#include "content/service/common_addressable_service_runtime.h"
#include "content/service/content_service_test_support.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/file_system.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/raw_value.h"

namespace Loomwork::Addressable {
namespace {

using Content::Addressables;
using Content::AsyncOperationStatus;
using Testing::Message;
using Testing::RecordingProgress;
using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the content is written afresh every time,
// before any service starts.
class ServiceLoadsTest : public ::testing::Test, protected Testing::ContentTest {
protected:
    ServiceLoadsTest() {
        Content::Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
            Content::Testing::kLoadableCatalog, Content::Testing::LoadableBundles());
    }

    // Returns a service that has finished its start-up, which the guards demand. The check does
    // not stop the test: if three frames are too few, the service is still returned and later
    // calls fail as well.
    std::shared_ptr<CommonAddressableService_Runtime> Start() {
        auto service = std::make_shared<CommonAddressableService_Runtime>();
        service->Configure({});
        Runtime::Task<> run = service->RunAsync({}, {});
        StepFrames(3);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        return service;
    }

    // Eight frames have to cover a whole call, for a first load the download as well as the load.
    // A slower path needs a larger number here.
    template <class T>
    static T Finish(Runtime::Task<T>& task) {
        StepFrames(8);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Cancellation is tested before failure to keep the two apart. An empty string stands for
    // success but also for a task still running, so it does not prove completion.
    template <class T>
    static std::string ErrorOf(const Runtime::Task<T>& task) {
        if (task.IsCanceled()) {
            return "(canceled)";
        }
        return task.IsFaulted() ? Message(task.Exception()) : "";
    }
};

TEST_F(ServiceLoadsTest, AssetsDownloadWhenAllowedThenLoadAsTheLoadingStage) {
    auto service = Start();
    auto progress = std::make_shared<RecordingProgress>();
    Runtime::Task<Content::AsyncOperationHandle> refused =
        service->LoadAssetAsync(std::string("Chest"), "", false, progress);
    StepFrames(2);
    // The exception's text carries the key on a second line.
    EXPECT_EQ(ErrorOf(refused), "Asset not downloaded.\nKey: Chest");
    // The refusal comes before any stage, so nothing may have been written.
    EXPECT_TRUE(progress->Take().empty());

    Runtime::Task<Content::AssetOperationHandle<Engine::SceneObject>> load =
        service->LoadAssetAsync<Engine::SceneObject>("Chest", "", true, progress);
    Content::AssetOperationHandle<Engine::SceneObject> handle = Finish(load);
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle.Result()->Name(), "Chest");
    const Strings writes = progress->Take();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front(), "Stage=Downloading");  // the download's stage first
    // Only the last four writes are pinned; how many the download makes before them is left open.
    EXPECT_EQ(Strings(writes.end() - 4, writes.end()),
              (Strings{"Stage=Loading", "Status=Running", "Progress=100%", "Status=Succeeded"}));
    service->ReleaseOperationHandle(handle);

    // On the device now: no download, and a load by reference keeps its handle in the reference.
    auto reference = std::make_shared<Content::AssetReference>("guid-chest");
    // Downloading is forbidden here, so this passes only because the first load left the content
    // on the device.
    Runtime::Task<Engine::Ref<Engine::Object>> byReference =
        service->LoadAssetAsync(reference, "", false);
    EXPECT_EQ(Finish(byReference)->Name(), "Chest");
    EXPECT_TRUE(reference->OperationHandle().IsValid());
    Addressables::ReleaseAsset(*reference);
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ServiceLoadsTest, FailedLoadsComeBackAsHandlesAndReleasingThemMayThrow) {
    auto service = Start();
    // The bundle downloads without trouble and fails only when loaded, which separates the two
    // kinds of failure.
    Runtime::Task<> download = service->DownloadAsync(std::string("Broken"));
    StepFrames(4);
    ASSERT_TRUE(download.IsCompletedSuccessfully());
    auto progress = std::make_shared<RecordingProgress>();
    Runtime::Task<Content::AsyncOperationHandle> load =
        service->LoadAssetAsync(std::string("Broken"), "", false, progress);
    Content::AsyncOperationHandle handle = Finish(load);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(progress->Stage(), OperationStage::Loading);
    // The progress reports success because the load returned a handle instead of throwing; the
    // failure shows in the handle alone.
    EXPECT_EQ(progress->Status(), OperationStatus::Succeeded);

    // Both handles refer to the same operation, so releasing one must invalidate the other.
    Content::AsyncOperationHandle copy = handle;
    service->ReleaseOperationHandle(handle, false);
    EXPECT_FALSE(copy.IsValid());
    Runtime::Task<Content::AsyncOperationHandle> again =
        service->LoadAssetAsync(std::string("Broken"), "", false);
    Content::AsyncOperationHandle failed = Finish(again);
    // Leaving out the flag makes the release throw the load's error. The next check shows that the
    // handle was released nevertheless.
    EXPECT_THROW(service->ReleaseOperationHandle(failed), Runtime::InvalidDataException);
    EXPECT_FALSE(failed.IsValid());
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ServiceLoadsTest, GuardsAndCancellationStopALoadBeforeItsLoadingStage) {
    // Configured but never run, so the service is not ready. No frames are stepped before the
    // errors are read: the guards already act during the call.
    auto notReady = std::make_shared<CommonAddressableService_Runtime>();
    notReady->Configure({});
    auto progress = std::make_shared<RecordingProgress>();
    Runtime::Task<Content::SceneOperationHandle> scene =
        notReady->LoadSceneAsync(std::string("Level2"));
    Runtime::Task<Content::SceneOperationHandle> unload =
        notReady->UnloadSceneAsync(Content::AsyncOperationHandle(), true, progress);
    EXPECT_EQ(ErrorOf(scene), "Service is not ready.");
    EXPECT_EQ(ErrorOf(unload), "Service is not ready.");
    notReady->ReleaseOperationHandle({});  // no guard

    auto service = Start();
    // With the content on the device, the load cannot be refused for a missing download, so the
    // cancelled token is what stops it.
    Runtime::Task<> download = service->DownloadAsync(std::string("Chest"));
    StepFrames(4);
    Runtime::CancellationTokenSource cancelled;
    cancelled.Cancel();
    Runtime::Task<Content::AsyncOperationHandle> load = service->LoadAssetAsync(
        std::string("Chest"), "", false, progress, nullptr, cancelled.Token());
    StepFrames(2);
    EXPECT_EQ(ErrorOf(load), "(canceled)");
    // The refused unload was given the same progress, so this shows that neither call wrote to it.
    EXPECT_TRUE(progress->Take().empty());
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ServiceLoadsTest, ScenesLoadAdditivelyByDefaultAndUnloadReleasingTheirHandle) {
    auto service = Start();
    // The arguments are spelled out only to reach the last one, which forbids downloading.
    Runtime::Task<Content::SceneOperationHandle> refused =
        service->LoadSceneAsync(std::string("Level2"), "", Engine::LoadSceneMode::Additive,
                                Engine::LocalPhysicsMode::None, true, 100, false);
    StepFrames(2);
    EXPECT_EQ(ErrorOf(refused), "Scene not downloaded.\nKey: Level2");

    const int scenes = Engine::SceneManager::SceneCount();
    Runtime::Task<Content::SceneOperationHandle> load =
        service->LoadSceneAsync(std::string("Level2"));
    Content::SceneOperationHandle handle = Finish(load);
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    // Copied now, because the handle can no longer be asked for its scene once the unload has
    // released it.
    const Engine::Scene scene = handle.Result().Scene;
    EXPECT_EQ(scene.Name(), "Level2");
    EXPECT_EQ(Engine::SceneManager::SceneCount(), scenes + 1);  // additive

    auto progress = std::make_shared<RecordingProgress>();
    Runtime::Task<Content::SceneOperationHandle> unload =
        service->UnloadSceneAsync(handle, true, progress);
    // Automatic release leaves the returned handle invalid, as well as the one from the load.
    EXPECT_FALSE(Finish(unload).IsValid());
    EXPECT_FALSE(scene.IsLoaded());
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(progress->Stage(), OperationStage::Unloading);
    EXPECT_EQ(progress->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

}  // namespace
}  // namespace Loomwork::Addressable
