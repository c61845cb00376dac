#include "settings/seeded_random.h"

namespace Game {

double SeededRandom::NextDouble() {
    // The top 53 bits as a fraction: exactly uniform over the doubles of [0, 1), never 1.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

int SeededRandom::Next(int minValue, int maxValue) {
    if (maxValue <= minValue) {
        return minValue;
    }
    std::uniform_int_distribution<std::int64_t> range(minValue, std::int64_t{maxValue} - 1);
    return static_cast<int>(range(_engine));
}

}  // namespace Game
