/*
 * Tracks a season's start, the rewards taken and the paid tiers. The shared base counts days from
 * the start to the last update; the battle pass opens its rewards by unlocked days, the farm pass
 * by points, and both search for untaken ones through the same helper. A season that has not
 * started holds a start time at the maximum date. The first purchase of a tier sets its flag and
 * then reports to the current GameSaveServices, and a repeat does nothing.
 */
#include "save/pass_seasons.h"

#include <algorithm>

#include "platform/runtime/time_span.h"
#include "save/game_save_services.h"

namespace Game {

namespace {

using Runtime::DateTime, Runtime::TimeSpan;

constexpr std::int64_t kMaxTicks = DateTime::MaxTicks;

// Some stage or day below `count` lacks a reward it may take.
template <class Season>
bool LacksReward(const Season& season, int count, bool premium, bool superPremium) {
    // Reward 0 counts for everyone, 1 only with premium and 2 only with super premium. A count of
    // 0 finds nothing lacking.
    for (int index = 0; index < count; ++index) {
        if (!season.IsRewardTaken(index, 0) || (premium && !season.IsRewardTaken(index, 1))
            || (superPremium && !season.IsRewardTaken(index, 2))) {
            return true;
        }
    }
    return false;
}

}  // namespace

void PassSeason::Start(DateTime startTime) {
    DateTime start = startTime.ToUniversalTime();
    if (NotStarted(start)) {
        // Both times start equal, so DayNumber gives 1 straight away.
        _startTime = start;
        _lastUpdateTime = start;
    }
}

bool PassSeason::IsRewardTaken(int dayIndex, int rewardIndex) const {
    // A day without an entry has no reward taken, and looking it up adds none.
    auto day = _takenAwards.find(dayIndex);
    return day != _takenAwards.end() && day->second.contains(rewardIndex);
}

int PassSeason::DayNumber() const {
    // Division drops the unfinished day: 23 hours give day 1, 25 hours day 2. The day moves on
    // only when the last update time does.
    std::int64_t days = (_lastUpdateTime.Ticks() - _startTime.Ticks()) / TimeSpan::TicksPerDay;
    return static_cast<int>(days) + 1;
}

// The last update time stays, so moving the start by -2 days raises DayNumber by 2, unless the
// range limit cuts the move short.
void PassSeason::MoveStart(int days) {
    if (!HasStarted()) {
        return;
    }
    // The whole date-time range is under four million days: a larger move is kept to that, so
    // the sum fits in 64 bits, and the result is kept within the range.
    constexpr std::int64_t kRangeDays = 4'000'000;
    std::int64_t shift = std::clamp<std::int64_t>(days, -kRangeDays, kRangeDays);
    std::int64_t ticks = _startTime.Ticks() + shift * TimeSpan::TicksPerDay;
    _startTime =
        DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), Runtime::DateTimeKind::Utc);
}

void PassSeason::SetStoredStartTime(DateTime value) {
    // A value less than a day short of the maximum is read as never started and set to exactly
    // MaxValue, skipping the conversion to UTC.
    bool neverStarted = kMaxTicks - value.Ticks() < TimeSpan::TicksPerDay;
    _startTime = neverStarted ? DateTime::MaxValue() : value.ToUniversalTime();
}

bool BattlePassSeason::HasNonTakenRewards() const {
    return LacksReward(*this, DaysUnlocked(), isPremiumPurchased, isSuperPremiumPurchased);
}

void BattlePassSeason::PremiumPurchased(const std::string& seasonID, const std::string& productId) {
    if (isPremiumPurchased) {
        return;
    }
    // Set before the services are called, so that anything they read back already sees the
    // purchase.
    isPremiumPurchased = true;
    GameSaveServices& services = GameSaveServices::Current();
    services.TrackSeasonPremiumPaid(seasonID, productId, 1);
    if (services.HasGameSession()) {
        services.UpdateSeasonPassButtonView(seasonID);
    }
}

void BattlePassSeason::SuperPremiumPurchased(const std::string& seasonID,
                                             const std::string& productId) {
    if (isSuperPremiumPurchased) {
        return;
    }
    // Independent of the premium flag, which is neither checked nor set here.
    isSuperPremiumPurchased = true;
    GameSaveServices& services = GameSaveServices::Current();
    services.TrackSeasonPremiumPaid(seasonID, productId, 2);
    if (services.HasGameSession()) {
        services.UpdateSeasonPassButtonView(seasonID);
    }
}

void FarmPassSeason::SetMissionsUpdated() {
    _lastMissionsUpdateDay = DaysUnlocked();
    _totalCompletedMissionsToday = 0;
}

void FarmPassSeason::Start(DateTime startTime) {
    // Checked before the base call, which changes the start time this test depends on. A repeated
    // start therefore keeps the mission update day.
    if (NotStarted(startTime.ToUniversalTime())) {
        PassSeason::Start(startTime);
        _lastMissionsUpdateDay = -1;
    }
}

int FarmPassSeason::StagesUnlocked(int pointsForStage) const {
    // Only full stages count: 250 points at 100 per stage give 2. The zero test prevents a
    // division by zero.
    return pointsForStage == 0 ? 0 : _passPoints / pointsForStage;
}

bool FarmPassSeason::HasNonTakenRewards(int pointsForReward, const FarmPassSet& settings) const {
    // Points beyond the last entry open no further stage: enough for 12 stages with 10 entries
    // gives 10.
    int stages =
        std::min(StagesUnlocked(pointsForReward), static_cast<int>(settings.Entries().size()));
    return LacksReward(*this, stages, _isPremiumPurchased, false);
}

void FarmPassSeason::PremiumPurchased(const std::string& seasonID, const std::string& productId,
                                      int placement) {
    if (_isPremiumPurchased) {
        return;
    }
    _isPremiumPurchased = true;
    GameSaveServices::Current().TrackFarmPassPremiumPaid(seasonID, productId, 1, placement);
}

int FarmPassSeason::GetBonusRewardRelativePoints(const FarmPassSet& settings) const {
    // Points left after all stages and the bonuses already taken: 1300 points, 10 entries at 100
    // and one bonus of 200 leave 100. The result is negative while stages are still open.
    return _passPoints - _takenBonusAwards * settings.BonusRewardPoints()
           - static_cast<int>(settings.Entries().size()) * settings.PointsForReward();
}

bool FarmPassSeason::IsContainsUnclaimedRewards(const FarmPassSeason& season,
                                                const FarmPassSet& settings) {
    return season.HasNonTakenRewards(settings.PointsForReward(), settings)
           || season.IsBonusRewardAvailable(settings);
}

bool FarmPassSeason::IsContainsSomethingNew(const FarmPassSeason& season,
                                            const FarmPassSet& settings) {
    // The services are asked about missions only when no reward is waiting.
    return IsContainsUnclaimedRewards(season, settings)
           || GameSaveServices::Current().HasInterestingPassMissions();
}

}  // namespace Game
