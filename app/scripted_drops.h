#pragma once

// The island's drops in the headless run: the hero digs the island's hole twice (a fresh save's
// first hole gives the first inventory item, a later one a weighted drop) and opens an arena
// chest for a gathered glyph; the runner prints what each gives.

namespace Game {

// On the started island "Level"; false on another level, and (logged) without a save or a hero.
bool PlayScriptedDrops();

}  // namespace Game
