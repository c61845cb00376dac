/*
 * Keeps the progress, lock and reward rules of event missions. Completion is never stored: it is
 * worked out from progress and target whenever asked, so a change to either can flip it. Checked
 * changes end in the completion event, and taking the reward depends on the same test. The
 * challenge mission adds state flags and an expiration on top, and its two predicates combine
 * those flags with completion. The timed methods read no clock; the caller passes the time in.
 */
#include "save/game_event_active_mission.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "extensions/core/tarn_date_time_utils.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

GameEventActiveMission::GameEventActiveMission(DailyMission mission, std::int32_t target,
                                               bool isPremium, bool isMegaPremium,
                                               bool isSuperPremium)
    : _mission(std::move(mission))
    , _target(target)
    , _isPremium(isPremium)
    , _isMegaPremium(isMegaPremium)
    , _isSuperPremium(isSuperPremium) {
    if (_target == 0) {
        _target = 1;
        _progress = 1;
    }
}

// A new stored field must be added here as well as to Fields(), or an assignment would leave this
// object's old value in place.
GameEventActiveMission& GameEventActiveMission::operator=(GameEventActiveMission&& other) noexcept {
    _mission = std::move(other._mission);
    _target = other._target;
    _seenProgress = other._seenProgress;
    _progress = other._progress;
    _isPremium = other._isPremium;
    _isMegaPremium = other._isMegaPremium;
    _isSuperPremium = other._isSuperPremium;
    _selectedResource = other._selectedResource;
    _rewardWasTaken = other._rewardWasTaken;
    _isProgressUpdateLocked = other._isProgressUpdateLocked;
    return *this;
}

void GameEventActiveMission::SetProgressChecked(std::int32_t value) {
    if (!_isProgressUpdateLocked) {
        // The cap works one way only: with a target of 5, a value of 8 stores 5, while a later 3
        // lowers the progress to 3.
        _progress = std::min(value, _target);
    }
    // This test stands outside the lock check, so a locked mission that is already complete raises
    // the event again.
    if (IsCompleted()) {
        WasCompleted.Raise(*this);
    }
}

void GameEventActiveMission::SetTarget(std::int32_t target) {
    _target = target;
    // With progress 6, lowering the target from 10 to 4 caps the progress at 4 and raises
    // WasCompleted; raising it to 12 keeps 6 and raises nothing.
    SetProgressChecked(_progress);
}

float GameEventActiveMission::ProgressNormalized() const {
    // A hostile save's target of 0 reads as complete rather than as a division by zero.
    return _target == 0 ? 1.0F : static_cast<float>(_progress) / static_cast<float>(_target);
}

std::int32_t GameEventActiveMission::GetPremiumIndex() const {
    if (_isPremium) {
        return 1;
    }
    if (_isMegaPremium) {
        return 2;
    }
    return _isSuperPremium ? 3 : 0;
}

void GameEventActiveMission::TakeReward(bool isManual) {
    if (!IsCompleted()) {
        return;
    }
    // Set before the event so that listeners already see the reward as taken.
    _rewardWasTaken = true;
    WasRewardTaken.Raise(*this, isManual);
}

std::vector<ResourceType> GameEventActiveMission::GetActiveResources() const {
    const std::vector<ResourceType>& listed = _mission.Resources();
    if (listed.empty()) {
        return {};
    }
    if (_mission.MultipleResources()) {
        return listed;
    }
    // The selection is not compared with the listed resources; while it has its default, the
    // result is one element, None, and not an empty list.
    return {_selectedResource};
}

void GameEventActiveMission::ResetProgressState() {
    // Written directly, so no event is raised. The target, the seen progress and the selected
    // resource stay.
    _progress = 0;
    _rewardWasTaken = false;
    _isProgressUpdateLocked = false;
}

std::string GameEventActiveMission::AnalyticsId() const {
    return Runtime::EnumName(_mission.Type());
}

GameEventActiveChallengeMission::GameEventActiveChallengeMission(
    DailyMission mission, std::int32_t target, float durationMinutes, std::int32_t parentSlotIndex,
    std::int32_t medalPoints, std::int32_t lavrPoints, std::string lockMission,
    std::string lockMissionMax)
    : GameEventActiveMission(std::move(mission), target, false, false, false)
    , _parentSlotIndex(parentSlotIndex)
    , _durationMinutes(durationMinutes)
    , _lavrPointsReward(lavrPoints)
    , _medalPointsReward(medalPoints)
    , _lockMission(std::move(lockMission))
    , _lockMissionMax(std::move(lockMissionMax)) {}

Runtime::TimeSpan GameEventActiveChallengeMission::GetTimeLeft(Runtime::DateTime now) const {
    if (!_isStarted) {
        // Held inside the span's range: a hostile saved duration must not throw.
        constexpr double kLimitSeconds = 9.0e11;
        const double seconds = static_cast<double>(_durationMinutes) * 60.0;
        // NaN is sorted out first because every comparison with it is false, so a clamp could not
        // bring it into range. A duration of 1.5 minutes gives 90 seconds.
        return std::isnan(seconds) ? Runtime::TimeSpan::Zero()
                                   : Runtime::TimeSpan::FromSeconds(
                                       std::clamp(seconds, -kLimitSeconds, kLimitSeconds));
    }
    return _expirationTime - now;
}

// Progress and its lock are left alone, so a mission that is run again keeps both unless
// ResetToInitialState comes first.
void GameEventActiveChallengeMission::MarkStarted(Runtime::DateTime now) {
    // Saturated: a hostile duration must not throw out of the start.
    _expirationTime = Tarn::DateTimeUtils::SaturatingAddMinutes(now, _durationMinutes);
    _wasCanceled = false;
    _isFailed = false;
    _isSkippedByProgress = false;
    _isStarted = true;
}

void GameEventActiveChallengeMission::MarkExpired() {
    // The lock makes later SetProgressChecked calls keep the progress reached. The started flag
    // stays true, so GetTimeLeft goes on measuring from the expiration.
    SetProgressLockState(true);
    _isFailed = true;
}

void GameEventActiveChallengeMission::ResetToInitialState() {
    // The old expiration time is kept but has no effect, since GetTimeLeft ignores it until the
    // next start.
    ResetProgressState();
    _wasCanceled = false;
    _isStarted = false;
    _isFailed = false;
    _isSkippedByProgress = false;
}

bool GameEventActiveChallengeMission::IsValidForChallenge() const {
    return !_isStarted && !IsCompleted() && !_isFailed && !_isSkippedByProgress && !_wasCanceled;
}

bool GameEventActiveChallengeMission::IsInProgress() const {
    // The skipped flag is not consulted here, unlike in IsValidForChallenge.
    return _isStarted && !_isFailed && !IsCompleted() && !_wasCanceled;
}

}  // namespace Game
