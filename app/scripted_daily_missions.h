#pragma once

// The farm pass's missions in the headless run (--farm-pass): the built-in pass's season starts
// on the game clock (or goes on, on a later run), the pass day's missions are drawn or taken from
// the save, and as the scripted session plays each mission's completion is printed and claimed
// at once when its track may be claimed.

namespace Game {

// Before the session's steps: prints the day's missions. False (logged) without a save or a
// farm pass.
bool StartScriptedDailyMissions();

// After the session's steps: prints each mission's progress and lets go of the missions.
void FinishScriptedDailyMissions();

}  // namespace Game
