/*
 * Turns a level table into bonus sums and converts between XP and levels. Both XP methods split
 * the levels at FirstRepeatingLevel: below it they walk level by level, and from it on they
 * multiply or divide by the last row's cost, so high levels need no loop. Problem() words the
 * defects that GetLevelForXP warns about.
 */
#include "settings/level_boost_set.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/runtime/console.h"

namespace Game {

namespace {

// The first level whose cost is the last row's: every later level costs the same.
int FirstRepeatingLevel(int rowCount) {
    // Two rows give level 10; a single row would give 0, which is raised to 1 because levels start
    // there.
    return std::max(1, (rowCount - 1) * LevelBoostSet::SubLevelCount);
}

}  // namespace

float LevelBoostSet::Increment(int levelIndex, float (LevelBoost::*value)() const) const {
    const auto count = static_cast<int>(_levelSequence.size());
    const int tier = levelIndex / SubLevelCount;
    // An empty table makes this -1, so the loop is skipped and the final row supplies the whole
    // sum.
    const int last = std::min(tier, count - 1);
    float total = 0;
    for (int row = 0; row <= last; ++row) {
        // Earlier rows count in full and the row of the index only up to it: index 10 takes ten
        // levels of row 0 and one of row 1.
        const int levels = row == tier ? levelIndex % SubLevelCount + 1 : SubLevelCount;
        total +=
            (_levelSequence[static_cast<std::size_t>(row)].*value)() * static_cast<float>(levels);
    }
    // Past the table the final row is added once per level: with two rows, index 21 adds it twice.
    if (levelIndex >= count * SubLevelCount) {
        total += static_cast<float>(levelIndex - count * SubLevelCount + 1)
                 * (_finalLevelSequence.*value)();
    }
    return total;
}

float LevelBoostSet::GetHealthIncrement(int levelIndex) const {
    return Increment(levelIndex, &LevelBoost::HealthBonus);
}

float LevelBoostSet::GetDamageIncrement(int levelIndex) const {
    return Increment(levelIndex, &LevelBoost::DamageBonus);
}

int LevelBoostSet::GetXpForLevel(int playerLevel) const {
    if (playerLevel <= 1 || _levelSequence.empty()) {
        return 0;
    }
    const auto count = static_cast<int>(_levelSequence.size());
    const int repeating = FirstRepeatingLevel(count);
    // Summed in 64 bits so that large tables are clamped to the int range at the end and do not
    // overflow on the way.
    std::int64_t total = 0;
    for (int level = 1; level < std::min(playerLevel, repeating); ++level) {
        total += _levelSequence[static_cast<std::size_t>(level / SubLevelCount)].XP();
    }
    if (playerLevel > repeating) {
        total += static_cast<std::int64_t>(playerLevel - repeating) * _levelSequence.back().XP();
    }
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int LevelBoostSet::GetLevelForXP(int xp, std::string_view tableName) const {
    if (xp < 0) {
        return 0;
    }
    if (_levelSequence.empty()) {
        Runtime::Console::LogWarning(std::string(tableName) + ": " + Problem()
                                     + "; level 1 is used.");
        return 1;
    }
    const auto count = static_cast<int>(_levelSequence.size());
    const int repeating = FirstRepeatingLevel(count);
    std::int64_t left = xp;
    for (int level = 1; level < repeating; ++level) {
        left -= _levelSequence[static_cast<std::size_t>(level / SubLevelCount)].XP();
        // The XP left does not pay for this level, so the hero is still in it.
        if (left < 0) {
            return level;
        }
    }
    const int cost = _levelSequence.back().XP();
    // A cost of 0 would divide by zero below, and a negative one would lower the level as XP
    // grows.
    if (cost <= 0) {
        Runtime::Console::LogWarning(std::string(tableName) + ": " + Problem() + "; level "
                                     + std::to_string(repeating) + " is used.");
        return repeating;
    }
    return static_cast<int>(
        std::min<std::int64_t>(repeating + left / cost, std::numeric_limits<int>::max()));
}

std::string LevelBoostSet::Problem() const {
    if (_levelSequence.empty()) {
        return "the table has no rows";
    }
    if (_levelSequence.back().XP() <= 0) {
        return "the last row's _xp is " + std::to_string(_levelSequence.back().XP())
               + ", not above 0";
    }
    return {};
}

}  // namespace Game
