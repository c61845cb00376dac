#pragma once

namespace Game {

// Registers the component types of the missions' templates and scenes (missions, condition
// kinds, island links, the island set, the manager and the hint arrows), so that their data
// files can name them.
void RegisterMissionComponentTypes();

}  // namespace Game
