/*
 * Keeps one mine mode for the whole process in a function-local static: Normal at first and after
 * a process reset, otherwise the value set last.
 */
#include "minigames/mine/mine_mini_game_mode.h"

#include "platform/runtime/process_resets.h"

namespace Game {
namespace {

MineMiniGameMode& StoredMineMiniGameMode() {
    static MineMiniGameMode mode = MineMiniGameMode::Normal;
    return mode;
}

}  // namespace

RUNTIME_PROCESS_RESET(Game, [] { StoredMineMiniGameMode() = MineMiniGameMode::Normal; });

MineMiniGameMode MineMiniGameModeState::Current() {
    return StoredMineMiniGameMode();
}

void MineMiniGameModeState::Set(MineMiniGameMode mode) {
    StoredMineMiniGameMode() = mode;
}

}  // namespace Game
