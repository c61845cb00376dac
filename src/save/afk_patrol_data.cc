/*
 * Turns elapsed time into patrol winnings and rations quick earnings. UpdateAfkPatrolRewards()
 * works out how many steps are due since the start and runs those not yet run; a step adds rates
 * to float accruals, and whole units passed become resources or rolls on reward groups.
 * AfkPatrolResetTime() empties the winnings and restarts the clock but keeps the fractions. Quick
 * earnings have their own counts and cooldown, apart from the patrol's clock.
 */
#include "save/afk_patrol_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "settings/afk_patrol_settings.h"
#include "settings/game_settings.h"
#include "settings/resource_extensions.h"

namespace Game {

namespace {

const GameSettings::AfkPatrolSettings& Settings() {
    return GameSettings::Get().AFKPatrolSettings();
}

Runtime::DateTime UtcNow() {
    return GameSaveServices::Current().UtcNow();
}

// Local times are only recorded in this code; the elapsed-time sums use UtcNow().
Runtime::DateTime LocalNow() {
    return GameSaveServices::Current().DeviceUtcNow().ToLocalTime();
}

// Adds `rate` to the accrual and gives the whole units it passed.
std::int32_t Accrue(float& accrual, float rate) {
    // From 0.75 a rate of 0.5 gives 1.25: the floor goes from 0 to 1, so one unit is won. The next
    // 0.5 gives 1.75 and wins none. The accrual itself keeps growing.
    const float before = accrual;
    accrual = before + rate;
    return static_cast<std::int32_t>(std::floor(accrual) - std::floor(before));
}

}  // namespace

// Takes the stored values alone; `_save` and the listeners of RewardsWasReceived stay this
// object's own.
AfkPatrolData& AfkPatrolData::operator=(AfkPatrolData&& other) noexcept {
    _afkPatrolResourceRewards = std::move(other._afkPatrolResourceRewards);
    _afkPatrolEquipmentRewards = std::move(other._afkPatrolEquipmentRewards);
    _afkPatrolCurrentResourceRates = std::move(other._afkPatrolCurrentResourceRates);
    _afkPatrolGroupRewardRates = std::move(other._afkPatrolGroupRewardRates);
    _startPatrolTime = other._startPatrolTime;
    _startPatrolLocalTime = other._startPatrolLocalTime;
    _patrolLastStepTime = other._patrolLastStepTime;
    _afkPatrolStepsCount = other._afkPatrolStepsCount;
    _isAfkPatrolStarted = other._isAfkPatrolStarted;
    _afkPatrolRaidsCounter = other._afkPatrolRaidsCounter;
    _afkPatrolSkippetsSpentTime = other._afkPatrolSkippetsSpentTime;
    _afkPatrolSkippetsSpentLocalTime = other._afkPatrolSkippetsSpentLocalTime;
    _afkPatrolSkippetsCount = other._afkPatrolSkippetsCount;
    _afkPatrolAdCount = other._afkPatrolAdCount;
    _patrolQuickEarningCounter = other._patrolQuickEarningCounter;
    _isAfkPatrolScreenWasShowed = other._isAfkPatrolScreenWasShowed;
    return *this;
}

AfkPatrolData::ResourceRewards AfkPatrolData::AfkPatrolResourceRewards() const {
    if (Settings().AllowUnkownResources()) {
        return _afkPatrolResourceRewards;
    }
    // Filters a copy: unknown types stay in the stored winnings and appear once the save knows
    // them.
    ResourceRewards known;
    for (const auto& [type, count] : _afkPatrolResourceRewards) {
        if (_save->IsResourceKnown(type)) {
            known.insert_or_assign(type, count);
        }
    }
    return known;
}

bool AfkPatrolData::IsAfkPatrolAvailable() const {
    const auto& settings = Settings();
    // No required mission (the settings' default) is met.
    const std::string& mission = settings.PatrolMissionRequired();
    return (mission.empty() || _save->IsMissionCompleted(mission))
           && settings.PatrolRaiderIsEnabled();
}

void AfkPatrolData::TryStartAfkPatrol() {
    if (IsAfkPatrolAvailable()) {
        UpdateAfkPatrolRewards();
    }
}

void AfkPatrolData::UpdateAfkPatrolRewards() {
    const auto& settings = Settings();
    const Runtime::DateTime now = UtcNow();
    // Must come before the elapsed time is taken, since it sets `_startPatrolTime`.
    if (!_isAfkPatrolStarted) {
        AfkPatrolResetTime(now);
    }
    // With 95 minutes gone, a maximum of 60 and a step length of 10, `minutes` is 60 and `due` is
    // 6. Clamping as a double before the cast avoids an integer overflow, and a clock set back
    // counts as 0.
    const double elapsed = std::floor((now - _startPatrolTime).TotalMinutes());
    const auto minutes = static_cast<std::int32_t>(
        std::clamp(elapsed, 0.0, static_cast<double>(settings.PatrolMaxTimeInMinutes())));
    // A step length of 0 or less gives no steps instead of a division by zero.
    const std::int32_t due = settings.PatrolMinTime() <= 0 ? 0 : minutes / settings.PatrolMinTime();
    // A negative saved count (a hostile save) would run billions of steps.
    _afkPatrolStepsCount = std::max(_afkPatrolStepsCount, 0);
    // Starts at the stored count, so calling again within the same step adds nothing.
    for (std::int32_t step = _afkPatrolStepsCount; step < due; ++step) {
        AddAfkPatrolStep(true);
        _patrolLastStepTime = now;
    }
}

void AfkPatrolData::AfkPatrolResetTime() {
    _isAfkPatrolStarted = false;
    AfkPatrolResetTime(UtcNow());
    // Raised last, so listeners see the new patrol already running; `false` tells this from a
    // quick earning.
    RewardsWasReceived.Raise(false);
}

void AfkPatrolData::AfkPatrolResetTime(Runtime::DateTime start) {
    AfkPatrolResetRewards();
    Runtime::DateTime local = LocalNow();
    // Only the first patrol starts in the past: a head start of 30 makes the next update find 30
    // minutes already gone.
    if (_afkPatrolRaidsCounter == 0) {
        const double headStart = Settings().PatrolFirstRewardTime();
        start = start.AddMinutes(-headStart);
        local = local.AddMinutes(-headStart);
    }
    _startPatrolLocalTime = local;
    _patrolLastStepTime = _startPatrolTime = start;
    _afkPatrolStepsCount = 0;
    _isAfkPatrolStarted = true;
    ++_afkPatrolRaidsCounter;
}

void AfkPatrolData::AfkPatrolResetRewards() {
    const auto& settings = Settings();
    for (const auto& descriptor : settings.PatrolResourceRewardDescriptors()) {
        // A new entry starts at 0. An existing one keeps its fraction, 2.75 becoming 0.75, so
        // progress towards the next unit carries into the next patrol.
        auto [entry, added] = _afkPatrolCurrentResourceRates.try_emplace(descriptor.ResourceType());
        if (!added) {
            entry->second = std::fmod(entry->second, 1.0f);
        }
    }
    for (const auto& group : settings.PatrolRareRewardGroups()) {
        auto [entry, added] = _afkPatrolGroupRewardRates.try_emplace(group.GroupId());
        if (!added) {
            entry->second = std::fmod(entry->second, 1.0f);
        }
    }
    // Nothing is paid out here, so the winnings must be read before a reset.
    _afkPatrolResourceRewards.clear();
    _afkPatrolEquipmentRewards.clear();
}

void AfkPatrolData::AddAfkPatrolStep(bool increaseStepsCount) {
    const auto& settings = Settings();
    // With `false` the step still pays and moves the accruals, but the timed steps owed stay the
    // same.
    if (increaseStepsCount) {
        ++_afkPatrolStepsCount;
    }
    for (const auto& descriptor : settings.PatrolResourceRewardDescriptors()) {
        float& accrual =
            _afkPatrolCurrentResourceRates.try_emplace(descriptor.ResourceType()).first->second;
        const std::int32_t won = Accrue(accrual, descriptor.Progression().PatrolRate());
        if (won > 0) {
            AddResource(descriptor.ResourceType(), won);
        }
    }
    for (const auto& group : settings.PatrolRareRewardGroups()) {
        // From 0, a rate of 2.5 gives two rolls in the first step and three in the second.
        const std::int32_t rolls =
            Accrue(_afkPatrolGroupRewardRates[group.GroupId()], group.Progression().PatrolRate());
        for (std::int32_t roll = 0; roll < rolls; ++roll) {
            auto reward = GameSettings::AfkPatrolSettings::GetRandomReward(group);
            // A roll that wins nothing is still spent.
            if (!reward) {
                continue;
            }
            if (reward->resource != ResourceType::None) {
                AddResource(reward->resource, reward->count);
            }
            // Checked apart from the resource, so one reward can bring both.
            if (reward->item) {
                _afkPatrolEquipmentRewards.push_back(*reward->item);
            }
        }
    }
}

void AfkPatrolData::AddResource(ResourceType type, std::int32_t count) {
    if (type != ResourceType::RuneUnspecified) {
        _afkPatrolResourceRewards.try_emplace(type, 0).first->second += count;
        return;
    }
    // The unspecified rune is never stored under its own type; its count is drawn as concrete
    // runes.
    for (const auto& [rune, runes] : ResourceExtensions::GetRandomRunesSet(count)) {
        if (runes >= 1) {
            _afkPatrolResourceRewards.try_emplace(rune, 0).first->second += runes;
        }
    }
}

void AfkPatrolData::UsePatrolQuickEarning() {
    // A hostile save's count stays at the top instead of wrapping to the designers' first offer.
    if (_patrolQuickEarningCounter < std::numeric_limits<std::int32_t>::max()) {
        ++_patrolQuickEarningCounter;
    }
    RewardsWasReceived.Raise(true);
}

// More than a query: it can refill both counts and restart the cooldown.
bool AfkPatrolData::IsPatrolQuickEarningAvailable() {
    // Until the first quick earning is used, each call refills both counts.
    if (_patrolQuickEarningCounter == 0) {
        ResetAfkPatrolSkippets();
        ResetAfkPatrolAd();
    }
    const double hours = (UtcNow() - _afkPatrolSkippetsSpentTime).TotalHours();
    if (hours > Settings().PatrolInstantRewardCooldownTimeInHrs()) {
        ResetAfkPatrolSkippets();
        ResetAfkPatrolAd();
        // The cooldown runs from this refill, not from the moment a skippet or an ad is spent.
        StartAfkPatrolQuickEarningCooldown();
    }
    return _afkPatrolSkippetsCount >= 1 || _afkPatrolAdCount > 0;
}

void AfkPatrolData::ResetAfkPatrolSkippets() {
    _afkPatrolSkippetsCount = Settings().PatrolSkippetLimit();
}

void AfkPatrolData::ResetAfkPatrolAd() {
    _afkPatrolAdCount = Settings().PatrolAdLimit();
}

void AfkPatrolData::SpendAfkPatrolSkippet() {
    if (_afkPatrolSkippetsCount > 0) {
        --_afkPatrolSkippetsCount;
    }
}

void AfkPatrolData::SpendAfkPatrolAd() {
    if (_afkPatrolAdCount > 0) {
        --_afkPatrolAdCount;
    }
}

void AfkPatrolData::StartAfkPatrolQuickEarningCooldown() {
    _afkPatrolSkippetsSpentTime = UtcNow();
    _afkPatrolSkippetsSpentLocalTime = LocalNow();
}

}  // namespace Game
