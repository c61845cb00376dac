/*
 * Builds achievements from their descriptions and moves them through their levels as values are
 * reported. The factory rejects level lists that do not suit the type, and the cumulative path
 * relies on the strictly rising targets it enforces, since the level index climbs one step at a
 * time. Reaching a level raises LevelCompleted with its rewards, and the new total and level are
 * then written to the save if one is given. Leaderboard places take their own path, where one
 * matching range completes the achievement.
 */
#include "social/game_achievement.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "save/lottery_and_medals_area.h"

namespace Game {

namespace {

// Adds in 64 bits and clamps, because signed 32-bit overflow is undefined: 2147483647 plus 5 stays
// 2147483647.
std::int32_t AddAchievementProgress(std::int32_t total, std::int32_t value) {
    const std::int64_t sum = std::int64_t{total} + value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Every target at least 1 and each above the one before.
bool AreTargetsProgressive(const std::string& id,
                           const std::vector<AchievementLevelDescription>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]._targetValue < 1) {
            Runtime::Console::LogError(
                fmt::format("Achievement {0} has invalid level target value at index {1}", id, i));
            return false;
        }
    }
    // Starts at 1 because each target is compared with the one before it. Equal neighbours fail
    // too: 5, 10, 10 is rejected at index 2.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (levels[i]._targetValue <= levels[i - 1]._targetValue) {
            Runtime::Console::LogError(
                fmt::format("Achievement {0} has invalid level target values at index {1}. Values "
                            "should be in ascending order.",
                            id, i));
            return false;
        }
    }
    return true;
}

bool AreTargetsOne(const std::string& id, const std::vector<AchievementLevelDescription>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]._targetValue != 1) {
            Runtime::Console::LogError(fmt::format(
                "Achievement {0} has invalid level target value at index {1}. Only 1 is supported.",
                id, i));
            return false;
        }
    }
    return true;
}

}  // namespace

// A leaderboard achievement is done after its first rewarded place, whichever level that was. The
// other types need every level, so one with no levels counts as completed from the start.
bool GameAchievement::IsCompleted() const {
    if (Type() == AchievementType::LeaderboardPlace) {
        return _currentLevel > 0;
    }
    return _currentLevel >= static_cast<std::int32_t>(_levels.size());
}

void GameAchievement::ProcessProgress(std::int32_t value, LotteryAndMedalsArea* save) {
    if (Type() == AchievementType::LeaderboardPlace) {
        if (value < 0 || IsCompleted()) {
            return;
        }
        // Searches from the last level back, so the widest range has to come first and the
        // narrowest last. With targets 100, 10, 1, place 7 fails against 1, matches 10 at index 1
        // and leaves the level at 2.
        for (std::size_t i = _levels.size(); i-- > 0;) {
            if (_levels[i].TargetValue >= value) {
                _totalProgress = value;
                // Set before the event so that listeners read the index of the level being
                // completed, as they do in the loop below, and moved past it afterwards.
                _currentLevel = static_cast<std::int32_t>(i);
                LevelCompleted.Raise(_levels[i].LevelRewards);
                _currentLevel = static_cast<std::int32_t>(i) + 1;
                Save(save);
                return;
            }
        }
        return;
    }
    // A completed achievement still adds to its total and saves, but raises nothing. A negative
    // value lowers the total without taking levels back.
    const bool wasCompleted = IsCompleted();
    _totalProgress = AddAchievementProgress(_totalProgress, value);
    if (value >= 0 && !wasCompleted) {
        // One report can complete several levels: with targets 5, 10, 20 and a total of 3, a value
        // of 8 gives 11, rewards levels 0 and 1 and stops at level 2.
        while (_currentLevel < static_cast<std::int32_t>(_levels.size())
               && _totalProgress >= _levels[static_cast<std::size_t>(_currentLevel)].TargetValue) {
            LevelCompleted.Raise(_levels[static_cast<std::size_t>(_currentLevel)].LevelRewards);
            ++_currentLevel;
        }
    }
    Save(save);
}

void GameAchievement::SetInitialValue(std::int32_t value, LotteryAndMedalsArea* save) {
    _totalProgress = value;
    std::int32_t reached = -1;
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (_levels[i].TargetValue <= value) {
            reached = static_cast<std::int32_t>(i);
        }
    }
    // Set before the events, so listeners here see the final level throughout. For targets 5, 10,
    // 20 and a value of 12, reached is 1, the level becomes 2, and level 1 is rewarded before
    // level 0. If no target is reached, the level is 0 and only the save happens.
    _currentLevel = reached + 1;
    for (std::int32_t i = reached; i >= 0; --i) {
        LevelCompleted.Raise(_levels[static_cast<std::size_t>(i)].LevelRewards);
    }
    Save(save);
}

void GameAchievement::LoadData(std::int32_t level, std::int32_t totalProgress) {
    // A hostile record never makes the level run past the levels or below the first.
    _currentLevel = std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(_levels.size()));
    _totalProgress = totalProgress;
}

void GameAchievement::Save(LotteryAndMedalsArea* save) const {
    if (save != nullptr) {
        save->UpdateAchievement(AchievementId(), _totalProgress, _currentLevel);
    }
}

std::shared_ptr<GameAchievement>
CreateGameAchievement(const AchievementDescription& description,
                      const std::vector<AchievementLevelDescription>& levels) {
    const std::string& id = description._id;
    const AchievementType type = description._achievementType;
    // Leaderboard targets skip this check because their places are matched from the end of the
    // list, not by climbing through rising targets.
    if (type != AchievementType::LeaderboardPlace && !AreTargetsProgressive(id, levels)) {
        return nullptr;
    }
    switch (type) {
    case AchievementType::Mission:
        // An empty list passes both target checks, so the size test is what rejects a mission
        // without levels.
        if (!AreTargetsOne(id, levels) || levels.size() != 1) {
            return nullptr;
        }
        break;
    case AchievementType::MultiStageBuilding:
        if (!AreTargetsOne(id, levels)) {
            return nullptr;
        }
        break;
    case AchievementType::PlayTime:
    case AchievementType::LeaderboardPlace:
    case AchievementType::LevelUp:
    case AchievementType::Statistic:
    case AchievementType::ItemCollected:
    case AchievementType::ResourceExhausted:
        break;
    default:
        Runtime::Console::LogError(
            fmt::format("Achievement type {0} not supported.", static_cast<std::int32_t>(type)));
        return nullptr;
    }
    std::vector<GameAchievementLevel> built;
    built.reserve(levels.size());
    for (const AchievementLevelDescription& level : levels) {
        built.push_back({.TargetValue = level._targetValue, .LevelRewards = level._rewardSettings});
    }
    return std::make_shared<GameAchievement>(description, std::move(built));
}

}  // namespace Game
