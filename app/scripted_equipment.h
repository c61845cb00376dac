#pragma once

// Equipment in the headless run (--equipment): unlocking the hero's attack drops the settings'
// initial weapon beside the hero, who collects it, wears it through the inventory of its model
// and breaks a dummy with it. The island's backpack stand is played by a script
// (app/testdata/backpack_stand.json).

namespace Game {

// On the started island "Level"; false (logged) without a hero, or when a step does not end.
bool PlayScriptedEquipment();

}  // namespace Game
