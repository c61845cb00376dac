#pragma once

// One scene that may have to be downloaded before it loads additively, and that unloads again:
// how the game loads its islands.

#include <cstdint>
#include <memory>
#include <string>

#include "content/service/operation_types.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

class ISceneHandle {
public:
    using IOperationPolicy = Loomwork::Addressable::IOperationPolicy;
    using IOperationProgress = Loomwork::Addressable::IOperationProgress;

    virtual ~ISceneHandle() = default;

    virtual std::string SceneName() const = 0;

    // The first T on a root object of the loaded scene (roots only, in root order), or none.
    template <class T>
    Engine::Ref<T> GetComponentInRoot() const {
        for (const auto& root : LoadedScene().GetRootSceneObjects()) {
            if (auto component = root->GetComponent<T>()) {
                return component;
            }
        }
        return {};
    }

    virtual Runtime::Task<bool> IsDownloadedAsync(Runtime::CancellationToken token = {}) = 0;
    virtual Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(Runtime::CancellationToken token = {}) = 0;
    virtual Runtime::Task<> DownloadAsync(std::shared_ptr<IOperationProgress> progress = nullptr,
                                          std::shared_ptr<IOperationPolicy> policy = nullptr,
                                          Runtime::CancellationToken token = {}) = 0;
    virtual Runtime::Task<> LoadAsync(std::shared_ptr<IOperationProgress> progress = nullptr,
                                      std::shared_ptr<IOperationPolicy> policy = nullptr,
                                      Runtime::CancellationToken token = {}) = 0;
    virtual Runtime::Task<> UnloadAsync(std::shared_ptr<IOperationProgress> progress = nullptr,
                                        Runtime::CancellationToken token = {}) = 0;

protected:
    // The scene that GetComponentInRoot searches.
    virtual Engine::Scene LoadedScene() const = 0;
};
