#pragma once

// Equipment in the headless run (--equipment): unlocking the hero's attack drops the settings'
// initial weapon beside the hero, who collects it. The player then dresses the hero on the hero
// screen, as a script plays it (app/testdata/hero_screen.json: the HUD's hero button, the
// weapon's card, the item info's buttons); afterwards the hero breaks a dummy with the weapon it
// wears. The island's backpack stand is played by a script (app/testdata/backpack_stand.json).

namespace Game {

// On the started island "Level", before the script: the drop and its collection. False (logged)
// without a hero, or when a step does not end.
bool PrepareScriptedEquipment();

// After the script: the weapon the save has the hero wear breaks a dummy. False (logged) when
// the hero wears no weapon or does not break the dummy.
bool FinishScriptedEquipment();

}  // namespace Game
