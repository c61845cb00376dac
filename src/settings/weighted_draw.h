#pragma once

// The weighted draw of the settings' own walks (fossil drops, patrol rolls): r is drawn uniformly
// from [0, W - 0.00001] with the engine's random generator, W being the sum of the weights, and
// the first candidate at which r is below the running sum wins. A list without candidates or
// whose weights sum to 0 or less draws nothing and gives none, with a warning naming `what`.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/engine/random.h"
#include "platform/runtime/console.h"

namespace Game {

template <class List, class WeightOf>
auto DrawByWeight(const List& candidates, WeightOf weightOf, std::string_view what)
    -> decltype(&*std::begin(candidates)) {
    float total = 0;
    for (const auto& candidate : candidates) {
        total += weightOf(candidate);
    }
    if (total <= 0) {
        Runtime::Console::LogWarning(std::string(what)
                                     + ": nothing to draw (no candidates or no weight).");
        return nullptr;
    }
    const float r = Engine::Random::Range(0.0f, std::max(0.0f, total - 0.00001f));
    float running = 0;
    for (const auto& candidate : candidates) {
        running += weightOf(candidate);
        if (r < running) {
            return &candidate;
        }
    }
    return nullptr;
}

}  // namespace Game
