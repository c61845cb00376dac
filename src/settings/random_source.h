#pragma once

// Uniform pseudo-random numbers as the game's weighted draws read them. Callers that need
// repeatable draws (a seeded chest pick, tests) hand their own source to the draw.

#include <cstdint>
#include <random>

namespace Game {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A number in [0, 1).
    virtual double NextDouble() = 0;

    // An integer in [minValue, maxValue); minValue when the range is empty.
    virtual int Next(int minValue, int maxValue) = 0;
};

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
