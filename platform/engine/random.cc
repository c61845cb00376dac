#include "platform/engine/random.h"

#include <cstdint>
#include <random>
#include <utility>

#include "platform/engine/random_seed.h"
#include "platform/engine/random_stream_scope.h"
#include "platform/runtime/random_stream.h"

namespace Engine {

namespace {

// The engine's two kinds of draw over a uniform random bit generator.
template <class Bits>
float FloatDraw(Bits& bits, float minInclusive, float maxInclusive) {
    // 2^24 + 1 equally likely steps from 0 to 1, both ends included; the ends are returned
    // exactly rather than through the rounding of the interpolation.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uint32_t step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(bits);
    if (step == 0) {
        return minInclusive;
    }
    if (step == kSteps) {
        return maxInclusive;
    }
    float unit = static_cast<float>(step) / static_cast<float>(kSteps);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

template <class Bits>
int IntDraw(Bits& bits, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(bits);
}

// A Mersenne Twister seeded from the device once per process.
class EngineGenerator final : public RandomGenerator {
public:
    EngineGenerator() : _engine(std::random_device{}()) {}

    float Range(float minInclusive, float maxInclusive) override {
        return FloatDraw(_engine, minInclusive, maxInclusive);
    }

    int Range(int minInclusive, int maxExclusive) override {
        return IntDraw(_engine, minInclusive, maxExclusive);
    }

    void Seed(std::uint32_t seed) { _engine.seed(seed); }

private:
    std::mt19937 _engine;
};

// The draws of the innermost stream scope, from the named stream looked up at each draw.
class StreamGenerator final : public RandomGenerator {
public:
    float Range(float minInclusive, float maxInclusive) override {
        return FloatDraw(Runtime::NamedRandomStream(*name), minInclusive, maxInclusive);
    }

    int Range(int minInclusive, int maxExclusive) override {
        return IntDraw(Runtime::NamedRandomStream(*name), minInclusive, maxExclusive);
    }

    const std::string* name = nullptr;
};

struct Generators {
    EngineGenerator engine;
    StreamGenerator stream;
    std::shared_ptr<RandomGenerator> installed;
};

Generators& RandomGenerators() {
    static Generators generators;
    return generators;
}

}  // namespace

void Random::SetGenerator(std::shared_ptr<RandomGenerator> generator) {
    RandomGenerators().installed = std::move(generator);
}

void SeedRandom(std::uint32_t seed) {
    RandomGenerators().engine.Seed(seed);
}

RandomGenerator& Random::Generator() {
    Generators& generators = RandomGenerators();
    if (generators.installed != nullptr) {
        return *generators.installed;
    }
    if (generators.stream.name != nullptr) {
        return generators.stream;
    }
    return generators.engine;
}

RandomStreamScope::RandomStreamScope(std::string_view name)
    : _name(name)
    , _previous(RandomGenerators().stream.name) {
    RandomGenerators().stream.name = &_name;
}

RandomStreamScope::~RandomStreamScope() {
    RandomGenerators().stream.name = _previous;
}

}  // namespace Engine
