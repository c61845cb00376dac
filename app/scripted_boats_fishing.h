#pragma once

// The island's boat landing and fishing place in the headless run, placed from their built-in
// template: the hero walks onto the landing, boards the boat through its boarding button, the
// boat reaches the fishing place, whose school swims up, the hero catches a fish, and the boat
// lands the hero on the beach again. The hero then goes back to where it stood.

namespace Game {

// On the started island "Level": plays the trip and prints each step; false on another level,
// and (logged) without the hero, the boat or the beach, or when a step does not happen.
bool PlayScriptedBoatsFishing();

}  // namespace Game
