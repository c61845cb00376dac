#pragma once

// The opening of the level-up screen, for the callers that only open it, without the screen's
// own header (level_up_screen.h), which is heavy.

namespace Game {

// LevelUpScreen::ShowForLevelUp: opens the screen for the player's level, or, while one is open,
// shows again at its close.
void ShowLevelUpScreen();

}  // namespace Game
