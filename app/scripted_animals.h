#pragma once

// The island's sheep farm in the headless run, placed from its built-in template: the farm
// spawns its bought sheep (the run buys one while the farm has room, which comes grown), the
// hero catches a grown one and carries it into the shearing shed, and the run prints the wool in
// the shed's output and the sheep walking out again.

namespace Game {

// On the started island "Level": plays the farm and prints it; false on another level, and
// (logged) without the farm, a hero, or when the sheep was not caught, sheared or put out again.
bool PlayScriptedAnimals();

}  // namespace Game
