#pragma once

// A screen manager for applications that keep their screen scenes in the application's own
// scene list. Nothing in the framework creates it: such an application registers one as
// IUIScreenManager before the framework module's run step.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/scene.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/i_ui_screen_manager.h"

namespace Loomwork::UI {

class BuiltInScreenManager final : public IUIScreenManager {
public:
    class Handle final : public IUIScreenHandle {
    public:
        explicit Handle(Engine::Scene scene) : _scene(scene) {}

        Engine::Scene Scene() const override { return _scene; }

    private:
        Engine::Scene _scene;
    };

    BuiltInScreenManager() = default;

    using IUIScreenManager::Load;

    // A name the application does not know, or a load that ends without its scene, fails with
    // "Failed to load scene '<name>'.".
    void Load(std::string name, LoadCallback callback, FailureCallback failed) override;

    void Unload(std::shared_ptr<IUIScreenHandle> handle, std::function<void()> callback) override;

    // Unloads a loaded scene and calls `callback` once its objects are destroyed; calls it at
    // once for a scene that is not loaded, or that the engine keeps (its last scene).
    static void UnloadScene(Engine::Scene scene, std::function<void()> callback);

    // Hands a load's error to `failed`, or logs it when there is none.
    static void ReportFailure(const FailureCallback& failed, std::exception_ptr error);
};

RUNTIME_TYPE_NAME(BuiltInScreenManager, "Loomwork.UI.BuiltInScreenManager")

}  // namespace Loomwork::UI
