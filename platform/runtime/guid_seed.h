#pragma once

// Seeding new identifiers (guid.h), for a run that must repeat itself (the same save byte for
// byte). Apart from guid.h, which many records include, since only the runner seeds.

#include <cstdint>

namespace Runtime {

// The calling thread's later Guid::NewGuid values follow from `seed`.
void SeedNewGuids(std::uint64_t seed);

}  // namespace Runtime
