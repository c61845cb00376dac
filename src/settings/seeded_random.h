#pragma once

// The seeded random source, in a header of its own so that the callers that only take a
// RandomSource do not read <random>.

#include <cstdint>
#include <random>

#include "settings/random_source.h"

namespace Game {

// A general-purpose generator: equal seeds give equal sequences.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _engine(seed) {}

    double NextDouble() override;

    int Next(int minValue, int maxValue) override;

private:
    std::mt19937_64 _engine;
};

}  // namespace Game
