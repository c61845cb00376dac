#pragma once

// How screen scenes are loaded and unloaded (every screen is a scene of its own).

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/scene.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

// One loaded screen scene.
class IUIScreenHandle {
public:
    virtual ~IUIScreenHandle() = default;

    virtual Engine::Scene Scene() const = 0;
};

class IUIScreenManager {
public:
    using LoadCallback = std::function<void(std::shared_ptr<IUIScreenHandle>)>;
    using FailureCallback = std::function<void(std::exception_ptr)>;

    virtual ~IUIScreenManager() = default;

    // Returns at once; calls `callback` once, on the main thread, when the scene is loaded
    // additively and its objects exist (their enable callbacks have run). A load that fails
    // calls `failed` with the error instead, or logs it when there is no `failed`, so whoever
    // waits for the screen hears of it.
    virtual void Load(std::string name, LoadCallback callback, FailureCallback failed) = 0;

    void Load(std::string name, LoadCallback callback) {
        Load(std::move(name), std::move(callback), {});
    }

    // Calls `callback` once, on the main thread, after the scene is unloaded and its objects
    // destroyed (at once when the handle holds nothing to unload).
    virtual void Unload(std::shared_ptr<IUIScreenHandle> handle,
                        std::function<void()> callback) = 0;
};

RUNTIME_TYPE_NAME(IUIScreenManager, "Loomwork.UI.IUIScreenManager")

}  // namespace Loomwork::UI
