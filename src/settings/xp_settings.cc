/*
 * Converts XP totals to levels and back, and prices and products to XP. The section's methods hand
 * the right curve, with its data path, to LevelCurve, while the GameSettings methods in the second
 * half mostly forward to the section. GetXPForProduct is the exception: it combines product and
 * mission settings. Lookups answer bad data with a fallback value and a warning, and
 * CollectDataProblems reports such data as text without a lookup. The legacy conversions are
 * static and use fixed tables, so loaded data does not affect them.
 */
#include "settings/xp_settings.h"

#include <cmath>
#include <limits>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/level_curve.h"
#include "settings/mission_settings.h"
#include "settings/products_settings.h"

namespace Game {

namespace {

// Passed along with each curve so that a warning or problem line names the field to correct; the
// tests search messages for this text.
constexpr const char* kIslandCurve = "_xpSettings._levelProgressDescriptor";
constexpr const char* kHomeCurve = "_xpSettings._homeProgressDescriptor";
constexpr const char* kLegacyIslandCurve = "_xpSettings._legacyLevelProgressDescriptor";
constexpr const char* kLegacyPlayerCurve = "_xpSettings._legacyPlayerProgressDescriptor";

// Casting a float outside the int range is undefined behaviour, so such values are pinned to the
// nearest limit first.
int TruncatedToInt(float value) {
    // The bound is 2 to the power 31, which a float holds exactly, unlike the largest int. Writing
    // the test as a negation also catches NaN, for which every comparison is false; NaN then
    // yields the smallest int.
    if (!(std::fabs(value) < 2147483648.0f)) {
        return value > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace

// With steps 0, 10, 20 the level is 2 at 29 XP and 3 at 30; after that each further 20 XP adds a
// level.
int GameSettings::XPSettings::GetIslandLevelForXP(int xp) const {
    return LevelCurve::LevelForXP(_levelProgressDescriptor, xp, kIslandCurve);
}

// Gives the total at which the level ends, not where it starts. With steps 0, 10, 20, level 5
// gives 0 + 10 + 20 + 20 + 20 + 20 = 90, and 90 XP is already level 6.
int GameSettings::XPSettings::GetXPForIslandLevel(int level) const {
    return LevelCurve::XPForLevel(_levelProgressDescriptor, level, kIslandCurve);
}

// Static, so a migration can call it without a populated section, and authored changes to the
// current curve cannot alter old conversions.
int GameSettings::XPSettings::GetIslandLevelForXP_Legacy(int xp) {
    return LevelCurve::LevelForXP(_legacyLevelProgressDescriptor, xp, kLegacyIslandCurve);
}

int GameSettings::XPSettings::GetXPForIslandLevel_Legacy(int level) {
    return LevelCurve::XPForLevel(_legacyLevelProgressDescriptor, level, kLegacyIslandCurve);
}

int GameSettings::XPSettings::GetPlayerLevelForXP_1_0_20(int xp) {
    return LevelCurve::LevelForXP(_legacyPlayerProgressDescriptor, xp, kLegacyPlayerCurve);
}

int GameSettings::XPSettings::GetXPForPlayerLevel_1_0_20(int playerLevel) {
    return LevelCurve::XPForLevel(_legacyPlayerProgressDescriptor, playerLevel, kLegacyPlayerCurve);
}

int GameSettings::XPSettings::GetLevelForHomeXP(int xp) const {
    return LevelCurve::LevelForXP(_homeProgressDescriptor, xp, kHomeCurve);
}

int GameSettings::XPSettings::GetHomeXPForLevel(int level) const {
    return LevelCurve::XPForLevel(_homeProgressDescriptor, level, kHomeCurve);
}

// Uses the level directly as an index from 0, unlike the curves, whose levels count from 1. With
// 3, 6, 9, level 1 gives 6, level -3 gives 3 and level 9 gives 9.
int GameSettings::XPSettings::GetXPForToolLevel(int level) const {
    // This return must come before the clamp: an empty list would make the upper bound -1, below
    // the lower bound 0, which std::clamp does not allow.
    if (_xpForUpgrade.empty()) {
        Runtime::Console::LogWarning("_xpSettings._xpForUpgrade is empty; XP 0 is used.");
        return 0;
    }
    const auto last = static_cast<int>(_xpForUpgrade.size()) - 1;
    return _xpForUpgrade[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

// Searches from the end, so converters must be in ascending price order for the highest matching
// step to win. The comparison is strict: with steps at 0 and 100, a price of 101 takes the second
// step, but exactly 100 still takes the first.
int GameSettings::XPSettings::GetHomeXPValueByPrice(int price) const {
    for (auto converter = _homeXpConverters.rbegin(); converter != _homeXpConverters.rend();
         ++converter) {
        if (converter->Price() < price) {
            return converter->XP();
        }
    }
    const int xp = _homeXpConverters.empty() ? 10 : _homeXpConverters.front().XP();
    // The getter caps the factor at 1, so the division below can raise the XP but not lower it: 5
    // XP with a factor of 0.5 becomes 10.
    float factor = HomeProgressXPFactor();
    if (factor <= 0) {
        Runtime::Console::LogWarning("_xpSettings._homeProgressXPFactor is "
                                     + std::to_string(_homeProgressXPFactor)
                                     + ", not above 0; a factor of 1 is used.");
        factor = 1;
    }
    // A very small positive factor can push the quotient past the int range, hence the guarded
    // conversion.
    return TruncatedToInt(static_cast<float>(xp) / factor);
}

// The first pair that fits wins, so pairs must run from high x to low. With (30, 25) then (20,
// 18), level 35 becomes 25 and 22 becomes 18; in the reverse order 35 would also become 18.
int GameSettings::XPSettings::MigratePlayerLevel_1_0_21(int level) const {
    if (!_levelMigrations) {
        return level;
    }
    for (const Engine::Vector2Int& pair : *_levelMigrations) {
        if (pair.x <= level) {
            return pair.y;
        }
    }
    return level;
}

// Appends to the caller's list without clearing it, so several sections can report into one. The
// legacy curves are compile-time constants and are not checked.
void GameSettings::XPSettings::CollectDataProblems(std::vector<std::string>& problems) const {
    for (auto [name, curve] : {std::pair{kIslandCurve, &_levelProgressDescriptor},
                               std::pair{kHomeCurve, &_homeProgressDescriptor}}) {
        if (std::string problem = LevelCurve::Problem(*curve); !problem.empty()) {
            problems.push_back(std::string(name) + ": " + problem);
        }
    }
    if (_xpForUpgrade.empty()) {
        problems.emplace_back("_xpSettings._xpForUpgrade is empty");
    }
    if (_homeProgressXPFactor <= 0) {
        problems.push_back("_xpSettings._homeProgressXPFactor is "
                           + std::to_string(_homeProgressXPFactor) + ", not above 0");
    }
}

}  // namespace Game

namespace Game {

int GameSettings::GetIslandLevelForXP(int xp) const {
    return XPSettingsInternal().GetIslandLevelForXP(xp);
}

int GameSettings::GetXPForIslandLevel(int level) const {
    return XPSettingsInternal().GetXPForIslandLevel(level);
}

// Calls the static method directly, without fetching the section.
int GameSettings::GetIslandLevelForXP_Legacy(int xp) {
    return XPSettings::GetIslandLevelForXP_Legacy(xp);
}

int GameSettings::GetXPForIslandLevel_Legacy(int level) {
    return XPSettings::GetXPForIslandLevel_Legacy(level);
}

int GameSettings::GetPlayerLevelForXP_1_0_20(int xp) {
    return XPSettings::GetPlayerLevelForXP_1_0_20(xp);
}

int GameSettings::GetXPForPlayerLevel_1_0_20(int playerLevel) {
    return XPSettings::GetXPForPlayerLevel_1_0_20(playerLevel);
}

int GameSettings::GetLevelForHomeXP(int xp) const {
    return XPSettingsInternal().GetLevelForHomeXP(xp);
}

int GameSettings::GetHomeXPForLevel(int level) const {
    return XPSettingsInternal().GetHomeXPForLevel(level);
}

int GameSettings::GetXPForToolLevel(int level) const {
    return XPSettingsInternal().GetXPForToolLevel(level);
}

// The descriptor check comes first, so a product without one earns 0 even when its id names a cell
// and the override is on.
int GameSettings::GetXPForProduct(std::string_view id) const {
    const ProductEconomyDescriptor* descriptor =
        ProductsSettings().GetProductPriceDescriptor(id, true);
    if (descriptor == nullptr) {
        return 0;
    }
    const MissionSettings& missions = MissionSettingsInternal();
    // The match is case-sensitive and accepts "Cell" anywhere in the id, so any product with that
    // text in its id takes the override.
    if (missions.OverrideXpForCellsEnable() && id.find("Cell") != std::string_view::npos) {
        return missions.OverridedXpForCell();
    }
    return descriptor->XP();
}

int GameSettings::GetHomeXPValueByPrice(int price) const {
    return XPSettingsInternal().GetHomeXPValueByPrice(price);
}

float GameSettings::HomeProgressXPFactor() const {
    return XPSettingsInternal().HomeProgressXPFactor();
}

int GameSettings::MigratePlayerLevel_1_0_21(int level) const {
    return XPSettingsInternal().MigratePlayerLevel_1_0_21(level);
}

int GameSettings::SmallCellXP() const {
    return XPSettingsInternal().SmallCellXP();
}

int GameSettings::BigCellXP() const {
    return XPSettingsInternal().BigCellXP();
}

int GameSettings::MonumentXP() const {
    return XPSettingsInternal().MonumentXP();
}

int GameSettings::MissionXP() const {
    return XPSettingsInternal().MissionXP();
}

int GameSettings::HomeProductXP() const {
    return XPSettingsInternal().HomeProductXP();
}

int GameSettings::DungeonXP() const {
    return XPSettingsInternal().DungeonXP();
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::XPSettings)

}  // namespace Game
