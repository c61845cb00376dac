#pragma once

// One season of a battle pass or a farm pass: when it started (the largest date-time while it
// has not), when it was last brought up to date, the rewards taken per day or stage, what was
// bought and, for the farm pass, its points and the bookkeeping of its missions.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "settings/pass_settings.h"

namespace Game {

// What both kinds of season share: the start, the last update and the rewards taken by index.
class PassSeason {
public:
    Runtime::DateTime StartTime() const { return _startTime; }

    Runtime::DateTime LastUpdateTime() const { return _lastUpdateTime; }

    bool HasStarted() const { return _startTime != Runtime::DateTime::MaxValue(); }

    // `today` is before the start.
    bool NotStarted(Runtime::DateTime today) const { return today < _startTime; }

    // Starts the season at `startTime` unless it has started by then.
    void Start(Runtime::DateTime startTime);

    void Update(Runtime::DateTime current) { _lastUpdateTime = current.ToUniversalTime(); }

    // 0 free, 1 premium, 2 super premium.
    void TakeReward(int dayIndex, int rewardIndex) { _takenAwards[dayIndex].insert(rewardIndex); }

    bool IsRewardTaken(int dayIndex, int rewardIndex) const;

    template <class Self = PassSeason>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Property;
        return std::tuple{Property("_startTime", &Self::StartTime, &Self::SetStoredStartTime),
                          Field("_lastUpdateTime", &Self::_lastUpdateTime),
                          Field("_takenAwards", &Self::_takenAwards)};
    }

protected:
    // The whole days from the start to the last update, truncated toward zero, plus 1: day 1 is
    // the start day. Negative for a season that has not started.
    int DayNumber() const;

    // Moves a started season's start by `days` days, kept within the date-time range.
    void MoveStart(int days);

private:
    // A stored start keeps only whole milliseconds, and older builds wrote the never-started
    // value shifted by their time zone: a start within a day of the largest date-time is read as
    // not started.
    void SetStoredStartTime(Runtime::DateTime value);

    Runtime::DateTime _startTime = Runtime::DateTime::MaxValue();
    Runtime::DateTime _lastUpdateTime = Runtime::DateTime::MinValue();
    Runtime::OrderedMap<int, Runtime::OrderedSet<int>> _takenAwards;
};

class BattlePassSeason : public PassSeason {
public:
    int RealDaysUnlocked() const { return DayNumber(); }

    int DaysUnlocked() const { return RealDaysUnlocked() + _additionalDaysUnlocked; }

    int AdditionalDaysUnlocked() const { return _additionalDaysUnlocked; }

    void SetAdditionalDaysUnlocked(int value) { _additionalDaysUnlocked = value; }

    bool IsPremiumPurchased() const { return isPremiumPurchased; }

    void SetIsPremiumPurchased(bool value) { isPremiumPurchased = value; }

    bool IsSuperPremiumPurchased() const { return isSuperPremiumPurchased; }

    void SetIsSuperPremiumPurchased(bool value) { isSuperPremiumPurchased = value; }

    // The season runs (day 1 up to the pass's `days`).
    bool IsActive(int days) const { return RealDaysUnlocked() > 0 && days >= RealDaysUnlocked(); }

    // A reward of an unlocked day is left: the free one, or one bought.
    bool HasNonTakenRewards() const;

    // Buys the pass (once): analytics, and the session's season-pass button.
    void PremiumPurchased(const std::string& seasonID, const std::string& productId);
    void SuperPremiumPurchased(const std::string& seasonID, const std::string& productId);

    template <class Self = BattlePassSeason>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<PassSeason, Self>(),
            std::tuple{Field("_additionalDaysUnlocked", &Self::_additionalDaysUnlocked),
                       Field("isPremiumPurchased", &Self::isPremiumPurchased),
                       Field("isSuperPremiumPurchased", &Self::isSuperPremiumPurchased)});
    }

private:
    int _additionalDaysUnlocked = 0;
    bool isPremiumPurchased = false;
    bool isSuperPremiumPurchased = false;
};

class FarmPassSeason : public PassSeason {
public:
    int DaysUnlocked() const { return DayNumber(); }

    int LastMissionsUpdateDay() const { return _lastMissionsUpdateDay; }

    int PassPoints() const { return _passPoints; }

    int TakenBonusAwards() const { return _takenBonusAwards; }

    int TotalCompletedMissionsToday() const { return _totalCompletedMissionsToday; }

    bool IsPremiumPurchased() const { return _isPremiumPurchased; }

    void SetIsPremiumPurchased(bool value) { _isPremiumPurchased = value; }

    int Version() const { return _version; }

    void SetVersion(int value) { _version = value; }

    // The season icon of the pass's colour scheme (not stored).
    SpriteReference SeasonIcon;

    bool ShouldUpdateMissions() const { return _lastMissionsUpdateDay < DaysUnlocked(); }

    void SetMissionsUpdated();

    void TrackMissionCompleted() { ++_totalCompletedMissionsToday; }

    void EarnPassPoints(int points) { _passPoints += points; }

    bool IsActive(int days) const { return DaysUnlocked() > 0 && days >= DaysUnlocked(); }

    // Also marks the missions for a refresh on the start day.
    void Start(Runtime::DateTime startTime);

    // Integer division truncating toward zero; 0 for 0 points a stage.
    int StagesUnlocked(int pointsForStage) const;

    // Development tool: moves a started season's start by `days` days.
    void UpdateStartTimeDebug(int days) { MoveStart(days); }

    // A reward of an unlocked stage (at most the pass's stages) is left.
    bool HasNonTakenRewards(int pointsForReward, const FarmPassSet& settings) const;

    void PremiumPurchased(const std::string& seasonID, const std::string& productId, int placement);

    // The points beyond the pass's stages and the bonus rewards taken.
    int GetBonusRewardRelativePoints(const FarmPassSet& settings) const;

    bool IsBonusRewardAvailable(int relativePoints, const FarmPassSet& settings) const {
        return relativePoints >= settings.BonusRewardPoints();
    }

    bool IsBonusRewardAvailable(const FarmPassSet& settings) const {
        return IsBonusRewardAvailable(GetBonusRewardRelativePoints(settings), settings);
    }

    void TakeBonusReward() { ++_takenBonusAwards; }

    static bool IsContainsUnclaimedRewards(const FarmPassSeason& season,
                                           const FarmPassSet& settings);
    // Unclaimed rewards, or missions the pass missions manager finds worth a look.
    static bool IsContainsSomethingNew(const FarmPassSeason& season, const FarmPassSet& settings);

    template <class Self = FarmPassSeason>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<PassSeason, Self>(),
            std::tuple{Field("_isPremiumPurchased", &Self::_isPremiumPurchased),
                       Field("_passPoints", &Self::_passPoints),
                       Field("_takenBonusAwards", &Self::_takenBonusAwards),
                       Field("_lastMissionsUpdateDay", &Self::_lastMissionsUpdateDay),
                       Field("_totalCompletedMissionsToday", &Self::_totalCompletedMissionsToday),
                       Field("_version", &Self::_version)});
    }

private:
    bool _isPremiumPurchased = false;
    int _passPoints = 0;
    int _takenBonusAwards = 0;
    int _lastMissionsUpdateDay = 0;
    int _totalCompletedMissionsToday = 0;
    int _version = 0;
};

}  // namespace Game
