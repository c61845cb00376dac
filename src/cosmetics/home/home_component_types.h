#pragma once

namespace Game {

// The home's components: the purchase button, its factory and its money module; the farm
// house's screen, rows, tabs and zone; the home's doors, its rooms with their set, stairs,
// placeholders and closed doors, the coverings' factories and the set of the home's factories, its
// house on the island with the building part of each home level, and the house as a target for
// characters; the home upgrade screen with its road and stops; the full-screen flash.
void RegisterHomeComponentTypes();

}  // namespace Game
