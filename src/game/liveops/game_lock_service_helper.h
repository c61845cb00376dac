#pragma once

// The game's configuration of the version lock: on as the game settings say, showing the lock
// screen by itself, the record from the publisher's game configuration ("GameLockData"), the
// game's client unit, errors to the console and to the publisher as "GameLockService". A
// configuration that the publisher sends after the start is a new record: the lock fetches it
// again, so a build it marks as too old locks in the same run.

#include "liveops/game_lock/game_lock_service.h"

namespace Game {

class GameLockServiceHelper {
public:
    GameLockServiceHelper() = delete;

    static void Configure(Loomwork::GameLockServiceConfig& config);
};

}  // namespace Game
