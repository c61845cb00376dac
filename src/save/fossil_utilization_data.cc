/*
 * Adds recycled fossils to two counters, the lifetime total and the progress towards the next
 * reward, and pays out ladder entries as the progress covers them. Utilize drives this: it skips
 * free entries, announces the new counts, then takes off each reached reward's count and announces
 * it. The ladder comes from the game settings; only the position and counters are held here.
 */
#include "save/fossil_utilization_data.h"

#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/saturating_math.h"
#include "save/game_save_services.h"
#include "settings/game_settings.h"
#include "settings/monument_settings.h"

namespace Game {

// The events are left out, so this object's subscribers stay attached and those of the other
// object are not taken over.
FossilUtilizationData& FossilUtilizationData::operator=(FossilUtilizationData&& other) noexcept {
    _distance = other._distance;
    _nextRewardIndex = other._nextRewardIndex;
    _rewardDistance = other._rewardDistance;
    _targetRewardDistance = other._targetRewardDistance;
    _lastRewardTime = other._lastRewardTime;
    return *this;
}

std::int32_t FossilUtilizationData::TargetRewardDistance() {
    // With no next reward, or a free one, the cache stays 0 and the lookup is repeated on the next
    // call.
    if (_targetRewardDistance == 0) {
        if (const FossilRecycleReward* reward = GetNextReward()) {
            _targetRewardDistance = reward->Count();
        }
    }
    return _targetRewardDistance;
}

const FossilRecycleReward* FossilUtilizationData::GetNextReward() const {
    return GameSettings::Get().GetFossilRecycleReward(_nextRewardIndex);
}

bool FossilUtilizationData::TryGetCurrentReward(const FossilRecycleReward*& reward) const {
    reward = nullptr;
    if (_nextRewardIndex < 1) {
        Runtime::Console::LogError("Has no reward in fossil utilization.");
        return false;
    }
    // The index points at the next reward, so index 1 means entry 0 was reached last.
    reward = GameSettings::Get().GetFossilRecycleReward(_nextRewardIndex - 1);
    return reward != nullptr;
}

void FossilUtilizationData::Utilize(std::int32_t count) {
    _distance = Runtime::SafePlus(_distance, count);
    _rewardDistance = Runtime::SafePlus(_rewardDistance, count);
    const FossilRecycleReward* reward = SkipFreeRewards();
    _targetRewardDistance = reward != nullptr ? reward->Count() : 0;
    CounterUpdated.Raise(_rewardDistance, _targetRewardDistance, _distance);
    // SkipFreeRewards returns only counts above 0, so the progress shrinks on each pass and the
    // loop ends. Progress 7 against a count of 5 leaves 2.
    while (reward != nullptr && _rewardDistance >= reward->Count()) {
        ++_nextRewardIndex;
        _rewardDistance -= reward->Count();
        // Raised after the index moves but before free entries are skipped, so a handler calling
        // TryGetCurrentReward gets the reward just reached.
        RewardAchieved.Raise(_rewardDistance, _targetRewardDistance, _distance);
        reward = SkipFreeRewards();
        _lastRewardTime = static_cast<std::int32_t>(
            Runtime::ToUnixTimeSeconds(GameSaveServices::Current().UtcNow()));
    }
}

const FossilRecycleReward* FossilUtilizationData::SkipFreeRewards() {
    // Past the ladder's length every entry has been seen once: only free entries are left.
    const auto entries = GameSettings::Get().GetMonumentSettings().FossilRecycleRewards().size();
    const std::int32_t start = _nextRewardIndex;
    for (std::size_t skipped = 0; skipped <= entries; ++skipped) {
        const FossilRecycleReward* reward = GetNextReward();
        if (reward == nullptr || reward->Count() > 0) {
            return reward;
        }
        ++_nextRewardIndex;
    }
    // Undoes the skipping when no entry costs anything, so repeated calls don't push the index
    // ever higher.
    _nextRewardIndex = start;
    return nullptr;
}

Runtime::TimeSpan FossilUtilizationData::GetRewardTimeOut() const {
    // After a reset, or before the first reward, the stored time is 0 and the span runs from 1970.
    return GameSaveServices::Current().UtcNow() - Runtime::FromUnixTimeSeconds(_lastRewardTime);
}

}  // namespace Game
