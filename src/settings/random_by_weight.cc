/*
 * Picks an index in proportion to its weight by walking the running sum, and owns the generator
 * shared by draws that bring none.
 */
#include "settings/random_by_weight.h"

#include <random>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "settings/seeded_random.h"
#include "settings/shared_random_seed.h"

namespace Game::Helpers {

namespace {

SeededRandom& Shared() {
    static SeededRandom random(std::random_device{}());
    return random;
}

}  // namespace

RandomSource& SharedRandom() {
    return Shared();
}

void SeedSharedRandom(std::uint64_t seed) {
    // Assigns into the existing object, so references handed out by SharedRandom stay valid and
    // continue with the new sequence.
    Shared() = SeededRandom(seed);
}

int RandomByWeight(RandomSource& random, std::span<const double> weights) {
    double sum = 0;
    for (double weight : weights) {
        sum += weight;
    }
    double r = random.NextDouble() * sum;
    double running = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        running += weights[index];
        // Weights 1, 3, 0, 2 and a draw of 0.7 give r = 4.2; the sums 1, 4, 4, 6 first reach it at
        // index 3.
        if (running >= r) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

void FailEmptyWeightedSequence() {
    Runtime::Console::Log("Here!");
    throw Runtime::InvalidOperationException("Sequence contains no elements");
}

}  // namespace Game::Helpers
