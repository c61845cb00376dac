/*
 * Holds the one registered set of screens; while none is registered, Current answers with a shared
 * base instance that opens nothing, so callers need no null check.
 */
#include "events/game_event_screens.h"

#include <utility>

namespace Game {
namespace {

std::shared_ptr<GameEventScreens>& RegisteredGameEventScreens() {
    static std::shared_ptr<GameEventScreens> screens;
    return screens;
}

}  // namespace

GameEventScreens& GameEventScreens::Current() {
    static GameEventScreens absent;
    const std::shared_ptr<GameEventScreens>& screens = RegisteredGameEventScreens();
    return screens != nullptr ? *screens : absent;
}

void GameEventScreens::SetCurrent(std::shared_ptr<GameEventScreens> screens) {
    RegisteredGameEventScreens() = std::move(screens);
}

}  // namespace Game
