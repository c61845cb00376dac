/*
 * Loads screen scenes additively by name and unloads them, turning each outcome into a callback
 * or, for a failure nobody handles, a log entry. Load wraps the loaded scene in a Handle, and
 * Unload passes that handle's scene on to UnloadScene.
 */
#include "ui/screens/built_in_screen_manager.h"

#include <exception>
#include <utility>

#include "extensions/scene/scene_manager_utils.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Loomwork::UI {

void BuiltInScreenManager::ReportFailure(const FailureCallback& failed, std::exception_ptr error) {
    if (failed) {
        failed(std::move(error));
    } else {
        Runtime::Console::LogException(error);
    }
}

void BuiltInScreenManager::Load(std::string name, LoadCallback callback, FailureCallback failed) {
    // Copies the name and the failure callback, since the load may finish after Load has returned.
    const auto failure = [name, failed] {
        ReportFailure(failed, std::make_exception_ptr(
                                  Runtime::Exception("Failed to load scene '" + name + "'.")));
    };
    try {
        SceneManagerUtils::LoadBuiltInScene(
            name, Engine::LoadSceneMode::Additive,
            [callback = std::move(callback), failure](Engine::Scene scene) {
                if (!scene.IsLoaded()) {
                    failure();
                } else if (callback) {
                    callback(std::make_shared<Handle>(scene));
                }
            });
    } catch (const Runtime::ArgumentException&) {
        // An exception thrown by the call itself ends in the same report as a scene that comes
        // back not loaded.
        failure();
    }
}

void BuiltInScreenManager::Unload(std::shared_ptr<IUIScreenHandle> handle,
                                  std::function<void()> callback) {
    // A null handle becomes an empty scene, so the callback still runs.
    UnloadScene(handle ? handle->Scene() : Engine::Scene(), std::move(callback));
}

void BuiltInScreenManager::UnloadScene(Engine::Scene scene, std::function<void()> callback) {
    const auto unload = scene.IsLoaded() ? Engine::SceneManager::UnloadSceneAsync(scene) : nullptr;
    // Checked after the unload has started, so a call without a callback still unloads the scene.
    if (!callback) {
        return;
    }
    if (unload) {
        unload->Completed().Add(std::move(callback));
    } else {
        callback();
    }
}

}  // namespace Loomwork::UI
