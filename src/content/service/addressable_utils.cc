/*
 * Answers how much of a key still has to be downloaded, downloads it, loads assets and scenes, and
 * waits for the operations behind all this. Size is the base measure: downloaded means less than
 * one byte is left, and reachable means downloaded or some network present. The asynchronous size
 * checks, downloads, loads and scene operations share one waiting loop, which reports progress,
 * watches the cancellation token and can release the handle. Releasing can also rethrow a failed
 * operation's error, so whoever releases a handle decides whether its failure is thrown.
 */
#include "content/service/addressable_utils.h"

#include <cmath>
#include <utility>

#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"

namespace Loomwork::Addressable {

namespace {

using Content::Addressables;
using Content::AsyncOperationHandle;
using Content::AsyncOperationHandleOf;
using Content::AsyncOperationStatus;

// Seconds between two progress reports, counted in unscaled time so that slowing or pausing the
// game clock does not hold them back.
constexpr float kReportInterval = 0.2f;

// Refuses both an unset key and one that holds an empty string. AsString() is tested for null
// before it is read, so a non-empty key that is no string passes.
void CheckKey(const Content::Key& key) {
    if (key.IsEmpty() || (key.AsString() != nullptr && key.AsString()->empty())) {
        throw Runtime::ArgumentNullException("key");
    }
}

void CheckKey(const std::string& key) {
    if (key.empty()) {
        throw Runtime::ArgumentNullException("key");
    }
}

// Only a null sequence is refused; one without elements passes.
void CheckKey(const Content::KeySequence& keys) {
    if (keys == nullptr) {
        throw Runtime::ArgumentNullException("keys");
    }
}

void CheckKey(const std::shared_ptr<Content::AssetReference>& reference) {
    if (reference == nullptr) {
        throw Runtime::ArgumentNullException("reference");
    }
}

// Blocks the caller until the size is known. The overloads of CheckKey pick the right test for K,
// and the explicit Content::Key conversion then lets one body serve the four kinds of key.
template <class K>
std::int64_t SyncSize(const K& key) {
    CheckKey(key);
    auto handle = Addressables::GetDownloadSizeAsync(Content::Key(key));
    handle.WaitForCompletion();
    // The result is read first because the handle cannot be used after its release. If the
    // operation failed, the release throws its error and this value is never returned.
    const std::int64_t size = handle.Result();
    AddressableUtils::ReleaseOperationHandle(handle, true);
    return size;
}

// Tells only that the device has some connection, not that the content's server answers.
bool NetworkReachable() {
    return Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
}

// The one waiting loop of both report forms.
Runtime::Task<> WaitAsync(AsyncOperationHandle handle, std::shared_ptr<IOperationProgress> progress,
                          bool autoReleaseHandle, Runtime::CancellationToken token,
                          bool downloadReports) {
    float time = 0;
    std::int64_t totalBytes = 0;
    while (!handle.IsDone()) {
        // The first report comes after a full interval, and the remainder is carried over to keep
        // the pace even. With frames of 0.15 s, time reaches 0.30 and a report leaves 0.10; the
        // next frame makes 0.25, which reports again and leaves 0.05. One long frame of 0.7 s
        // gives a single report, not three.
        if (progress != nullptr && time >= kReportInterval) {
            time = std::fmod(time, kReportInterval);
            if (downloadReports) {
                const Content::DownloadStatus status = handle.GetDownloadStatus();
                totalBytes = status.TotalBytes;
                AsyncOperationStateExtensions::SetTotalSize(*progress, status.TotalBytes);
                AsyncOperationStateExtensions::SetDownloadedSize(*progress, status.DownloadedBytes);
                AsyncOperationStateExtensions::SetProgress(*progress, status.Percent());
            } else {
                AsyncOperationStateExtensions::SetProgress(*progress, handle.PercentComplete());
            }
        }
        co_await Runtime::Yield();
        // The token is looked at only after a yield, so an operation that is already done on entry
        // completes normally even if the token is cancelled. Cancelling does not stop the
        // operation: its handle is released once it finishes, whatever autoReleaseHandle says, so
        // a caller must not release it again after a cancellation.
        if (token.IsCancellationRequested()) {
            AddressableUtils::ReleaseOperationHandleAfterComplete(handle);
            token.ThrowIfCancellationRequested();
        }
        time += Engine::Time::UnscaledDeltaTime();
    }
    // The loop can end between two reports, so success is topped up to 1 here, while a failure
    // leaves progress where it stood. Validity is tested first because an operation may have given
    // up its own handle on completion, as an unload can, and then its status must not be asked
    // for.
    if (progress != nullptr && handle.IsValid()
        && handle.Status() == AsyncOperationStatus::Succeeded) {
        if (downloadReports) {
            AsyncOperationStateExtensions::SetDownloadedSize(*progress, totalBytes);
        }
        AsyncOperationStateExtensions::SetProgress(*progress, 1);
    }
    // With the release done here a failed operation throws its error. Without it the wait ends
    // quietly, and the caller has to look at the status and release the handle.
    if (autoReleaseHandle) {
        AddressableUtils::ReleaseOperationHandle(handle, true);
    }
}

// Errors of the key check belong to the task here.
template <class K>
Runtime::Task<bool> IsDownloadedAsyncOf(K key, Runtime::CancellationToken token) {
    // The comparison applies to the awaited size: 0 bytes left gives true, 2048 gives false. The
    // key is held by value in the coroutine, so it lives across the wait.
    co_return co_await AddressableUtils::GetDownloadSizeAsync(key, token) < 1;
}

template <class K>
Runtime::Task<bool> IsReachableAsyncOf(K key, Runtime::CancellationToken token) {
    // The size check comes first and the network is asked only if something is missing. An error
    // in the check is thrown on to the awaiter and does not count as "not reachable".
    const bool downloaded = co_await AddressableUtils::IsDownloadedAsync(key, token);
    if (downloaded) {
        co_return true;
    }
    co_return NetworkReachable();
}

}  // namespace

// The synchronous forms block until the content system has answered, and throw the operation's
// error if it failed.
std::int64_t AddressableUtils::GetDownloadSize(const Content::Key& key) {
    return SyncSize(key);
}

std::int64_t AddressableUtils::GetDownloadSize(const std::string& key) {
    return SyncSize(key);
}

std::int64_t AddressableUtils::GetDownloadSize(const Content::KeySequence& keys) {
    return SyncSize(keys);
}

std::int64_t
AddressableUtils::GetDownloadSize(const std::shared_ptr<Content::AssetReference>& reference) {
    return SyncSize(reference);
}

// A plain function, not a coroutine: an empty key throws at the call itself instead of from the
// task, and the key reference is used only before the function returns.
Runtime::Task<std::int64_t>
AddressableUtils::GetDownloadSizeAsync(const Content::Key& key, Runtime::CancellationToken token) {
    CheckKey(key);
    return GetDownloadSizeAsync(Addressables::GetDownloadSizeAsync(key), std::move(token));
}

Runtime::Task<std::int64_t>
AddressableUtils::GetDownloadSizeAsync(const std::string& key, Runtime::CancellationToken token) {
    CheckKey(key);
    return GetDownloadSizeAsync(Addressables::GetDownloadSizeAsync(key), std::move(token));
}

Runtime::Task<std::int64_t>
AddressableUtils::GetDownloadSizeAsync(const Content::KeySequence& keys,
                                       Runtime::CancellationToken token) {
    CheckKey(keys);
    return GetDownloadSizeAsync(Addressables::GetDownloadSizeAsync(keys), std::move(token));
}

Runtime::Task<std::int64_t>
AddressableUtils::GetDownloadSizeAsync(const std::shared_ptr<Content::AssetReference>& reference,
                                       Runtime::CancellationToken token) {
    CheckKey(reference);
    // A reference whose asset is already loaded has nothing left to fetch, so the content system
    // is not asked. IsDownloadedAsync and IsReachableAsync therefore both give true for it.
    if (reference->Asset().IsSet()) {
        return Runtime::Task<std::int64_t>::FromResult(0);
    }
    return GetDownloadSizeAsync(Addressables::GetDownloadSizeAsync(reference), std::move(token));
}

// Takes over the handle: on success, failure and cancellation alike it is released by this method
// or by the wait it calls.
Runtime::Task<std::int64_t>
AddressableUtils::GetDownloadSizeAsync(AsyncOperationHandleOf<std::int64_t> handle,
                                       Runtime::CancellationToken token) {
    // Automatic release is off because the result still has to be read afterwards. A failure thus
    // passes the wait unnoticed and is thrown by the release below; a cancellation leaves from
    // this line, with the release already arranged by the wait.
    co_await WaitForOperationCompleteAsync(handle, nullptr, false, std::move(token));
    const std::int64_t size = handle.Result();
    ReleaseOperationHandle(handle, true);
    co_return size;
}

// Holds when the size is 0, as when the content is cached or the key needs no download; a single
// missing byte makes it false.
bool AddressableUtils::IsDownloaded(const Content::Key& key) {
    return GetDownloadSize(key) < 1;
}

bool AddressableUtils::IsDownloaded(const std::string& key) {
    return GetDownloadSize(key) < 1;
}

bool AddressableUtils::IsDownloaded(const Content::KeySequence& keys) {
    return GetDownloadSize(keys) < 1;
}

bool AddressableUtils::IsDownloaded(const std::shared_ptr<Content::AssetReference>& reference) {
    return GetDownloadSize(reference) < 1;
}

// The key is taken by value and moved into the coroutine, so the caller's own may go away before
// the task ends.
Runtime::Task<bool> AddressableUtils::IsDownloadedAsync(Content::Key key,
                                                        Runtime::CancellationToken token) {
    return IsDownloadedAsyncOf(std::move(key), std::move(token));
}

Runtime::Task<bool> AddressableUtils::IsDownloadedAsync(std::string key,
                                                        Runtime::CancellationToken token) {
    return IsDownloadedAsyncOf(std::move(key), std::move(token));
}

Runtime::Task<bool> AddressableUtils::IsDownloadedAsync(Content::KeySequence keys,
                                                        Runtime::CancellationToken token) {
    return IsDownloadedAsyncOf(std::move(keys), std::move(token));
}

Runtime::Task<bool>
AddressableUtils::IsDownloadedAsync(std::shared_ptr<Content::AssetReference> reference,
                                    Runtime::CancellationToken token) {
    return IsDownloadedAsyncOf(std::move(reference), std::move(token));
}

// The network is consulted only when something is still missing, so content already on the device
// counts as reachable offline.
bool AddressableUtils::IsReachable(const Content::Key& key) {
    return IsDownloaded(key) || NetworkReachable();
}

bool AddressableUtils::IsReachable(const std::string& key) {
    return IsDownloaded(key) || NetworkReachable();
}

bool AddressableUtils::IsReachable(const Content::KeySequence& keys) {
    return IsDownloaded(keys) || NetworkReachable();
}

bool AddressableUtils::IsReachable(const std::shared_ptr<Content::AssetReference>& reference) {
    return IsDownloaded(reference) || NetworkReachable();
}

Runtime::Task<bool> AddressableUtils::IsReachableAsync(Content::Key key,
                                                       Runtime::CancellationToken token) {
    return IsReachableAsyncOf(std::move(key), std::move(token));
}

Runtime::Task<bool> AddressableUtils::IsReachableAsync(std::string key,
                                                       Runtime::CancellationToken token) {
    return IsReachableAsyncOf(std::move(key), std::move(token));
}

Runtime::Task<bool> AddressableUtils::IsReachableAsync(Content::KeySequence keys,
                                                       Runtime::CancellationToken token) {
    return IsReachableAsyncOf(std::move(keys), std::move(token));
}

Runtime::Task<bool>
AddressableUtils::IsReachableAsync(std::shared_ptr<Content::AssetReference> reference,
                                   Runtime::CancellationToken token) {
    return IsReachableAsyncOf(std::move(reference), std::move(token));
}

// The wait is told to release the handle, so a failed download throws its error from the returned
// task and the caller has nothing to clean up. An empty key throws at once, before a task exists.
Runtime::Task<> AddressableUtils::DownloadAsync(const Content::Key& key,
                                                std::shared_ptr<IOperationProgress> progress,
                                                Runtime::CancellationToken token) {
    CheckKey(key);
    return WaitForDownloadCompleteAsync(Addressables::DownloadDependenciesAsync(key, false),
                                        std::move(progress), true, std::move(token));
}

Runtime::Task<> AddressableUtils::DownloadAsync(const std::string& key,
                                                std::shared_ptr<IOperationProgress> progress,
                                                Runtime::CancellationToken token) {
    CheckKey(key);
    return WaitForDownloadCompleteAsync(Addressables::DownloadDependenciesAsync(key, false),
                                        std::move(progress), true, std::move(token));
}

Runtime::Task<> AddressableUtils::DownloadAsync(const Content::KeySequence& keys,
                                                Content::MergeMode mergeMode,
                                                std::shared_ptr<IOperationProgress> progress,
                                                Runtime::CancellationToken token) {
    // Has to come before the call below, which dereferences the sequence.
    CheckKey(keys);
    return WaitForDownloadCompleteAsync(
        Addressables::DownloadDependenciesAsync(*keys, mergeMode, false), std::move(progress), true,
        std::move(token));
}

Runtime::Task<>
AddressableUtils::DownloadAsync(const std::shared_ptr<Content::AssetReference>& reference,
                                std::shared_ptr<IOperationProgress> progress,
                                Runtime::CancellationToken token) {
    CheckKey(reference);
    return WaitForDownloadCompleteAsync(Addressables::DownloadDependenciesAsync(reference, false),
                                        std::move(progress), true, std::move(token));
}

// Reports total and downloaded bytes along with the fraction done; WaitForOperationCompleteAsync
// reports the fraction alone.
Runtime::Task<> AddressableUtils::WaitForDownloadCompleteAsync(
    AsyncOperationHandle handle, std::shared_ptr<IOperationProgress> progress,
    bool autoReleaseHandle, Runtime::CancellationToken token) {
    return WaitAsync(std::move(handle), std::move(progress), autoReleaseHandle, std::move(token),
                     true);
}

Runtime::Task<> AddressableUtils::WaitForOperationCompleteAsync(
    AsyncOperationHandle handle, std::shared_ptr<IOperationProgress> progress,
    bool autoReleaseHandle, Runtime::CancellationToken token) {
    return WaitAsync(std::move(handle), std::move(progress), autoReleaseHandle, std::move(token),
                     false);
}

Runtime::Task<> AddressableUtils::WaitForOperationCompleteAsync(AsyncOperationHandle handle,
                                                                bool autoReleaseHandle,
                                                                Runtime::CancellationToken token) {
    return WaitForOperationCompleteAsync(std::move(handle), nullptr, autoReleaseHandle,
                                         std::move(token));
}

// Returns the handle after completion, whether the load succeeded or not. The caller has to check
// its status and release it, except after a cancellation, when the wait sees to the release and no
// handle is returned.
Runtime::Task<AsyncOperationHandle>
AddressableUtils::LoadAssetAsync(Content::Key key, std::shared_ptr<IOperationProgress> progress,
                                 Runtime::CancellationToken token) {
    AsyncOperationHandle handle = Addressables::LoadAssetAsync(key);
    co_await WaitForOperationCompleteAsync(handle, std::move(progress), false, std::move(token));
    co_return handle;
}

Runtime::Task<Engine::Ref<Engine::Object>>
AddressableUtils::LoadAssetReferenceAsync(std::shared_ptr<Content::AssetReference> reference,
                                          std::shared_ptr<IOperationProgress> progress,
                                          Runtime::CancellationToken token) {
    // Thrown inside a coroutine, so unlike in DownloadAsync the error reaches the caller through
    // the task.
    if (reference == nullptr) {
        throw Runtime::ArgumentNullException("reference");
    }
    // An asset the reference already holds is returned as it is, without a second load or any
    // progress report.
    if (reference->Asset().IsSet()) {
        co_return reference->Asset();
    }
    AsyncOperationHandle handle = Addressables::LoadAssetReferenceAsync(reference);
    co_await WaitForOperationCompleteAsync(handle, std::move(progress), false, std::move(token));
    co_return handle.Result();
}

// Scene operations take no token from the caller; the global engine token alone can end the wait.
// Failure does not throw here, so the caller has to check the returned handle's status.
Runtime::Task<Content::SceneOperationHandle>
AddressableUtils::WaitForSceneOperationAsync(Content::SceneOperationHandle handle,
                                             std::shared_ptr<IOperationProgress> progress) {
    co_await WaitForOperationCompleteAsync(
        handle, std::move(progress), false,
        Halden::Threading::EngineCancellationTokenSource::GlobalToken());
    co_return handle;
}

Runtime::Task<Content::SceneOperationHandle>
AddressableUtils::LoadSceneAsync(Content::Key key, Engine::LoadSceneMode loadSceneMode,
                                 Engine::LocalPhysicsMode localPhysicsMode, bool activateOnLoad,
                                 int priority, std::shared_ptr<IOperationProgress> progress) {
    return WaitForSceneOperationAsync(
        Addressables::LoadSceneAsync(key, {loadSceneMode, localPhysicsMode}, activateOnLoad,
                                     priority),
        std::move(progress));
}

// The automatic release is passed to the content system, while the shared wait is always told not
// to release, which avoids releasing twice. With true, the returned handle may therefore be no
// longer valid.
Runtime::Task<Content::SceneOperationHandle>
AddressableUtils::UnloadSceneAsync(Content::SceneInstance scene, bool autoReleaseHandle,
                                   std::shared_ptr<IOperationProgress> progress) {
    return WaitForSceneOperationAsync(Addressables::UnloadSceneAsync(scene, autoReleaseHandle),
                                      std::move(progress));
}

Runtime::Task<Content::SceneOperationHandle>
AddressableUtils::UnloadSceneAsync(AsyncOperationHandle handle, bool autoReleaseHandle,
                                   std::shared_ptr<IOperationProgress> progress) {
    return WaitForSceneOperationAsync(Addressables::UnloadSceneAsync(handle, autoReleaseHandle),
                                      std::move(progress));
}

// With a policy, how the operation is run is left to it; without one the operation runs once,
// directly, and must not be null.
Runtime::Task<> AddressableUtils::RunOperationAsync(std::shared_ptr<IOperation> operation,
                                                    std::shared_ptr<IOperationPolicy> policy,
                                                    Runtime::CancellationToken token) {
    if (policy != nullptr) {
        return policy->RunOperationAsync(std::move(operation), std::move(token));
    }
    return operation->RunAsync(std::move(token));
}

// An invalid handle is skipped, so releasing after the handle has already been given up does
// nothing.
void AddressableUtils::ReleaseOperationHandle(const AsyncOperationHandle& handle,
                                              bool throwIfHasException) {
    if (!handle.IsValid()) {
        return;
    }
    // The error is taken out before the release, after which the handle can no longer be asked. It
    // stays null unless the operation failed, and then nothing is thrown.
    std::exception_ptr error =
        handle.Status() == AsyncOperationStatus::Failed ? handle.OperationException() : nullptr;
    Addressables::Release(handle);
    if (throwIfHasException && error != nullptr) {
        std::rethrow_exception(error);
    }
}

// Returns without waiting for the operation and drops the task. The coroutine takes the handle by
// value, so its copy does not depend on the caller's reference.
void AddressableUtils::ReleaseOperationHandleAfterComplete(const AsyncOperationHandle& handle) {
    if (!handle.IsValid()) {
        return;
    }
    (void)ReleaseOperationHandleAfterCompleteAsync(handle);
}

Runtime::Task<>
AddressableUtils::ReleaseOperationHandleAfterCompleteAsync(AsyncOperationHandle handle) {
    // Waiting first keeps the handle alive while the operation still runs.
    co_await handle.Task();
    try {
        ReleaseOperationHandle(handle, true);
    } catch (...) {
        // The failed operation's error reaches nobody: its caller has gone.
    }
}

// Lists the keys of each resource locator as text: a line with type and id, a ruler, then one key
// per line. The text is empty when there are no locators.
std::string AddressableUtils::Dev_GetAllAssetKeys() {
    std::string text;
    for (const Content::ResourceLocator& locator : Addressables::ResourceLocators()) {
        text += locator.TypeName + ", Id = '" + locator.LocatorId + "'\n";
        text += "=====================\n";
        for (const std::string& key : locator.Keys) {
            text += key + "\n";
        }
    }
    return text;
}

}  // namespace Loomwork::Addressable
