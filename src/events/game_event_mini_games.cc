/*
 * Current and SetCurrent share one registered instance, held in a function-local static that is
 * built on first use.
 */
#include "events/game_event_mini_games.h"

#include <utility>

namespace Game {
namespace {

std::shared_ptr<GameEventMiniGames>& RegisteredGameEventMiniGames() {
    static std::shared_ptr<GameEventMiniGames> miniGames;
    return miniGames;
}

}  // namespace

GameEventMiniGames& GameEventMiniGames::Current() {
    // Handed out while null or nothing is registered, so callers need no null check.
    static GameEventMiniGames absent;
    const std::shared_ptr<GameEventMiniGames>& miniGames = RegisteredGameEventMiniGames();
    return miniGames != nullptr ? *miniGames : absent;
}

void GameEventMiniGames::SetCurrent(std::shared_ptr<GameEventMiniGames> miniGames) {
    RegisteredGameEventMiniGames() = std::move(miniGames);
}

}  // namespace Game
