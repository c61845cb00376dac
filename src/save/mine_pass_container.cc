/*
 * Moves a mine pass through its levels while tracking points and a separate distance. AddPoints
 * fills the current level and leaves any excess in _change, LevelUp raises the level and takes a
 * distance step, and InitPassData then starts the level's points afresh from that excess.
 * InitDistantRewardData draws the reward that the distance works towards. Listeners are called
 * synchronously by the events, after the fields they report have changed.
 */
#include "save/mine_pass_container.h"

#include <algorithm>
#include <limits>

#include "settings/random_by_weight.h"

namespace Game {

void MinePassContainer::InitPassData(std::string id, std::int32_t level, std::int32_t target,
                                     MinePassRewards reward) {
    _minePassId = std::move(id);
    _minePassCurrentReward = std::move(reward);
    _minePassLevel = level;
    _minePassPoints = 0;
    if (level == 1) {
        _currentDistance = 0;
        _distantRewardIndex = 0;
    }
    // The carry is cleared before it is spent, so a target of 0 or less drops it. With 12 carried
    // and a target of 10, the level starts at 10 points and 2 stay carried.
    if (_change != 0) {
        const std::int32_t carried = _change;
        _change = 0;
        if (target > 0) {
            _minePassPoints = std::clamp(carried, 0, target);
            _change = std::max(0, carried - target);
        }
    }
}

std::int32_t MinePassContainer::AddPoints(std::int32_t pointsAmount, std::int32_t target) {
    if (_minePassPoints >= target) {
        return 0;
    }
    // The sum is taken in 64 bits because two large 32-bit values could overflow. From 5 points,
    // adding 7 towards 10 gives 12: 10 are kept and 2 carried.
    const std::int64_t total = static_cast<std::int64_t>(_minePassPoints) + pointsAmount;
    _change = static_cast<std::int32_t>(std::max<std::int64_t>(0, total - target));
    _minePassPoints = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, target));
    return _change;
}

void MinePassContainer::LevelUp() {
    // A hostile saved level stays at the largest one.
    if (_minePassLevel < std::numeric_limits<std::int32_t>::max()) {
        ++_minePassLevel;
    }
    OnLevelChanged.Raise(MinePassLevelChangedArgs(_minePassLevel, _minePassId.value_or("")));
    IncreaseDistance();
}

void MinePassContainer::IncreaseDistance() {
    ++_currentDistance;
    OnDistanceChanged.Raise();
    // Every step at or beyond the target raises this again, until the target moves or the distance
    // restarts.
    if (_currentDistance >= _distanceRewardTarget) {
        OnDistanceLevelChanged.Raise();
    }
}

void MinePassContainer::InitDistantRewardData(const MinePassConfig& config) {
    const auto& rewards = config.DistantRewards();
    if (rewards.empty()) {
        return;
    }
    const MinePassDistantRewards& reward = Helpers::RandomElementByWeight(
        rewards, [](const MinePassDistantRewards& entry) { return entry.Weight(); });
    // The index comes from pointer subtraction, so the draw must return a reference into the
    // rewards vector, not to a copy.
    _distantRewardIndex = static_cast<std::int32_t>(&reward - rewards.data());
    _currentDistance = 0;
    // The target accumulates over draws although the distance restarts: draws of 5 and then 7 give
    // 12.
    _distanceRewardTarget += reward.AdditionalTargetDistance();
    OnDistanceChanged.Raise();
}

bool MinePassContainer::HasAnyPremiumReward() const {
    return std::ranges::any_of(_rewardsHistory, [](const MinePassRewards& entry) {
        return !entry.PremiumRewards().empty();
    });
}

const MinePassRewards* MinePassContainer::GetLastReward() const {
    return _rewardsHistory.empty() ? nullptr : &_rewardsHistory.back();
}

std::vector<RewardSettings> MinePassContainer::GetPremiumRewardsInHistory() const {
    std::vector<RewardSettings> rewards;
    for (const MinePassRewards& entry : _rewardsHistory) {
        rewards.insert(rewards.end(), entry.PremiumRewards().begin(), entry.PremiumRewards().end());
    }
    return rewards;
}

}  // namespace Game
