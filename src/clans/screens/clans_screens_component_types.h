#pragma once

namespace Game::Clans {

// The clan screens' components, for their scenes.
void RegisterClansScreensComponentTypes();

}  // namespace Game::Clans
