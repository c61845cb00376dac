#include "app/runner_seed.h"

#include "platform/engine/random_seed.h"
#include "platform/runtime/guid_seed.h"
#include "platform/runtime/random_stream_seed.h"
#include "settings/shared_random_seed.h"

namespace Game {

void SeedRandomSources(std::uint64_t seed) {
    // Distinct streams from one seed, so that no two sources repeat each other's draws.
    Engine::SeedRandom(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
    Helpers::SeedSharedRandom(seed + 1);
    Runtime::SeedNewGuids(seed + 2);
    Runtime::SeedRandomStreams(seed + 3);
}

}  // namespace Game
