#pragma once

// A level table in rows of ten levels, with a final row whose values repeat for every level past
// the table: the hero's (player-character section) and the enemies' level scaling.
//
// Row r covers level indices 10r to 10r + 9. A level index's bonus increment is the sum of the
// per-level values of indices 0 to it; the XP to go from level L to L + 1 (L >= 1) is the _xp of
// row min(L / 10, last row).

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "resources/authored_field_flags.h"

namespace Game {

class LevelBoost {
public:
    LevelBoost() = default;

    LevelBoost(float damageBonus, float healthBonus, int xp)
        : _damageBonus(damageBonus)
        , _healthBonus(healthBonus)
        , _xp(xp) {}

    float DamageBonus() const { return _damageBonus; }

    float HealthBonus() const { return _healthBonus; }

    int XP() const { return _xp; }

    template <class Self = LevelBoost>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_damageBonus", &Self::_damageBonus, kAuthored),
                          Field("_healthBonus", &Self::_healthBonus, kAuthored),
                          Field("_xp", &Self::_xp, kAuthored)};
    }

private:
    float _damageBonus = 0;
    float _healthBonus = 0;
    int _xp = 0;
};

class LevelBoostSet {
public:
    static constexpr int SubLevelCount = 10;

    LevelBoostSet() = default;

    LevelBoostSet(std::vector<LevelBoost> levelSequence, LevelBoost finalLevelSequence)
        : _levelSequence(std::move(levelSequence))
        , _finalLevelSequence(finalLevelSequence) {}

    const std::vector<LevelBoost>& LevelSequence() const { return _levelSequence; }

    const LevelBoost& FinalLevelSequence() const { return _finalLevelSequence; }

    float GetHealthIncrement(int levelIndex) const;

    float GetDamageIncrement(int levelIndex) const;

    // The sum of the level costs of levels 1 to playerLevel - 1; 0 for a level of 1 or less.
    int GetXpForLevel(int playerLevel) const;

    // 0 for a negative XP; otherwise the level at which the running XP, less each level's cost,
    // drops below 0 (0 XP is level 1, GetXpForLevel(P) XP is level P).
    //
    // A table without rows counts as level 1, and one whose last row costs 0 or less stops at
    // the first level of that row, each with a warning naming `tableName`.
    int GetLevelForXP(int xp, std::string_view tableName = "level table") const;

    // The reason the table breaks what GetLevelForXP needs, or empty when it holds.
    std::string Problem() const;

    template <class Self = LevelBoostSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_levelSequence", &Self::_levelSequence, kAuthored),
                          Field("_finalLevelSequence", &Self::_finalLevelSequence, kAuthored)};
    }

private:
    float Increment(int levelIndex, float (LevelBoost::*value)() const) const;

    std::vector<LevelBoost> _levelSequence;
    LevelBoost _finalLevelSequence;
};

}  // namespace Game
