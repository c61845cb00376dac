#pragma once

// The hero's fight in the headless run (--fight): armed with the settings' initial weapon, the
// hero breaks a training dummy in its reach, then a dummy that throws grenades throws at it every
// 3 s, and before the second blast the hero tries to roll away (a hero that has not yet risen on
// its first arrival does not roll). Swings and the dummy's end are printed;
// the front end shows the damage numbers, critical hits and blasts as the game shows them.

namespace Game {

// On the started island "Level"; false (logged) without a hero or when the fight does not end.
bool PlayScriptedFight();

}  // namespace Game
