/*
 * Converts between XP and levels by walking the steps once, then handling the repeated last step
 * with one division or multiplication. Sums are kept in 64 bits and narrowed only by Saturated,
 * and the warnings take their reason from Problem.
 */
#include "settings/level_curve.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/runtime/console.h"

namespace Game::LevelCurve {

namespace {

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void Warn(std::string_view curveName, std::string_view problem, std::string_view answer) {
    Runtime::Console::LogWarning(std::string(curveName) + ": " + std::string(problem) + "; "
                                 + std::string(answer) + ".");
}

}  // namespace

std::string Problem(std::span<const int> steps) {
    if (steps.empty()) {
        return "the curve has no steps";
    }
    // Only the last step is checked, because it is the one LevelForXP divides by.
    if (steps.back() <= 0) {
        return "the last step of the curve is " + std::to_string(steps.back()) + ", not above 0";
    }
    return {};
}

int LevelForXP(std::span<const int> steps, int xp, std::string_view curveName) {
    if (xp < 0) {
        return 0;
    }
    if (steps.empty()) {
        Warn(curveName, Problem(steps), "level 1 is used");
        return 1;
    }
    std::int64_t left = xp;
    const auto count = static_cast<int>(steps.size());
    // With steps 5, 10, 20, XP 9 gives 9 - 10 = -1 and level 1; XP 10 leaves exactly 0 and goes on
    // to level 2.
    for (int level = 1; level < count; ++level) {
        left -= steps[level];
        if (left < 0) {
            return level;
        }
    }
    // Past the curve every level costs the last step.
    const int step = steps.back();
    if (step <= 0) {
        Warn(curveName, Problem(steps), "level " + std::to_string(count) + " is used");
        return count;
    }
    // With steps 5, 10, 20 and XP 50, 20 is left here, so the level is 2 + 20 / 20 + 1 = 4.
    return Saturated(count - 1 + left / step + 1);
}

int XPForLevel(std::span<const int> steps, int level, std::string_view curveName) {
    if (level < 0) {
        return 0;
    }
    if (steps.empty()) {
        Warn(curveName, Problem(steps), "XP 0 is used");
        return 0;
    }
    const auto count = static_cast<int>(steps.size());
    std::int64_t total = 0;
    for (int k = 0; k <= std::min(level, count - 1); ++k) {
        total += steps[k];
    }
    if (level >= count) {
        // Level 4 over steps 5, 10, 20 is 35 + 2 * 20 = 75. The cast comes before the
        // multiplication, which could overflow an int.
        total += static_cast<std::int64_t>(level - (count - 1)) * steps.back();
    }
    return Saturated(total);
}

}  // namespace Game::LevelCurve
