#pragma once

// Equipment in the headless run (--equipment): unlocking the hero's attack drops the settings'
// initial weapon beside the hero, who collects it, wears it through the inventory of its model
// and breaks a dummy with it; then the hero walks onto a backpack stand, takes the backpack it
// offers, and the run prints the bag's places before and after.

namespace Game {

// Before the first scene: the equipment services of the run, whose backpack screen takes the
// offer at once and which print what the equipment reports.
void InstallScriptedEquipment();

// On the started island "Level"; false (logged) without a hero, or when a step does not end.
bool PlayScriptedEquipment();

}  // namespace Game
