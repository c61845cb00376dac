#pragma once

// The options of one level load, apart from the session (game/play/game_session.h), so that the
// code that loads and reloads levels names them without the session's header.

#include "hud/splash_view_style.h"
#include "settings/enemy_level_mode.h"

namespace Game {

struct GameSessionParameters {
    Game::EnemyLevelMode EnemyLevelMode = EnemyLevelMode::Default;
    // Whether and how a reload covers the screen; None shows nothing.
    SplashViewStyle TransitionStyle = SplashViewStyle::Default;
    // A level that is not downloaded is replaced by "Level" while it downloads.
    bool GoToLevelIfNotDownloaded = false;
};

}  // namespace Game
