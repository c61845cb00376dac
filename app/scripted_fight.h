#pragma once

// The hero's fight in the headless run (--fight): armed with the settings' initial weapon, the
// hero breaks a training dummy in its reach, then a dummy that throws grenades throws at it every
// 3 s, and before the second blast the hero tries to roll away (a hero that has not yet risen on
// its first arrival does not roll). Swings, damage numbers, critical hits, the dummy's end and
// the blasts are printed.

namespace Game {

// Before the first scene: the player services of the run, which print the damage numbers and
// blasts and give the hero a camera to roll by.
void InstallScriptedFight();

// On the started island "Level"; false (logged) without a hero or when the fight does not end.
bool PlayScriptedFight();

}  // namespace Game
