#pragma once

// One levelled achievement built from its description: its levels (targets and rewards), its
// progress and reached level, and the rule that turns a reported value into completed levels.
// A leaderboard achievement takes a place instead and rewards the narrowest range holding it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "resources/reward_settings.h"
#include "settings/achievement_settings.h"

namespace Game {

class LotteryAndMedalsArea;

struct GameAchievementLevel {
    std::int32_t TargetValue = 0;
    RewardSettings LevelRewards;
};

class GameAchievement {
public:
    // Raised with the completed level's rewards.
    Runtime::Event<const RewardSettings&> LevelCompleted;

    GameAchievement(AchievementDescription description, std::vector<GameAchievementLevel> levels)
        : _description(std::move(description))
        , _levels(std::move(levels)) {}

    GameAchievement(const GameAchievement&) = delete;
    GameAchievement& operator=(const GameAchievement&) = delete;

    const std::string& AchievementId() const { return _description._id; }

    const AchievementDescription& Description() const { return _description; }

    AchievementType Type() const { return _description._achievementType; }

    std::int32_t TotalProgress() const { return _totalProgress; }

    // The number of completed levels, so the index of the next one.
    std::int32_t CurrentLevel() const { return _currentLevel; }

    const std::vector<GameAchievementLevel>& Levels() const { return _levels; }

    bool IsCompleted() const;

    // Adds `value` (a place for a leaderboard achievement) and completes the levels it reaches,
    // then saves into `save` (when there is one).
    void ProcessProgress(std::int32_t value, LotteryAndMedalsArea* save);

    // A first value for an achievement the save never recorded: every level it reaches is
    // rewarded, the highest first.
    void SetInitialValue(std::int32_t value, LotteryAndMedalsArea* save);

    // The saved state, without events or saving.
    void LoadData(std::int32_t level, std::int32_t totalProgress);

private:
    void Save(LotteryAndMedalsArea* save) const;

    AchievementDescription _description;
    std::vector<GameAchievementLevel> _levels;
    std::int32_t _totalProgress = 0;
    std::int32_t _currentLevel = 0;
};

// The achievement of `description` with `levels`, or null (after the errors of the checks) when
// the levels do not suit its type.
[[nodiscard]] std::shared_ptr<GameAchievement>
CreateGameAchievement(const AchievementDescription& description,
                      const std::vector<AchievementLevelDescription>& levels);

}  // namespace Game
