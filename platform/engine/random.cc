#include "platform/engine/random.h"

#include <cstdint>
#include <random>
#include <utility>

#include "platform/engine/random_seed.h"

namespace Engine {

namespace {

// A Mersenne Twister seeded from the device once per process.
class EngineGenerator final : public RandomGenerator {
public:
    EngineGenerator() : _engine(std::random_device{}()) {}

    float Range(float minInclusive, float maxInclusive) override {
        // 2^24 + 1 equally likely steps from 0 to 1, both ends included; the ends are returned
        // exactly rather than through the rounding of the interpolation.
        constexpr std::uint32_t kSteps = 1u << 24;
        std::uint32_t step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(_engine);
        if (step == 0) {
            return minInclusive;
        }
        if (step == kSteps) {
            return maxInclusive;
        }
        float unit = static_cast<float>(step) / static_cast<float>(kSteps);
        return minInclusive + (maxInclusive - minInclusive) * unit;
    }

    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
    }

    void Seed(std::uint32_t seed) { _engine.seed(seed); }

private:
    std::mt19937 _engine;
};

struct Generators {
    EngineGenerator engine;
    std::shared_ptr<RandomGenerator> installed;
};

Generators& State() {
    static Generators generators;
    return generators;
}

}  // namespace

void Random::SetGenerator(std::shared_ptr<RandomGenerator> generator) {
    State().installed = std::move(generator);
}

void SeedRandom(std::uint32_t seed) {
    State().engine.Seed(seed);
}

RandomGenerator& Random::Generator() {
    Generators& generators = State();
    if (generators.installed != nullptr) {
        return *generators.installed;
    }
    return generators.engine;
}

}  // namespace Engine
