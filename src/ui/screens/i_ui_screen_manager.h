#pragma once

// How screen scenes are loaded and unloaded (every screen is a scene of its own).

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

    virtual ~IUIScreenManager() = default;

    // Returns at once; calls `callback` once, on the main thread, when the scene is loaded
    // additively and its objects exist. A load that fails does not call it.
    virtual void Load(std::string name, LoadCallback callback) = 0;

    // Calls `callback` once, on the main thread, after the scene is unloaded (at once when the
    // handle holds nothing to unload).
    virtual void Unload(std::shared_ptr<IUIScreenHandle> handle,
                        std::function<void()> callback) = 0;
};

RUNTIME_TYPE_NAME(IUIScreenManager, "Loomwork.UI.IUIScreenManager")

}  // namespace Loomwork::UI
