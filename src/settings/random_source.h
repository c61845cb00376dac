#pragma once

// Uniform pseudo-random numbers as the game's weighted draws read them. Callers that need
// repeatable draws (a seeded chest pick, tests) hand their own source to the draw.

namespace Game {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A number in [0, 1).
    virtual double NextDouble() = 0;

    // An integer in [minValue, maxValue); minValue when the range is empty.
    virtual int Next(int minValue, int maxValue) = 0;
};

}  // namespace Game
