#pragma once

// The one place where the content service touches the content system: every operation starts
// one operation of the system, turns its handle into a task, reports progress into a sink and
// says who releases the handle. No state outlives a call.
//
// Key checks: a key, list or reference that is none, and a string key that is empty, fail with
// an argument-null error naming "key", "keys" or "reference" (at the call for the size queries
// and downloads; in the task for IsDownloadedAsync and IsReachableAsync).
//
// The waits poll the handle once per main-thread turn and report progress at most every 0.2 s
// of unscaled frame time; a cancelled token ends them with the cancellation error after
// arranging that the handle is released once its operation ends.

#include <cstdint>
#include <memory>
#include <string>

#include "content/service/operation_types.h"
#include "platform/content/addressables.h"
#include "platform/content/content_key.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork::Addressable {

class AddressableUtils {
public:
    AddressableUtils() = delete;

    // Bytes still to download; blocks until the content system answers. A failed query throws
    // its own error.
    static std::int64_t GetDownloadSize(const Content::Key& key);
    static std::int64_t GetDownloadSize(const std::string& key);
    static std::int64_t GetDownloadSize(const Content::KeySequence& keys);
    static std::int64_t GetDownloadSize(const std::shared_ptr<Content::AssetReference>& reference);

    static Runtime::Task<std::int64_t> GetDownloadSizeAsync(const Content::Key& key,
                                                            Runtime::CancellationToken token);
    static Runtime::Task<std::int64_t> GetDownloadSizeAsync(const std::string& key,
                                                            Runtime::CancellationToken token);
    static Runtime::Task<std::int64_t> GetDownloadSizeAsync(const Content::KeySequence& keys,
                                                            Runtime::CancellationToken token);
    // 0 at once when the reference's asset is loaded.
    static Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(const std::shared_ptr<Content::AssetReference>& reference,
                         Runtime::CancellationToken token);

    // A size below 1.
    static bool IsDownloaded(const Content::Key& key);
    static bool IsDownloaded(const std::string& key);
    static bool IsDownloaded(const Content::KeySequence& keys);
    static bool IsDownloaded(const std::shared_ptr<Content::AssetReference>& reference);

    static Runtime::Task<bool> IsDownloadedAsync(Content::Key key,
                                                 Runtime::CancellationToken token);
    static Runtime::Task<bool> IsDownloadedAsync(std::string key, Runtime::CancellationToken token);
    static Runtime::Task<bool> IsDownloadedAsync(Content::KeySequence keys,
                                                 Runtime::CancellationToken token);
    static Runtime::Task<bool> IsDownloadedAsync(std::shared_ptr<Content::AssetReference> reference,
                                                 Runtime::CancellationToken token);

    // Downloaded, or the device has a network route.
    static bool IsReachable(const Content::Key& key);
    static bool IsReachable(const std::string& key);
    static bool IsReachable(const Content::KeySequence& keys);
    static bool IsReachable(const std::shared_ptr<Content::AssetReference>& reference);

    static Runtime::Task<bool> IsReachableAsync(Content::Key key, Runtime::CancellationToken token);
    static Runtime::Task<bool> IsReachableAsync(std::string key, Runtime::CancellationToken token);
    static Runtime::Task<bool> IsReachableAsync(Content::KeySequence keys,
                                                Runtime::CancellationToken token);
    static Runtime::Task<bool> IsReachableAsync(std::shared_ptr<Content::AssetReference> reference,
                                                Runtime::CancellationToken token);

    // Downloads what the key needs; the handle is released by the wait. A failed download's
    // error becomes the task's.
    static Runtime::Task<> DownloadAsync(const Content::Key& key,
                                         std::shared_ptr<IOperationProgress> progress,
                                         Runtime::CancellationToken token);
    static Runtime::Task<> DownloadAsync(const std::string& key,
                                         std::shared_ptr<IOperationProgress> progress,
                                         Runtime::CancellationToken token);
    static Runtime::Task<> DownloadAsync(const Content::KeySequence& keys,
                                         Content::MergeMode mergeMode,
                                         std::shared_ptr<IOperationProgress> progress,
                                         Runtime::CancellationToken token);
    static Runtime::Task<> DownloadAsync(const std::shared_ptr<Content::AssetReference>& reference,
                                         std::shared_ptr<IOperationProgress> progress,
                                         Runtime::CancellationToken token);

    // Waits for a download, reporting its bytes and fraction.
    static Runtime::Task<>
    WaitForDownloadCompleteAsync(Content::AsyncOperationHandle handle,
                                 std::shared_ptr<IOperationProgress> progress,
                                 bool autoReleaseHandle, Runtime::CancellationToken token);

    // Waits for any operation, reporting its fraction.
    static Runtime::Task<>
    WaitForOperationCompleteAsync(Content::AsyncOperationHandle handle,
                                  std::shared_ptr<IOperationProgress> progress,
                                  bool autoReleaseHandle, Runtime::CancellationToken token);
    static Runtime::Task<> WaitForOperationCompleteAsync(Content::AsyncOperationHandle handle,
                                                         bool autoReleaseHandle,
                                                         Runtime::CancellationToken token);

    // Loads the asset at the key; the task gives the handle whatever its status, and the caller
    // releases it.
    static Runtime::Task<Content::AsyncOperationHandle>
    LoadAssetAsync(Content::Key key, std::shared_ptr<IOperationProgress> progress,
                   Runtime::CancellationToken token);

    // Loads through the reference (joining its load when one runs or ran), which keeps the
    // handle: the asset, none when the load failed. A null reference fails the task.
    static Runtime::Task<Engine::Ref<Engine::Object>>
    LoadAssetReferenceAsync(std::shared_ptr<Content::AssetReference> reference,
                            std::shared_ptr<IOperationProgress> progress,
                            Runtime::CancellationToken token);

    // Loads the scene at the key (a string, a reference, ...); only the process-wide token stops
    // the wait. The task gives the handle whatever its status; the caller owns it.
    static Runtime::Task<Content::SceneOperationHandle>
    LoadSceneAsync(Content::Key key,
                   Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Single,
                   Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None,
                   bool activateOnLoad = true, int priority = 100,
                   std::shared_ptr<IOperationProgress> progress = nullptr);

    // Unloads a scene by its record or its load handle; with `autoReleaseHandle` both handles are
    // released once the unload is done, so the returned one is no longer valid.
    static Runtime::Task<Content::SceneOperationHandle>
    UnloadSceneAsync(Content::SceneInstance scene, bool autoReleaseHandle = true,
                     std::shared_ptr<IOperationProgress> progress = nullptr);
    static Runtime::Task<Content::SceneOperationHandle>
    UnloadSceneAsync(Content::AsyncOperationHandle handle, bool autoReleaseHandle = true,
                     std::shared_ptr<IOperationProgress> progress = nullptr);

    // Under the policy when there is one, else one bare run.
    static Runtime::Task<> RunOperationAsync(std::shared_ptr<IOperation> operation,
                                             std::shared_ptr<IOperationPolicy> policy,
                                             Runtime::CancellationToken token);

    // Releases a valid handle; a failed operation's error is thrown after the release when
    // `throwIfHasException`.
    static void ReleaseOperationHandle(const Content::AsyncOperationHandle& handle,
                                       bool throwIfHasException = true);

    // Releases the handle once its operation ends; errors of that release reach nobody.
    static void ReleaseOperationHandleAfterComplete(const Content::AsyncOperationHandle& handle);

    // Every key of every loaded catalogue, one per line under a header per catalogue.
    static std::string Dev_GetAllAssetKeys();

private:
    static Runtime::Task<Content::SceneOperationHandle>
    WaitForSceneOperationAsync(Content::SceneOperationHandle handle,
                               std::shared_ptr<IOperationProgress> progress);
    static Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(Content::AsyncOperationHandleOf<std::int64_t> handle,
                         Runtime::CancellationToken token);
    static Runtime::Task<>
    ReleaseOperationHandleAfterCompleteAsync(Content::AsyncOperationHandle handle);
};

}  // namespace Loomwork::Addressable
