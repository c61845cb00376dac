#pragma once

// One seed for every random source of the game: the engine's generator, the settings' shared
// draws and new identifiers. With the runner's fixed start time, two runs given the same seed play
// the same frames and write the same save.

#include <cstdint>

namespace Game {

// Call before the first scene loads, so that no draw precedes it.
void SeedRandomSources(std::uint64_t seed);

}  // namespace Game
