/*
 * Keeps the registered PlayerServices and the enemy count event for the whole process, and defines
 * the level restart, the base answer that does real work. Current() falls back to a plain base
 * object, so callers need no test for null.
 */
#include "player/player_services.h"

#include <utility>

#include "game/play/game_manager.h"
#include "hud/splash_view_style.h"
#include "platform/runtime/process_resets.h"

namespace Game {

namespace {

std::shared_ptr<PlayerServices>& RegisteredPlayerServices() {
    static std::shared_ptr<PlayerServices> services;
    return services;
}

Runtime::Event<>& EnemyCountChangedEvent() {
    static Runtime::Event<> event;
    return event;
}

// A process reset drops the handlers but not the event object, so references to it stay valid.
RUNTIME_PROCESS_RESET(Game, [] { EnemyCountChangedEvent().Clear(); });

}  // namespace

Runtime::Event<>& PlayerServices::EnemyCountChanged() {
    return EnemyCountChangedEvent();
}

PlayerServices& PlayerServices::Current() {
    static PlayerServices absent;
    const std::shared_ptr<PlayerServices>& services = RegisteredPlayerServices();
    // The reference is good only until the next SetCurrent, which may destroy the object behind
    // it.
    return services != nullptr ? *services : absent;
}

void PlayerServices::RestartLevel(bool raidTransition) {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    if (!manager) {
        return;
    }
    GameSessionParameters parameters;
    parameters.EnemyLevelMode = EnemyLevelMode::Default;
    parameters.TransitionStyle = raidTransition ? SplashViewStyle::Raid : SplashViewStyle::Default;
    parameters.GoToLevelIfNotDownloaded = false;
    manager->RestartLevel(parameters);
}

void PlayerServices::SetCurrent(std::shared_ptr<PlayerServices> services) {
    // Null is allowed and brings the base answers back.
    RegisteredPlayerServices() = std::move(services);
}

}  // namespace Game
