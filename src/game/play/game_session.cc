#include "game/play/game_session.h"

#include <utility>

#include "game/play/game_session_screen_actions.h"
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
    AddAction(std::make_shared<ShowGameUpdateInfoScreenAction>());
    _levelLoaded = true;
    auto callbacks = std::move(_levelLoadedCallbacks);
    _levelLoadedCallbacks.clear();
    for (const auto& callback : callbacks) {
        callback(_parameters);
    }
    if (const auto scheduler = Scheduler()) {
        scheduler->SetLevelLoaded();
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
    if (const auto scheduler = Scheduler()) {
        scheduler->SetGameStarted();
    }
    OnRunning.Raise();
}

void GameSession::AddAction(std::shared_ptr<GameSessionAction> action) {
    if (const auto scheduler = Scheduler()) {
        scheduler->AddAction(std::move(action));
    } else {
        action->Execute();
    }
}

bool GameSession::CanAddAction(const GameSessionAction& action) const {
    const auto scheduler = Scheduler();
    return !scheduler || scheduler->CanAddAction(action);
}

bool GameSession::HasGameSessionActions() const {
    const auto scheduler = Scheduler();
    return scheduler && scheduler->HasGameSessionActions();
}

void GameSession::LogActions() const {
    if (const auto scheduler = Scheduler()) {
        scheduler->LogActions();
    }
}

void GameSession::StopLevel() {
    _isRunning = false;
}

void GameSession::ShowStoreTicketsScreen(const std::string& actionSource,
                                         ActionInitiator actionInitiator, float delay) {
    AddAction(std::make_shared<ShowStoreTicketsScreenAction>(actionSource, actionInitiator, delay));
}

}  // namespace Game
