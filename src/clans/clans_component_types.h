#pragma once

namespace Game::Clans {

// The clans' scene components (the message dialog and the colour schemes of its buttons).
void RegisterClansComponentTypes();

}  // namespace Game::Clans
