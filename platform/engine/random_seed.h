#pragma once

// Seeding the engine's own random generator (random.h), for a run that must repeat itself. Apart
// from random.h, which much of the game includes, since only the runner seeds.

#include <cstdint>

namespace Engine {

// Restarts the engine's own generator from `seed`: equal seeds give equal draws.
void SeedRandom(std::uint32_t seed);

}  // namespace Engine
