/*
 * Draws two kinds of counter text. The resource counter is pushed: the storages report a change
 * and it shows the new amount. The countdown polls: each frame compares the game clock with the
 * next redraw time, which the last redraw worked out. Enabling either one redraws it through the
 * base class, and both subscribe before that step.
 */
#include "game/play/live_counters.h"

#include <cmath>
#include <utility>

#include "game/clock/time_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {
namespace {

const std::string& CountedStorageId() {
    static const std::string id(PlayerStorage::kPlayerStorageId);
    return id;
}

double Fraction(double value) {
    // Keeps the part after the point: 2.25 gives 0.25.
    return value - std::trunc(value);
}

Loomwork::Localization::LocalizationService& Localization() {
    return Loomwork::Localization::LocalizationService::Instance();
}

}  // namespace

void ResourceLiveCounter::Init(ResourceType resource) {
    _trackedResource = resource;
    UpdateCounter();
}

void ResourceLiveCounter::UpdateCounter() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    Show(std::to_string(save ? save->GetResource(CountedStorageId(), _trackedResource) : 0));
}

void ResourceLiveCounter::OnEnable() {
    // Without a save there is nothing to listen to, and the redraw below shows 0.
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        _resourceUpdates = save->SubscribeResourceUpdates(CountedStorageId(), this,
                                                          &ResourceLiveCounter::OnResourceUpdated);
    }
    LiveCounterBase::OnEnable();
}

void ResourceLiveCounter::OnDisable() {
    _resourceUpdates.clear();
}

void ResourceLiveCounter::OnResourceUpdated(ResourceType type, int amount, int /*previousValue*/,
                                            const std::string& /*placement*/) {
    if (type == _trackedResource) {
        // The update already carries the new count, so the storage is not read again.
        Show(std::to_string(amount));
    }
}

void ShortTimerLiveCounter::Init(Runtime::DateTime endTime,
                                 std::optional<Runtime::DateTime> specificStartTime) {
    // The start only serves GetNormalizedTimeLeft; the shown text depends on the end alone.
    _startTime = specificStartTime ? *specificStartTime : TimeManager::UTCNow();
    _endTime = endTime;
    UpdateCounter();
    // Activation comes last: it can run OnEnable, whose redraw would disable a counter that has no
    // end time yet.
    SceneObject()->SetActive(true);
}

float ShortTimerLiveCounter::GetNormalizedTimeLeft() const {
    if (!_endTime || !_startTime) {
        return 0;
    }
    // With 30 s left of 120 s this gives 0.25. It goes below 0 once the end has passed and above 1
    // while the start is still ahead.
    return static_cast<float>((*_endTime - TimeManager::UTCNow()).TotalSeconds()
                              / (*_endTime - *_startTime).TotalSeconds());
}

void ShortTimerLiveCounter::Disable() {
    _endTime.reset();
    _startTime.reset();
    Show(std::string());
    SceneObject()->SetActive(false);
}

void ShortTimerLiveCounter::UpdateLocalization() {
    if (!Localization().IsReady()) {
        return;
    }
    // The suffixes are cached, so a change of culture appears with the next redraw.
    _daysStr = Localization().GetLocalizedString("timer_day_short");
    _hoursStr = Localization().GetLocalizedString("timer_hour_short");
    _minutesStr = Localization().GetLocalizedString("timer_min_short");
    _secondsStr = Localization().GetLocalizedString("timer_sec_short");
}

void ShortTimerLiveCounter::UpdateCounter() {
    if (!_endTime) {
        Disable();
        return;
    }
    const Runtime::DateTime now = TimeManager::UTCNow();
    const Runtime::TimeSpan left = *_endTime - now;
    // The seconds until the whole count of the shown unit drops. With 2 h 10 min left the whole
    // count is 2, the text says 3, and the fraction of an hour gives 600 s.
    double interval = 0;
    if (left.Days() >= 1) {
        Show(Runtime::Format("{0:F0}{1}", left.TotalDays() + 1, _daysStr));
        interval = Fraction(left.TotalDays()) * 86400;
    } else if (left.Hours() < 1 && left.Minutes() < 1) {
        Show(Runtime::Format("{0:00}{1}", left.Seconds() + 1, _secondsStr));
        interval = Fraction(left.TotalSeconds());
    } else if (left.Hours() < 1) {
        Show(Runtime::Format("{0:F0}{1}", left.Minutes() + 1, _minutesStr));
        interval = Fraction(left.TotalMinutes()) * 60;
    } else {
        Show(Runtime::Format("{0:F0}{1}", left.Hours() + 1, _hoursStr));
        interval = Fraction(left.TotalHours()) * 3600;
    }
    _updateInterval = static_cast<float>(interval);
    // Counted from the same `now` as the time left, so text and redraw time agree.
    _nextUpdate = now.AddSeconds(interval);
    OnTimerUpdated.Raise();
}

void ShortTimerLiveCounter::OnEnable() {
    // Subscribed first: a counter without an end disables itself in the redraw.
    _cultureChanged = Localization().ChangedCurrentCulture().Subscribe(
        this, &ShortTimerLiveCounter::UpdateLocalization);
    LiveCounterBase::OnEnable();
}

void ShortTimerLiveCounter::OnDisable() {
    _cultureChanged.Reset();
}

void ShortTimerLiveCounter::Update() {
    const Runtime::DateTime now = TimeManager::UTCNow();
    if (_endTime && now < *_endTime) {
        if (now >= _nextUpdate) {
            UpdateCounter();
        }
        return;
    }
    // Disabled before the event is raised, so a listener may call Init again and its new countdown
    // stays.
    Disable();
    OnTimerEnded.Raise();
}

}  // namespace Game
