#pragma once

// Seeding the settings' shared draws (Helpers::SharedRandom in random_by_weight.h), for a run that
// must repeat itself. Apart from random_by_weight.h, which many settings include, since only the
// runner seeds.

#include <cstdint>

namespace Game::Helpers {

// Restarts SharedRandom from `seed`.
void SeedSharedRandom(std::uint64_t seed);

}  // namespace Game::Helpers
