#pragma once

// The rounds of a benchmark that fixes its own: one when CTest's smoke run asks for it (the
// environment sets GAME_BENCH_SMOKE), which checks that the program still runs, not its timings.

#include <cstdlib>

namespace Bench {

inline int Rounds(int rounds) {
    return std::getenv("GAME_BENCH_SMOKE") != nullptr ? 1 : rounds;
}

}  // namespace Bench
