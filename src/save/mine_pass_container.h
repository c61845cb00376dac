#pragma once

// The progress of one mine pass: its level and the points towards the level's target with the
// points carried beyond it, the distance towards the distant reward and the reward chosen for
// it, the current level's rewards and those of the levels completed, and whether the premium
// rewards were granted. The live-events controller creates, initialises and stores it; the
// pass screen drives it and hears its callbacks (which are not saved).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "save/record_event.h"
#include "settings/mine_pass_settings.h"

namespace Game {

// The pass and its new level, told by LevelUp.
struct MinePassLevelChangedArgs {
    MinePassLevelChangedArgs(std::int32_t level, std::string minePassId)
        : MinePassId(std::move(minePassId))
        , Level(level) {}

    const std::string MinePassId;
    const std::int32_t Level;
};

class MinePassContainer {
public:
    // Heard by every subscriber (the event's missions, the leaderboards), not saved: the new
    // level, told by LevelUp.
    RecordEvent<const MinePassLevelChangedArgs&> OnLevelChanged;
    // Heard by every subscriber (the distant reward widget, the event mine), not saved.
    RecordEvent<> OnDistanceChanged;
    RecordEvent<> OnDistanceLevelChanged;

    std::int32_t Change() const { return _change; }

    std::int32_t Level() const { return _minePassLevel; }

    std::int32_t Points() const { return _minePassPoints; }

    std::int32_t CurrentDistance() const { return _currentDistance; }

    std::int32_t DistanceRewardTarget() const { return _distanceRewardTarget; }

    // The current level's rewards; none before the first InitPassData.
    const std::optional<MinePassRewards>& Rewards() const { return _minePassCurrentReward; }

    const std::optional<std::string>& Id() const { return _minePassId; }

    std::int32_t DistantRewardIndex() const { return _distantRewardIndex; }

    bool IsPremiumRewardsReceived() const { return _isPremiumRewardsReceived; }

    // Starts `level` with no points (level 1 also restarts the distance and the distant reward),
    // then takes the carried points, up to `target`, keeping the excess carried.
    void InitPassData(std::string id, std::int32_t level, std::int32_t target,
                      MinePassRewards reward);

    // Adds points up to `target`; returns (and carries) the excess. Nothing once the target is
    // reached.
    std::int32_t AddPoints(std::int32_t pointsAmount, std::int32_t target);

    // The next level, told through OnLevelChanged, then one step of distance.
    void LevelUp();

    // One step of distance, told through OnDistanceChanged, and OnDistanceLevelChanged once the
    // distant reward's target is reached.
    void IncreaseDistance();

    // With distant rewards in `config`: draws one by weight, restarts the distance and moves its
    // target on by the reward's additional distance.
    void InitDistantRewardData(const MinePassConfig& config);

    void UpdateDistantRewardIndex(std::int32_t newRewardIndex) {
        _distantRewardIndex = newRewardIndex;
    }

    void SetPremiumReceived() { _isPremiumRewardsReceived = true; }

    void AddRewardsToHistory(MinePassRewards reward) {
        _rewardsHistory.push_back(std::move(reward));
    }

    const std::vector<MinePassRewards>& GetRewardsHistory() const { return _rewardsHistory; }

    bool HasAnyPremiumReward() const;

    // The last completed level's rewards, or null.
    const MinePassRewards* GetLastReward() const;

    // Every premium reward of the history, in order.
    std::vector<RewardSettings> GetPremiumRewardsInHistory() const;

    template <class Self = MinePassContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_isPremiumRewardsReceived", &Self::_isPremiumRewardsReceived),
            Field("_minePassId", &Self::_minePassId),
            Field("_minePassLevel", &Self::_minePassLevel),
            Field("_minePassPoints", &Self::_minePassPoints),
            Field("_distanceRewardTarget", &Self::_distanceRewardTarget),
            Field("_currentDistance", &Self::_currentDistance),
            Field("_distantRewardIndex", &Self::_distantRewardIndex),
            Field("_change", &Self::_change),
            Field("_minePassCurrentReward", &Self::_minePassCurrentReward),
            Field("_rewardsHistory", &Self::_rewardsHistory),
        };
    }

private:
    bool _isPremiumRewardsReceived = false;
    std::optional<std::string> _minePassId;
    std::int32_t _minePassLevel = 0;
    std::int32_t _minePassPoints = 0;
    std::int32_t _distanceRewardTarget = 0;
    std::int32_t _currentDistance = 0;
    std::int32_t _distantRewardIndex = 0;
    std::int32_t _change = 0;
    std::optional<MinePassRewards> _minePassCurrentReward;
    std::vector<MinePassRewards> _rewardsHistory;
};

}  // namespace Game
