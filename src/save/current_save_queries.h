#pragma once

// The questions that lower libraries ask of the player save (the coverage tests of prices, the
// settings lookups that depend on progress), answered from the current save.

namespace Game {

// Registers the answers of the current save with every query interface; reading one before a
// save is loaded fails with an invalid-operation error.
void RegisterCurrentSaveQueries();

}  // namespace Game
