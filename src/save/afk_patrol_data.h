#pragma once

// The running AFK patrol: when it started (by the game clock and by the device clock), how many
// steps it has accrued, the resources, rare rewards and equipment accrued so far with the
// fractions carried between steps and between patrols, and the quick earnings' allowances and
// cooldown. The step length, limits and reward tables are the AFK patrol settings.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "resources/equipment_item.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"

namespace Game {

class GameSaveData;

class AfkPatrolData {
public:
    using ResourceRewards = TolerantEnumMap<ResourceType, std::int32_t>;

    // True when a quick earning is taken, false when the patrol's rewards are claimed.
    Runtime::Event<bool> RewardsWasReceived;

    AfkPatrolData() = default;
    AfkPatrolData(const AfkPatrolData&) = delete;
    AfkPatrolData& operator=(const AfkPatrolData&) = delete;
    // Takes the other's stored values; the save link and the listeners stay.
    AfkPatrolData& operator=(AfkPatrolData&& other) noexcept;

    // The save whose missions and known resources the patrol reads.
    void AttachTo(GameSaveData& save) { _save = &save; }

    // The accrued resources; without unknown resources allowed, only those the player knows.
    ResourceRewards AfkPatrolResourceRewards() const;

    const std::vector<EquipmentItem>& AfkPatrolEquipmentRewards() const {
        return _afkPatrolEquipmentRewards;
    }

    Runtime::DateTime StartPatrolTime() const { return _startPatrolTime; }

    Runtime::DateTime StartPatrolLocalTime() const { return _startPatrolLocalTime; }

    Runtime::DateTime PatrolLastStepTime() const { return _patrolLastStepTime; }

    std::int32_t AfkPatrolStepsCount() const { return _afkPatrolStepsCount; }

    bool IsAfkPatrolStarted() const { return _isAfkPatrolStarted; }

    std::int32_t AfkPatrolRaidsCounter() const { return _afkPatrolRaidsCounter; }

    Runtime::DateTime AfkPatrolSkippetsSpentTime() const { return _afkPatrolSkippetsSpentTime; }

    Runtime::DateTime AfkPatrolSkippetsSpentLocalTime() const {
        return _afkPatrolSkippetsSpentLocalTime;
    }

    std::int32_t AfkPatrolSkippetsCount() const { return _afkPatrolSkippetsCount; }

    std::int32_t AfkPatrolAdCount() const { return _afkPatrolAdCount; }

    std::int32_t PatrolQuickEarningCounter() const { return _patrolQuickEarningCounter; }

    bool IsAfkPatrolScreenWasShowed() const { return _isAfkPatrolScreenWasShowed; }

    // The required story mission, when there is one, is completed and the patrol is switched on.
    bool IsAfkPatrolAvailable() const;

    // When available, UpdateAfkPatrolRewards.
    void TryStartAfkPatrol();

    // Starts a patrol when none runs, then accrues every step due by the game clock.
    void UpdateAfkPatrolRewards();

    // Claims: restarts the patrol now (the rewards reset), then RewardsWasReceived(false).
    void AfkPatrolResetTime();

    // Restarts the patrol at `start`; the very first patrol starts the first reward time earlier.
    void AfkPatrolResetTime(Runtime::DateTime start);

    // Empties the accrued rewards, keeping the fractions of every running accrual.
    void AfkPatrolResetRewards();

    // Adds each resource's and each rare group's rate to its accrual and wins the whole units
    // (or rolls) it passes.
    void AddAfkPatrolStep(bool increaseStepsCount);

    void UsePatrolQuickEarning();

    // Refills the allowances when due (first ever, or once the cooldown lapsed) and tells
    // whether a quick earning may be taken.
    bool IsPatrolQuickEarningAvailable();

    void ResetAfkPatrolSkippets();
    void ResetAfkPatrolAd();

    // Take one from the ticket or ad allowance when it is above 0.
    void SpendAfkPatrolSkippet();
    void SpendAfkPatrolAd();

    void StartAfkPatrolQuickEarningCooldown();

    void AfkPatrolScreenWasShowed() { _isAfkPatrolScreenWasShowed = true; }

    template <class Self = AfkPatrolData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_afkPatrolResourceRewards", &Self::_afkPatrolResourceRewards),
            Field("_afkPatrolEquipmentRewards", &Self::_afkPatrolEquipmentRewards),
            Field("_afkPatrolCurrentResourceRates", &Self::_afkPatrolCurrentResourceRates),
            Field("_afkPatrolGroupRewardRates", &Self::_afkPatrolGroupRewardRates),
            Field("_startPatrolTime", &Self::_startPatrolTime),
            Field("_startPatrolLocalTime", &Self::_startPatrolLocalTime),
            Field("_patrolLastStepTime", &Self::_patrolLastStepTime),
            Field("_afkPatrolStepsCount", &Self::_afkPatrolStepsCount),
            Field("_isAfkPatrolStarted", &Self::_isAfkPatrolStarted),
            Field("_afkPatrolRaidsCounter", &Self::_afkPatrolRaidsCounter),
            Field("_afkPatrolSkippetsSpentTime", &Self::_afkPatrolSkippetsSpentTime),
            Field("_afkPatrolSkippetsSpentLocalTime", &Self::_afkPatrolSkippetsSpentLocalTime),
            Field("_afkPatrolSkippetsCount", &Self::_afkPatrolSkippetsCount),
            Field("_afkPatrolAdCount", &Self::_afkPatrolAdCount),
            Field("_patrolQuickEarningCounter", &Self::_patrolQuickEarningCounter),
            Field("_isAfkPatrolScreenWasShowed", &Self::_isAfkPatrolScreenWasShowed),
        };
    }

private:
    // Adds `count` units of `type`; unspecified runes arrive as a random set of rune types.
    void AddResource(ResourceType type, std::int32_t count);

    GameSaveData* _save = nullptr;
    ResourceRewards _afkPatrolResourceRewards;
    std::vector<EquipmentItem> _afkPatrolEquipmentRewards;
    TolerantEnumMap<ResourceType, float> _afkPatrolCurrentResourceRates;
    Runtime::OrderedMap<std::string, float> _afkPatrolGroupRewardRates;
    Runtime::DateTime _startPatrolTime = Runtime::DateTime::MinValue().ToUniversalTime();
    Runtime::DateTime _startPatrolLocalTime = Runtime::DateTime::MinValue().ToLocalTime();
    Runtime::DateTime _patrolLastStepTime = Runtime::DateTime::MinValue().ToUniversalTime();
    std::int32_t _afkPatrolStepsCount = 0;
    bool _isAfkPatrolStarted = false;
    std::int32_t _afkPatrolRaidsCounter = 0;
    Runtime::DateTime _afkPatrolSkippetsSpentTime = Runtime::DateTime::MinValue().ToUniversalTime();
    Runtime::DateTime _afkPatrolSkippetsSpentLocalTime =
        Runtime::DateTime::MinValue().ToLocalTime();
    std::int32_t _afkPatrolSkippetsCount = 0;
    std::int32_t _afkPatrolAdCount = 0;
    std::int32_t _patrolQuickEarningCounter = 0;
    bool _isAfkPatrolScreenWasShowed = false;
};

}  // namespace Game
