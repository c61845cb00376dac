#pragma once

namespace Game {

// Registers the component types of the missions' templates and scenes (missions, condition
// kinds, island links, the island set and the manager), so that their data files can name them.
void RegisterMissionComponentTypes();

}  // namespace Game
