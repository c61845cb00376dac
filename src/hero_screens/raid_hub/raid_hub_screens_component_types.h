#pragma once

namespace Game {

// Registers the component types of the raid hub's screens, so that scene files can name them.
void RegisterRaidHubScreensComponentTypes();

}  // namespace Game
