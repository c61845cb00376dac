/*
 * Loads a scene as a coroutine that starts the engine's asynchronous load and then polls it,
 * yielding between polls, until it reports completion.
 */
#include "host/app_host/engine_load_scene_action.h"

#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/yield.h"

namespace Halden {

Runtime::Task<> EngineLoadSceneAction::Execute(IAppHost&,
                                               Runtime::CancellationToken cancellationToken) {
    if (Engine::SceneManager::GetSceneByName(_sceneName).IsLoaded()) {
        Runtime::Console::LogWarning("Scene '" + _sceneName + "' is already loaded.");
        co_return;
    }
    auto loading =
        Engine::SceneManager::LoadSceneAsync(_sceneName, Engine::LoadSceneMode::Additive);
    while (!loading->IsDone()) {
        // Tested only while the load is unfinished, so a load that is done at the first poll
        // completes normally even under a cancelled token.
        cancellationToken.ThrowIfCancellationRequested();
        co_await Runtime::Yield();
    }
}

std::string EngineLoadSceneAction::ToString() const {
    return Runtime::TypeOf<EngineLoadSceneAction>()->FullName();
}

}  // namespace Halden
