#pragma once

// The engine's random generator as a random source, for the weighted draws of gameplay that
// follow the engine's draws (and a test's scripted generator).

#include "platform/engine/random.h"
#include "settings/random_source.h"

namespace Game {

class EngineRandomSource final : public RandomSource {
public:
    double NextDouble() override { return Engine::Random::Value(); }

    int Next(int minValue, int maxValue) override {
        return Engine::Random::Range(minValue, maxValue);
    }
};

}  // namespace Game
