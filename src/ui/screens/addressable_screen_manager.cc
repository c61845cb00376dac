/*
 * Loads a screen's scene on top of those already open, with a coroutine that yields until the
 * engine reports the load done and then passes the caller a handle to the new scene. The class
 * itself keeps no state: failure reporting, the handle type and unloading all come from
 * BuiltInScreenManager.
 */
#include "ui/screens/addressable_screen_manager.h"

#include <exception>
#include <utility>

#include "platform/engine/scene_manager.h"
#include "platform/runtime/task.h"
#include "platform/runtime/yield.h"
#include "ui/screens/built_in_screen_manager.h"

namespace Loomwork::UI {

namespace {

// The scene loaded last under `name`: the one this load made.
Engine::Scene LastLoaded(const std::string& name) {
    Engine::Scene found;
    for (int index = 0; index < Engine::SceneManager::SceneCount(); ++index) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(index);
        if (scene.Name() == name) {
            // Overwrites instead of stopping at the first match, so with the same screen open at
            // indexes 1 and 3 the scene at 3 is returned.
            found = scene;
        }
    }
    return found;
}

// The parameters are taken by value since the coroutine goes on after Load has returned.
Runtime::Task<> LoadAsync(std::string name, IUIScreenManager::LoadCallback callback,
                          IUIScreenManager::FailureCallback failed) {
    std::shared_ptr<Engine::AsyncOperation> load;
    try {
        load = Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    } catch (...) {
        BuiltInScreenManager::ReportFailure(failed, std::current_exception());
        co_return;
    }
    while (!load->IsDone()) {
        co_await Runtime::Yield();
    }
    if (callback) {
        callback(std::make_shared<BuiltInScreenManager::Handle>(LastLoaded(name)));
    }
}

}  // namespace

void AddressableScreenManager::Load(std::string name, LoadCallback callback,
                                    FailureCallback failed) {
    (void)LoadAsync(std::move(name), std::move(callback), std::move(failed));
}

void AddressableScreenManager::Unload(std::shared_ptr<IUIScreenHandle> handle,
                                      std::function<void()> callback) {
    // A null handle is turned into a default Scene, so it is never dereferenced here.
    BuiltInScreenManager::UnloadScene(handle ? handle->Scene() : Engine::Scene(),
                                      std::move(callback));
}

}  // namespace Loomwork::UI
