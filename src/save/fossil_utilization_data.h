#pragma once

// The fossil recycler's progress along the monuments' reward ladder: the fossils ever recycled,
// the next reward's place on the ladder, the progress towards it (with its cached target) and
// when the last reward was reached.

#include <cstdint>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"

namespace Game {

class FossilRecycleReward;

class FossilUtilizationData {
public:
    // (reward distance, target reward distance, distance) after a change, and for each reward
    // reached.
    Runtime::Event<int, int, int> CounterUpdated;
    Runtime::Event<int, int, int> RewardAchieved;

    FossilUtilizationData() = default;
    FossilUtilizationData(const FossilUtilizationData&) = delete;
    FossilUtilizationData& operator=(const FossilUtilizationData&) = delete;
    FossilUtilizationData& operator=(FossilUtilizationData&& other) noexcept;

    std::int32_t Distance() const { return _distance; }

    std::int32_t NextRewardIndex() const { return _nextRewardIndex; }

    std::int32_t RewardDistance() const { return _rewardDistance; }

    // The next reward's count, cached on first use (and after each update).
    std::int32_t TargetRewardDistance();

    std::int32_t RewardDistanceDelta() { return TargetRewardDistance() - _rewardDistance; }

    const FossilRecycleReward* GetNextReward() const;
    // The last reward reached; none (with an error) before the first.
    [[nodiscard]] bool TryGetCurrentReward(const FossilRecycleReward*& reward) const;

    // Recycles `count` fossils and reaches every reward they pay for.
    void Utilize(std::int32_t count);

    // The time since the last reward (game clock).
    Runtime::TimeSpan GetRewardTimeOut() const;

    void ResetRewardTimeOut() { _lastRewardTime = 0; }

    template <class Self = FossilUtilizationData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_distance", &Self::_distance),
            Field("_nextRewardIndex", &Self::_nextRewardIndex),
            Field("_rewardDistance", &Self::_rewardDistance),
            Field("_targetRewardDistance", &Self::_targetRewardDistance),
            Field("_lastRewardTime", &Self::_lastRewardTime),
        };
    }

private:
    // Moves the next reward past ladder entries that cost nothing (each would be reached
    // forever) and returns it; none when the ladder holds no reward that costs something.
    const FossilRecycleReward* SkipFreeRewards();

    std::int32_t _distance = 0;
    std::int32_t _nextRewardIndex = 0;
    std::int32_t _rewardDistance = 0;
    // 0: not cached yet.
    std::int32_t _targetRewardDistance = 0;
    // Unix seconds (UTC).
    std::int32_t _lastRewardTime = 0;
};

}  // namespace Game
