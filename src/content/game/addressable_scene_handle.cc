/*
 * Implements the two scene handles: one that downloads, loads and unloads a scene, and one that
 * wraps a scene already in the engine. AddressableSceneHandle decides at construction whether its
 * key is built in, and its operations branch on that flag, going either to the engine or to the
 * content service. A successful load stores the scene or the service's operation handle and then
 * sets _loaded, which guards against a second load and lets an unload do its work once. Both
 * handles unload engine scenes through the same frame-by-frame wait.
 */
#include "content/game/addressable_scene_handle.h"

#include <exception>
#include <utility>

#include "content/service/addressable_service.h"
#include "extensions/scene/scene_manager_utils.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/built_in_assets_repository.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"

namespace {

using Loomwork::Addressable::AddressableService;

// Waits a frame at a time until the engine has unloaded the scene (refused unloads: at once).
Runtime::Task<> UnloadBuiltInSceneAsync(Engine::Scene scene, Runtime::CancellationToken token) {
    const auto unload = Engine::SceneManager::UnloadSceneAsync(scene);
    // A null operation means the engine refused the unload, so the loop is skipped and the task
    // completes at once.
    while (unload != nullptr && !unload->IsDone()) {
        co_await Runtime::Yield();
        // The token is looked at only after a frame has passed, so a token that is already
        // cancelled does not stop the unload from being requested.
        token.ThrowIfCancellationRequested();
    }
}

}  // namespace

// With a reference, _key stays empty and _builtIn stays false, so this handle works through the
// content service. A missing tag is kept as missing here, unlike in the key constructor, and
// TagText turns it into an empty string.
AddressableSceneHandle::AddressableSceneHandle(
    std::shared_ptr<Loomwork::Addressable::AssetReferenceScene> reference,
    std::optional<std::string> tag)
    : _reference(std::move(reference))
    , _tag(std::move(tag)) {
    // This must come before the scene name is read through the pointer.
    if (_reference == nullptr) {
        throw Runtime::ArgumentNullException("reference");
    }
    _sceneName = _reference->SubObjectName();
}

AddressableSceneHandle::AddressableSceneHandle(std::string key, std::optional<std::string> tag)
    : _key(std::move(key)) {
    // The argument has already been moved into _key, so the check and everything after it must
    // read the member.
    if (_key.empty()) {
        throw Runtime::ArgumentNullException("key");
    }
    _builtIn = Loomwork::BuiltInAssetsRepository::ContainsScreenKey(_key);
    // Only an absent tag is replaced by the key; a tag that is present but empty is kept.
    _tag = tag.has_value() ? std::move(tag) : std::optional<std::string>(_key);
    _sceneName = _key;
}

Runtime::Task<bool> AddressableSceneHandle::IsDownloadedAsync(Runtime::CancellationToken token) {
    // Built-in keys are answered before the service is asked for, so they work with no service
    // running. The size and download methods below keep the same order.
    if (_builtIn) {
        return Runtime::Task<bool>::FromResult(true);
    }
    const auto service = AddressableService::Required();
    // Each constructor sets either the reference or the key, so a null reference means that _key
    // identifies the scene.
    return _reference != nullptr ? service->IsDownloadedAsync(_reference, std::move(token))
                                 : service->IsDownloadedAsync(_key, std::move(token));
}

Runtime::Task<std::int64_t>
AddressableSceneHandle::GetDownloadSizeAsync(Runtime::CancellationToken token) {
    if (_builtIn) {
        return Runtime::Task<std::int64_t>::FromResult(0);
    }
    const auto service = AddressableService::Required();
    return _reference != nullptr ? service->GetDownloadSizeAsync(_reference, std::move(token))
                                 : service->GetDownloadSizeAsync(_key, std::move(token));
}

Runtime::Task<> AddressableSceneHandle::DownloadAsync(std::shared_ptr<IOperationProgress> progress,
                                                      std::shared_ptr<IOperationPolicy> policy,
                                                      Runtime::CancellationToken token) {
    // There is nothing to fetch, so the progress object is never notified and the policy is never
    // run.
    if (_builtIn) {
        return Runtime::Task<>::CompletedTask();
    }
    const auto service = AddressableService::Required();
    return _reference != nullptr ? service->DownloadAsync(
               _reference, TagText(), std::move(progress), std::move(policy), std::move(token))
                                 : service->DownloadAsync(_key, TagText(), std::move(progress),
                                                          std::move(policy), std::move(token));
}

Runtime::Task<> AddressableSceneHandle::LoadAsync(std::shared_ptr<IOperationProgress> progress,
                                                  std::shared_ptr<IOperationPolicy> policy,
                                                  Runtime::CancellationToken token) {
    // This is a coroutine, so the error ends up in the returned task instead of being thrown at
    // the call.
    if (_loaded) {
        throw Runtime::InvalidOperationException("Scene already loaded.");
    }
    // The engine's built-in load takes neither progress, policy nor token, so those arguments have
    // no effect on this path.
    if (_builtIn) {
        Runtime::Task<Engine::Scene> load = Loomwork::SceneManagerUtils::LoadBuiltInSceneAsync(
            _key, Engine::LoadSceneMode::Additive);
        _scene = co_await load;
    } else {
        Runtime::Task<> load = LoadContentAsync(std::move(progress), std::move(policy), token);
        co_await load;
    }
    // Reached only when the awaited load did not throw, so after a failed or cancelled load the
    // handle still counts as not loaded and LoadAsync may be called again.
    _loaded = true;
}

Runtime::Task<>
AddressableSceneHandle::LoadContentAsync(std::shared_ptr<IOperationProgress> progress,
                                         std::shared_ptr<IOperationPolicy> policy,
                                         Runtime::CancellationToken token) {
    const auto service = AddressableService::Required();
    constexpr auto kAdditive = Engine::LoadSceneMode::Additive;
    constexpr auto kNoPhysics = Engine::LocalPhysicsMode::None;
    Runtime::Task<Content::SceneOperationHandle> load =
        _reference != nullptr
            ? service->LoadSceneAsync(_reference, TagText(), kAdditive, kNoPhysics, true, 100, true,
                                      std::move(progress), std::move(policy), std::move(token))
            : service->LoadSceneAsync(_key, TagText(), kAdditive, kNoPhysics, true, 100, true,
                                      std::move(progress), std::move(policy), std::move(token));
    Content::SceneOperationHandle handle = co_await load;
    // A scene that did not load must not count as loaded: the caller falls back on it.
    if (handle.Status() != Content::AsyncOperationStatus::Succeeded) {
        // The error is copied out before the handle is released, since it is needed afterwards for
        // the rethrow.
        std::exception_ptr error = handle.OperationException();
        if (error == nullptr) {
            // Used when the operation failed without giving a reason; for the key Level2 the text
            // is "Failed to load scene 'Level2'."
            error = std::make_exception_ptr(
                Runtime::Exception("Failed to load scene '" + _sceneName + "'."));
        }
        // The failed handle never reaches _handle, so UnloadAsync could not give it back later;
        // without this release the operation would stay alive.
        service->ReleaseOperationHandle(handle, false);
        std::rethrow_exception(error);
    }
    // Stored only after success, so a failed load leaves the earlier value of _handle untouched.
    _handle = std::move(handle);
}

Runtime::Task<> AddressableSceneHandle::UnloadAsync(std::shared_ptr<IOperationProgress> progress,
                                                    Runtime::CancellationToken) {
    if (!_loaded) {
        co_return;
    }
    // Cleared before the first await, so a second call made while the unload is still running
    // returns at once instead of unloading twice.
    _loaded = false;
    if (_builtIn) {
        // The engine may have dropped the scene by other means in the meantime, and then there is
        // nothing to wait for.
        if (_scene.IsLoaded()) {
            // The caller's token is ignored in this method; only the process-wide one can end this
            // wait.
            Runtime::Task<> unload = UnloadBuiltInSceneAsync(
                _scene, Halden::Threading::EngineCancellationTokenSource::GlobalToken());
            co_await unload;
        }
    } else if (_handle.IsValid()) {
        Runtime::Task<Content::SceneOperationHandle> unload =
            AddressableService::Required()->UnloadSceneAsync(_handle, true, std::move(progress));
        co_await unload;
    }
}

Engine::Scene AddressableSceneHandle::LoadedScene() const {
    // For content scenes the result is read from the operation handle, so it is meaningful only
    // between a successful load and the unload.
    return _builtIn ? _scene : _handle.Result().Scene;
}

std::string AddressableSceneHandle::ToString() const {
    std::string text = "AddressableSceneHandle";
    if (_reference != nullptr) {
        // Only a handle made from a reference has this part, and only one made from a key has the
        // AssetKey part; the scene name closes both forms.
        text += " Guid: '" + _reference->AssetGuid() + "';";
    }
    if (!_key.empty()) {
        text += " AssetKey: '" + _key + "';";
    }
    return text + " SceneName: '" + _sceneName + "';";
}

Runtime::Task<bool> PreloadedSceneHandle::IsDownloadedAsync(Runtime::CancellationToken) {
    return Runtime::Task<bool>::FromResult(true);
}

Runtime::Task<std::int64_t> PreloadedSceneHandle::GetDownloadSizeAsync(Runtime::CancellationToken) {
    return Runtime::Task<std::int64_t>::FromResult(0);
}

Runtime::Task<> PreloadedSceneHandle::DownloadAsync(std::shared_ptr<IOperationProgress>,
                                                    std::shared_ptr<IOperationPolicy>,
                                                    Runtime::CancellationToken) {
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> PreloadedSceneHandle::LoadAsync(std::shared_ptr<IOperationProgress>,
                                                std::shared_ptr<IOperationPolicy>,
                                                Runtime::CancellationToken) {
    // There is no co_await in this function, so the throw leaves the call itself and no task is
    // returned, unlike AddressableSceneHandle::LoadAsync.
    throw Runtime::NotImplementedException("A preloaded scene is loaded already.");
}

Runtime::Task<> PreloadedSceneHandle::UnloadAsync(std::shared_ptr<IOperationProgress>,
                                                  Runtime::CancellationToken token) {
    // No flag is kept here: the engine's own state tells whether anything is left, so repeated
    // calls are harmless.
    if (!_scene.IsLoaded()) {
        return Runtime::Task<>::CompletedTask();
    }
    // A default token cannot be cancelled, so the process-wide one takes its place. A caller's
    // cancellable token replaces it rather than adding to it, so only one of the two is watched.
    return UnloadBuiltInSceneAsync(
        _scene, token.CanBeCanceled()
                    ? token
                    : Halden::Threading::EngineCancellationTokenSource::GlobalToken());
}
