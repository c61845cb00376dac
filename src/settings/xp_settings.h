#pragma once

// The XP section: the island and home level curves, XP per tool level, the XP awards of cells,
// monuments, missions, home products and dungeons, the price-to-XP steps of home decorations,
// and the two fixed legacy curves that only the save's migrations read. The hero's own level
// table is the player-character section's (level_boost_set.h).
//
// Curves follow the rules of level_curve.h: levels count from 1, the last step repeats.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/vector2_int.h"
#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::HomeUpgradeConverter {
public:
    static constexpr const char* TitleProp = "_price";

    int Price() const { return _price; }

    int XP() const { return _xp; }

    template <class Self = HomeUpgradeConverter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_price", &Self::_price, kAuthored),
                          Field("_xp", &Self::_xp, kAuthored)};
    }

private:
    int _price = 0;
    int _xp = 0;
};

class SettingsRecords::XPSettings {
public:
    // The island curve before the current one, and the hero curve of version 1.0.20.
    static constexpr std::array<int, 11> _legacyLevelProgressDescriptor = {
        0, 100, 100, 100, 100, 150, 150, 300, 350, 500, 150};
    static constexpr std::array<int, 11> _legacyPlayerProgressDescriptor = {
        0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

    int GetIslandLevelForXP(int xp) const;
    int GetXPForIslandLevel(int level) const;
    static int GetIslandLevelForXP_Legacy(int xp);
    static int GetXPForIslandLevel_Legacy(int level);
    static int GetPlayerLevelForXP_1_0_20(int xp);
    static int GetXPForPlayerLevel_1_0_20(int playerLevel);
    int GetLevelForHomeXP(int xp) const;
    int GetHomeXPForLevel(int level) const;

    // The XP of the level clamped to the list; 0 with a warning when the list is empty.
    int GetXPForToolLevel(int level) const;

    // The XP of the last converter whose price is below `price`; below every converter, the
    // first converter's XP (10 without converters) divided by HomeProgressXPFactor, truncated.
    // A factor of 0 or less counts as 1, with a warning.
    int GetHomeXPValueByPrice(int price) const;

    float HomeProgressXPFactor() const {
        return _homeProgressXPFactor < 1 ? _homeProgressXPFactor : 1;
    }

    // The y of the first migration pair whose x is at most `level`; the level itself when there
    // are no pairs or none applies.
    int MigratePlayerLevel_1_0_21(int level) const;

    int SmallCellXP() const { return _smallCellXP; }

    int BigCellXP() const { return _bigCellXP; }

    int MonumentXP() const { return _monumentXP; }

    int MissionXP() const { return _missionXP; }

    int HomeProductXP() const { return _homeProductXP; }

    int DungeonXP() const { return _dungeonXP; }

    const std::vector<int>& LevelProgressDescriptor() const { return _levelProgressDescriptor; }

    const std::vector<int>& HomeProgressDescriptor() const { return _homeProgressDescriptor; }

    // What breaks the invariants the lookups rely on, one line per problem.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = XPSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_levelProgressDescriptor", &Self::_levelProgressDescriptor, kAuthored),
            Field("_homeProgressDescriptor", &Self::_homeProgressDescriptor, kAuthored),
            Field("_homeProgressXPFactor", &Self::_homeProgressXPFactor, kAuthored),
            Field("_xpForUpgrade", &Self::_xpForUpgrade, kAuthored),
            Field("_homeXpConverters", &Self::_homeXpConverters, kAuthored),
            Field("_smallCellXP", &Self::_smallCellXP, kAuthored),
            Field("_bigCellXP", &Self::_bigCellXP, kAuthored),
            Field("_monumentXP", &Self::_monumentXP, kAuthored),
            Field("_missionXP", &Self::_missionXP, kAuthored),
            Field("_homeProductXP", &Self::_homeProductXP, kAuthored),
            Field("_dungeonXP", &Self::_dungeonXP, kAuthored),
            Field("_levelMigrations", &Self::_levelMigrations, kAuthored),
        };
    }

private:
    std::vector<int> _levelProgressDescriptor;
    std::vector<int> _homeProgressDescriptor;
    float _homeProgressXPFactor = 1;
    std::vector<int> _xpForUpgrade;
    std::vector<HomeUpgradeConverter> _homeXpConverters;
    int _smallCellXP = 10;
    int _bigCellXP = 20;
    int _monumentXP = 100;
    int _missionXP = 25;
    int _homeProductXP = 10;
    int _dungeonXP = 30;
    std::optional<std::vector<Engine::Vector2Int>> _levelMigrations;
};

// The section's conversions compile once, in xp_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::XPSettings);

}  // namespace Game
