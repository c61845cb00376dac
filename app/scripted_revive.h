#pragma once

// The hero's death, healing and boat trip in the headless run (--revive): the hero walks into a
// poison trap and dies; the island allows no revive, so the level restarts and the new hero
// stands at the spawn point. Hurt, it then stands in the island's healing fountain until the
// charge heals it, walks to the shore, boards the boat, sails out with the stick held and back,
// and lands on the beach when the stick is released. Each step is printed.

namespace Game {

// Before the first scene: the player services of the run, which give the boat's stick a camera
// and print the kill and the restart.
void InstallScriptedRevive();

// On the started island "Level"; false (logged) when a step does not happen in its time.
bool PlayScriptedRevive();

}  // namespace Game
