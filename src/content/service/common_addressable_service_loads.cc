// The loads of the content service: assets and scenes by key or reference, after the content is
// on the device, and scene unloads. Failed loads of the content system come back as handles with
// a failed status; the caller that holds the handle inspects and releases it.

#include <utility>

#include "content/service/addressable_utils.h"
#include "content/service/asset_not_available_exception.h"
#include "content/service/common_addressable_service.h"

namespace Loomwork::Addressable {

// The one course of every load: guards, the question whether the content is on the device, a
// download if needed and allowed, then the load itself. The callers supply the three steps as
// functions, which are called only once the guards have passed. A refusal, a failed download or a
// cancellation before the loading stage leaves that stage unwritten in the progress. The
// template's body is visible in this .cc alone, so a call from another one would not link without
// an instantiation here.
template <class TResult>
Runtime::Task<TResult> CommonAddressableService::LoadCoreAsync(
    Content::Key key, bool isScene,
    std::function<Runtime::Task<bool>(Runtime::CancellationToken)> isDownloaded,
    std::function<Runtime::Task<>(Runtime::CancellationToken)> download,
    std::function<Runtime::Task<TResult>(Runtime::CancellationToken)> load, bool allowDownloading,
    std::shared_ptr<IOperationProgress> progress, Runtime::CancellationToken cancellationToken) {
    AssertServiceReady();
    AssertServiceEnabled();
    AssertAddressableInitialized();
    // One token serves the query, the download and the load, so the steps cannot disagree about
    // what cancels them.
    const Runtime::CancellationToken token = EffectiveToken(cancellationToken);
    Runtime::Task<bool> query = isDownloaded(token);
    if (!co_await query) {
        // Without permission to download, missing content is an error, thrown before the progress
        // is touched. isScene matters only for this text: key "Chest" with isScene false gives
        // "Asset not downloaded." together with the key.
        if (!allowDownloading) {
            throw AssetNotAvailableException(
                isScene ? "Scene not downloaded." : "Asset not downloaded.", key);
        }
        // This is the failing form of the download, so an error leaves through the await and the
        // load is never tried on missing content.
        Runtime::Task<> downloading = download(token);
        co_await downloading;
    }
    // A token cancelled by now ends the load before the loading stage is announced. It matters
    // most when the content was already on the device, since no download stood in between to
    // notice the cancellation.
    token.ThrowIfCancellationRequested();
    if (progress != nullptr) {
        AsyncOperationStateExtensions::StartLoading(*progress);
    }
    // Kept outside the handler so that the progress is completed first and the same exception, a
    // cancellation included, is then passed on unchanged.
    std::exception_ptr error;
    try {
        Runtime::Task<TResult> loading = load(token);
        TResult result = co_await loading;
        if (progress != nullptr) {
            // Succeeded means that the load returned, not that the content is usable: a handle
            // with a failed status also takes this path, so callers must look at the handle and
            // not just at the progress.
            AsyncOperationStateExtensions::CompleteLoading(*progress, OperationStatus::Succeeded,
                                                           nullptr);
        }
        co_return result;
    } catch (...) {
        error = std::current_exception();
    }
    if (progress != nullptr) {
        AsyncOperationStateExtensions::CompleteLoading(*progress, OperationStatus::Failed, error);
    }
    std::rethrow_exception(error);
}

// TKey keeps the caller's kind of key, string or Content::Key, so that overload resolution picks
// the matching IsDownloadedAsync and DownloadAsync; only the load itself converts to Content::Key.
// The lambdas own copies of key, tag, progress and policy, but they hold a plain this, which does
// not keep the service alive: it has to outlast the query and the download.
template <class TKey>
Runtime::Task<Content::AsyncOperationHandle> CommonAddressableService::LoadAssetCoreAsync(
    TKey key, std::string tag, bool allowDownloading, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    return LoadCoreAsync<Content::AsyncOperationHandle>(
        Content::Key(key), false,
        [this, key](Runtime::CancellationToken token) { return IsDownloadedAsync(key, token); },
        [this, key, tag, progress, policy](Runtime::CancellationToken token) {
            return DownloadAsync(key, tag, progress, policy, token);
        },
        [key, progress](Runtime::CancellationToken token) {
            return AddressableUtils::LoadAssetAsync(Content::Key(key), progress, token);
        },
        allowDownloading, progress, std::move(cancellationToken));
}

// The scene counterpart of LoadAssetCoreAsync, also used with asset references as TKey. The query
// and the download follow the caller's token as they do for assets; the load step does not.
template <class TKey>
Runtime::Task<Content::SceneOperationHandle> CommonAddressableService::LoadSceneCoreAsync(
    TKey key, std::string tag, Engine::LoadSceneParameters parameters, bool activateOnLoad,
    int priority, bool allowDownloading, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    return LoadCoreAsync<Content::SceneOperationHandle>(
        Content::Key(key), true,
        [this, key](Runtime::CancellationToken token) { return IsDownloadedAsync(key, token); },
        [this, key, tag, progress, policy](Runtime::CancellationToken token) {
            return DownloadAsync(key, tag, progress, policy, token);
        },
        // Once the scene's load has started, only the process-wide token stops its wait.
        [key, parameters, activateOnLoad, priority, progress](Runtime::CancellationToken) {
            return AddressableUtils::LoadSceneAsync(Content::Key(key), parameters.loadSceneMode,
                                                    parameters.localPhysicsMode, activateOnLoad,
                                                    priority, progress);
        },
        allowDownloading, progress, std::move(cancellationToken));
}

Runtime::Task<Content::AsyncOperationHandle> CommonAddressableService::LoadAssetAsync(
    const Content::Key& key, const std::string& tag, bool allowDownloading,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    return LoadAssetCoreAsync(key, tag, allowDownloading, std::move(progress), std::move(policy),
                              std::move(cancellationToken));
}

Runtime::Task<Content::AsyncOperationHandle> CommonAddressableService::LoadAssetAsync(
    const std::string& key, const std::string& tag, bool allowDownloading,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    return LoadAssetCoreAsync(key, tag, allowDownloading, std::move(progress), std::move(policy),
                              std::move(cancellationToken));
}

Runtime::Task<Engine::Ref<Engine::Object>> CommonAddressableService::LoadAssetAsync(
    const std::shared_ptr<Content::AssetReference>& reference, const std::string& tag,
    bool allowDownloading, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    // Calls LoadCoreAsync directly because the result is the loaded object and not a handle. The
    // handle stays in the reference, so the caller releases the asset through the reference.
    return LoadCoreAsync<Engine::Ref<Engine::Object>>(
        Content::Key(reference), false,
        [this, reference](Runtime::CancellationToken token) {
            return IsDownloadedAsync(reference, token);
        },
        [this, reference, tag, progress, policy](Runtime::CancellationToken token) {
            return DownloadAsync(reference, tag, progress, policy, token);
        },
        [reference, progress](Runtime::CancellationToken token) {
            return AddressableUtils::LoadAssetReferenceAsync(reference, progress, token);
        },
        allowDownloading, progress, std::move(cancellationToken));
}

Runtime::Task<Content::SceneOperationHandle> CommonAddressableService::LoadSceneAsync(
    const Content::Key& key, const std::string& tag, Engine::LoadSceneMode loadSceneMode,
    Engine::LocalPhysicsMode localPhysicsMode, bool activateOnLoad, int priority,
    bool allowDownloading, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    // The braces build the Engine::LoadSceneParameters, mode first and physics second;
    // LoadSceneCoreAsync takes them apart again for the content system.
    return LoadSceneCoreAsync(key, tag, {loadSceneMode, localPhysicsMode}, activateOnLoad, priority,
                              allowDownloading, std::move(progress), std::move(policy),
                              std::move(cancellationToken));
}

Runtime::Task<Content::SceneOperationHandle> CommonAddressableService::LoadSceneAsync(
    const std::string& key, const std::string& tag, Engine::LoadSceneMode loadSceneMode,
    Engine::LocalPhysicsMode localPhysicsMode, bool activateOnLoad, int priority,
    bool allowDownloading, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    return LoadSceneCoreAsync(key, tag, {loadSceneMode, localPhysicsMode}, activateOnLoad, priority,
                              allowDownloading, std::move(progress), std::move(policy),
                              std::move(cancellationToken));
}

Runtime::Task<Content::SceneOperationHandle> CommonAddressableService::LoadSceneAsync(
    const std::shared_ptr<Content::AssetReference>& reference, const std::string& tag,
    Engine::LoadSceneMode loadSceneMode, Engine::LocalPhysicsMode localPhysicsMode,
    bool activateOnLoad, int priority, bool allowDownloading,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    // Unlike the asset form for references, this one returns a handle, and the scene is loaded by
    // a key made from the reference.
    return LoadSceneCoreAsync(reference, tag, {loadSceneMode, localPhysicsMode}, activateOnLoad,
                              priority, allowDownloading, std::move(progress), std::move(policy),
                              std::move(cancellationToken));
}

// Frame shared by both unloads: guards, the unloading stage, the unload, then the outcome in the
// progress. There is no token, so a caller cannot cancel an unload. A refusal by the guards fails
// the task and leaves the progress untouched.
Runtime::Task<Content::SceneOperationHandle> CommonAddressableService::UnloadCoreAsync(
    std::function<Runtime::Task<Content::SceneOperationHandle>()> unload,
    std::shared_ptr<IOperationProgress> progress) {
    AssertServiceReady();
    AssertServiceEnabled();
    AssertAddressableInitialized();
    if (progress != nullptr) {
        AsyncOperationStateExtensions::StartUnloading(*progress);
    }
    std::exception_ptr error;
    try {
        Runtime::Task<Content::SceneOperationHandle> unloading = unload();
        // The handle may come back invalid although the unload went well, as it does when the
        // scene's handle is released automatically; check IsValid() before reading from it.
        Content::SceneOperationHandle handle = co_await unloading;
        if (progress != nullptr) {
            AsyncOperationStateExtensions::CompleteUnloading(*progress, OperationStatus::Succeeded,
                                                             nullptr);
        }
        co_return handle;
    } catch (...) {
        // As in LoadCoreAsync, the progress is marked Failed before the exception reaches the
        // caller.
        error = std::current_exception();
    }
    if (progress != nullptr) {
        AsyncOperationStateExtensions::CompleteUnloading(*progress, OperationStatus::Failed, error);
    }
    std::rethrow_exception(error);
}

Runtime::Task<Content::SceneOperationHandle>
CommonAddressableService::UnloadSceneAsync(const Content::SceneInstance& scene,
                                           bool autoReleaseHandle,
                                           std::shared_ptr<IOperationProgress> progress) {
    // The scene instance is copied into the lambda, since the caller's reference need not last
    // until the unload is over. The progress goes both to the content system, for the advance, and
    // to the frame, for stage and outcome.
    return UnloadCoreAsync(
        [scene, autoReleaseHandle, progress] {
            return AddressableUtils::UnloadSceneAsync(scene, autoReleaseHandle, progress);
        },
        progress);
}

Runtime::Task<Content::SceneOperationHandle>
CommonAddressableService::UnloadSceneAsync(const Content::AsyncOperationHandle& handle,
                                           bool autoReleaseHandle,
                                           std::shared_ptr<IOperationProgress> progress) {
    // Takes the handle that the load returned. With autoReleaseHandle set, that handle is invalid
    // afterwards and must not be released again.
    return UnloadCoreAsync(
        [handle, autoReleaseHandle, progress] {
            return AddressableUtils::UnloadSceneAsync(handle, autoReleaseHandle, progress);
        },
        progress);
}

// Has no guards, so handles can be given back even when the service is not ready. When
// throwIfHasException is set, releasing a failed handle throws its error, but the handle has been
// released all the same.
void CommonAddressableService::ReleaseOperationHandle(const Content::AsyncOperationHandle& handle,
                                                      bool throwIfHasException) {
    AddressableUtils::ReleaseOperationHandle(handle, throwIfHasException);
}

}  // namespace Loomwork::Addressable
