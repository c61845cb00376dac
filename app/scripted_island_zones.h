#pragma once

// The island's zones in the headless run: a beach whose shell spawn points the zone cycle fills,
// and a settlement house that employs a worker. The runner has no worker factory, so a stand-in
// gives each worker its id; everything else is the game's own.

namespace Game {

// The zone services of the run (the settlement's worker stand-in); before the first scene loads.
void InstallScriptedIslandZones();

// On the started island "Level": the beach's shells (the hero takes one that lies there), then
// the settlement's house and the worker it employs. False on another level, and (logged) without
// a save.
bool PlayScriptedIslandZones();

}  // namespace Game
