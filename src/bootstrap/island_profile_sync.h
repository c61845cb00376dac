#pragma once

// The public profile's sync in the shipped game: its start and stop by the game manager, over
// the registered services client, the save, the gameplay values, the medal collection, the
// event leaderboard manager and the clans manager.

namespace Game {

void InitUserProfileSync();
void DeinitUserProfileSync();
// A validation of the published profile, when the sync runs.
void ValidateUserProfile();

}  // namespace Game
