/*
 * Starts scene loads and reports their outcome through a callback or a task. The overloads all
 * lead to the one that returns a BuiltInSceneLoad, which pairs the running operation with its
 * scene. The callback form hooks onto the operation's completion, while the task form hands the
 * pair to WaitForScene.
 */
#include "extensions/scene/scene_manager_utils.h"

#include <string>

#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"

namespace Loomwork {

namespace {

// Takes both arguments by value because the coroutine goes on after the caller has returned, when
// a borrowed name could be gone.
Runtime::Task<Engine::Scene> WaitForScene(std::string name,
                                          SceneManagerUtils::BuiltInSceneLoad load) {
    while (!load.operation->IsDone()) {
        co_await Runtime::Yield();
    }
    // A finished operation does not prove that the scene is there: it may have been unloaded again
    // before this coroutine resumed.
    if (!load.scene.IsLoaded()) {
        throw Runtime::Exception("Failed to load scene '" + name + "'");
    }
    co_return load.scene;
}

}  // namespace

SceneManagerUtils::BuiltInSceneLoad
SceneManagerUtils::LoadBuiltInScene(std::string_view name,
                                    const Engine::LoadSceneParameters& parameters) {
    BuiltInSceneLoad load;
    load.operation = Engine::SceneManager::LoadSceneAsync(name, parameters);
    // Has to follow the start of the load directly, since another scene opened in between would be
    // last instead.
    load.scene = Engine::SceneManager::GetOpenSceneAt(Engine::SceneManager::OpenSceneCount() - 1);
    return load;
}

std::shared_ptr<Engine::AsyncOperation> SceneManagerUtils::LoadBuiltInScene(
    std::string_view name, const Engine::LoadSceneParameters& parameters, Callback callback) {
    BuiltInSceneLoad load = LoadBuiltInScene(name, parameters);
    // Calling an empty std::function would throw, so a missing callback is never attached.
    if (callback) {
        load.operation->Completed().Add(
            [scene = load.scene, callback = std::move(callback)] { callback(scene); });
    }
    return load.operation;
}

std::shared_ptr<Engine::AsyncOperation>
SceneManagerUtils::LoadBuiltInScene(std::string_view name, Engine::LoadSceneMode mode,
                                    Callback callback) {
    return LoadBuiltInScene(name, Engine::LoadSceneParameters{mode}, std::move(callback));
}

Runtime::Task<Engine::Scene>
SceneManagerUtils::LoadBuiltInSceneAsync(std::string_view name,
                                         const Engine::LoadSceneParameters& parameters) {
    // This is no coroutine itself: the load starts and the name is copied before the call returns,
    // even if nobody awaits the task.
    return WaitForScene(std::string(name), LoadBuiltInScene(name, parameters));
}

Runtime::Task<Engine::Scene> SceneManagerUtils::LoadBuiltInSceneAsync(std::string_view name,
                                                                      Engine::LoadSceneMode mode) {
    return LoadBuiltInSceneAsync(name, Engine::LoadSceneParameters{mode});
}

}  // namespace Loomwork
