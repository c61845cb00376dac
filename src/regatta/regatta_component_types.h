#pragma once

// Registers the race's scene components: the manager, the HUD's race button and mission card
// handler, and the race's screens.

namespace Game::Regatta {

void RegisterRegattaComponentTypes();

}  // namespace Game::Regatta
