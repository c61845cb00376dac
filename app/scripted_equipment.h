#pragma once

// Equipment in the headless run (--equipment): unlocking the hero's attack drops the settings'
// initial weapon beside the hero, who collects it, wears it through the inventory of its model
// and breaks a dummy with it; then the hero walks onto a backpack stand, whose offer goes through
// the backpack screen, which is not built yet: the hero keeps its backpack and its bag.

namespace Game {

// On the started island "Level"; false (logged) without a hero, or when a step does not end.
bool PlayScriptedEquipment();

}  // namespace Game
