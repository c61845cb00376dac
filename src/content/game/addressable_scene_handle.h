#pragma once

// A scene by content key or by scene reference. Keys that the built-in assets repository lists
// are built into the application: they load through the engine's built-in scenes and never
// reach the content service; the rest download, load and unload through the content service. A
// load whose scene did not load is released and fails, so the caller can fall back.

#include <memory>
#include <optional>
#include <string>

#include "content/game/i_scene_handle.h"
#include "content/service/asset_reference_scene.h"
#include "platform/content/addressables.h"

class AddressableSceneHandle final : public ISceneHandle {
public:
    // No tag: the key. A null reference or missing key is an argument error.
    AddressableSceneHandle(std::shared_ptr<Loomwork::Addressable::AssetReferenceScene> reference,
                           std::optional<std::string> tag);
    AddressableSceneHandle(std::string key, std::optional<std::string> tag);

    const std::optional<std::string>& Tag() const { return _tag; }

    std::string SceneName() const override { return _sceneName; }

    Runtime::Task<bool> IsDownloadedAsync(Runtime::CancellationToken token = {}) override;
    Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(Runtime::CancellationToken token = {}) override;
    Runtime::Task<> DownloadAsync(std::shared_ptr<IOperationProgress> progress = nullptr,
                                  std::shared_ptr<IOperationPolicy> policy = nullptr,
                                  Runtime::CancellationToken token = {}) override;
    // "Scene already loaded." while loaded.
    Runtime::Task<> LoadAsync(std::shared_ptr<IOperationProgress> progress = nullptr,
                              std::shared_ptr<IOperationPolicy> policy = nullptr,
                              Runtime::CancellationToken token = {}) override;
    // Not loaded at once; nothing to do when it was not.
    Runtime::Task<> UnloadAsync(std::shared_ptr<IOperationProgress> progress = nullptr,
                                Runtime::CancellationToken token = {}) override;

    std::string ToString() const;

protected:
    Engine::Scene LoadedScene() const override;

private:
    Runtime::Task<> LoadContentAsync(std::shared_ptr<IOperationProgress> progress,
                                     std::shared_ptr<IOperationPolicy> policy,
                                     Runtime::CancellationToken token);

    std::string TagText() const { return _tag.value_or(""); }

    std::string _key;
    std::shared_ptr<Loomwork::Addressable::AssetReferenceScene> _reference;
    Content::SceneOperationHandle _handle;
    Engine::Scene _scene;
    bool _loaded = false;
    bool _builtIn = false;
    std::optional<std::string> _tag;
    std::string _sceneName;
};

// A scene that is loaded already: downloaded, of size 0, unloadable, never loaded by the handle.
class PreloadedSceneHandle final : public ISceneHandle {
public:
    explicit PreloadedSceneHandle(Engine::Scene scene) : _scene(scene) {}

    std::string SceneName() const override { return _scene.Name(); }

    Runtime::Task<bool> IsDownloadedAsync(Runtime::CancellationToken token = {}) override;
    Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(Runtime::CancellationToken token = {}) override;
    Runtime::Task<> DownloadAsync(std::shared_ptr<IOperationProgress> progress = nullptr,
                                  std::shared_ptr<IOperationPolicy> policy = nullptr,
                                  Runtime::CancellationToken token = {}) override;
    // A not-implemented error at the call.
    Runtime::Task<> LoadAsync(std::shared_ptr<IOperationProgress> progress = nullptr,
                              std::shared_ptr<IOperationPolicy> policy = nullptr,
                              Runtime::CancellationToken token = {}) override;
    // Waits a frame at a time until the engine's unload is done; a cancelled token (or the
    // process-wide one) ends the wait, not the unload.
    Runtime::Task<> UnloadAsync(std::shared_ptr<IOperationProgress> progress = nullptr,
                                Runtime::CancellationToken token = {}) override;

protected:
    Engine::Scene LoadedScene() const override { return _scene; }

private:
    Engine::Scene _scene;
};
