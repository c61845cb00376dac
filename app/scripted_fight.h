#pragma once

// The hero's fight in the headless run (--fight): armed on the hero screen by the script
// (app/testdata/arm_hero.json) with the first weapon, which drops as the equipment run's does, the
// hero breaks a training dummy in its reach, then a dummy that throws grenades throws at it every
// 3 s, and before the second blast the hero tries to roll away (a hero that has not yet risen on
// its first arrival does not roll). Swings and the dummy's end are printed;
// the front end shows the damage numbers, critical hits and blasts as the game shows them.

namespace Game {

// On the started island "Level", after the script; false (logged) without a hero, without a
// worn weapon, or when the fight does not end.
bool PlayScriptedFight();

}  // namespace Game
