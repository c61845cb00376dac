#include "game/play/game_session.h"

#include <utility>

#include "platform/engine/prefab.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/exception.h"

namespace Game {

Engine::Ref<GameSession> GameSession::Create() {
    const auto root = Engine::Prefab::Load("LevelCanvas")->Instantiate();
    auto session = root->GetComponent<GameSession>();
    if (!session) {
        Engine::Object::Destroy(root.Get());
        throw Runtime::InvalidOperationException(
            "The template 'LevelCanvas' has no GameSession at its root.");
    }
    return session;
}

void GameSession::OnLevelLoaded(const Parameters& parameters) {
    _parameters = parameters;
    _levelLoaded = true;
    auto callbacks = std::move(_levelLoadedCallbacks);
    _levelLoadedCallbacks.clear();
    for (const auto& callback : callbacks) {
        callback(_parameters);
    }
}

void GameSession::SubscribeLevelLoaded(std::function<void(const Parameters&)> callback) {
    if (_levelLoaded) {
        callback(_parameters);
        return;
    }
    _levelLoadedCallbacks.push_back(std::move(callback));
}

void GameSession::RunLevel() {
    if (_isRunning) {
        return;
    }
    _isRunning = true;
    OnRunning.Raise();
}

void GameSession::StopLevel() {
    _isRunning = false;
}

}  // namespace Game
