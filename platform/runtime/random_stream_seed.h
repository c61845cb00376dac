#pragma once

// Seeding the named random streams (random_stream.h), for a run that must repeat itself. Apart
// from random_stream.h since only the runner seeds.

#include <cstdint>

namespace Runtime {

// Every named stream starts again from `seed` and its name, those made later too.
void SeedRandomStreams(std::uint64_t seed);

}  // namespace Runtime
