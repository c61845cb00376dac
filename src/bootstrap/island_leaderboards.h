#pragma once

// The event leaderboard manager's start and stop in the shipped game: over the game manager's
// live-events controller, the player save, the settings and the registered services client.

namespace Game {

void InitLeaderboardsManager();
void DeinitLeaderboardsManager();

}  // namespace Game
