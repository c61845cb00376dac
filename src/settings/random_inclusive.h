#pragma once

// A uniform whole number from `min` to `max`, both included, by the engine's random generator
// (whose integer range excludes its upper end); a maximum of the largest int does not overflow
// (that end is then excluded).

#include <limits>

#include "platform/engine/random.h"

namespace Game {

inline int RandomInclusive(int min, int max) {
    return Engine::Random::Range(min, max < std::numeric_limits<int>::max() ? max + 1 : max);
}

}  // namespace Game
