#include "save/active_pass_mission.h"

#include <algorithm>
#include <utility>

namespace Game {

ActivePassMission::ActivePassMission(DailyMission mission, int target, bool isPremium)
    : _mission(std::move(mission))
    , _target(target)
    , _isPremium(isPremium) {
    if (_target == 0) {
        _target = 1;
        _progress = 1;
    }
}

ActivePassMission& ActivePassMission::operator=(ActivePassMission&& other) noexcept {
    _mission = std::move(other._mission);
    _target = other._target;
    _seenProgress = other._seenProgress;
    _progress = other._progress;
    _isPremium = other._isPremium;
    _selectedResource = other._selectedResource;
    _rewardWasTaken = other._rewardWasTaken;
    return *this;
}

void ActivePassMission::SetProgress(int value) {
    // Only the step from below the target to it completes the mission: a later set at the target
    // (or a migration setting the target again) would count the completion twice.
    const bool wasCompleted = IsCompleted();
    _progress = std::min(value, _target);
    if (!wasCompleted && IsCompleted()) {
        WasCompleted.Raise(*this);
    }
}

void ActivePassMission::SetTarget(int target) {
    _target = target;
    SetProgress(_progress);
}

float ActivePassMission::ProgressNormalized() const {
    return static_cast<float>(_progress) / static_cast<float>(_target);
}

}  // namespace Game
