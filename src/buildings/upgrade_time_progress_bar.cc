/*
 * Shows a timer's progress without ever advancing it. Initialize stores the timer and sets the
 * first state through SetActive; Update then recomputes fill and text from the timer and, once the
 * fill reaches 1, switches the bar and its companions off through the same SetActive. No progress
 * is kept here, so a timer changed elsewhere shows at the next Update.
 */
#include "buildings/upgrade_time_progress_bar.h"

#include <algorithm>

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/time_span.h"
#include "save/time_container.h"
#include "ui/widgets/game_time_span_extensions.h"

namespace Game {

void UpgradeTimeProgressBar::SetParts(Parts parts) {
    _progressBar = std::move(parts.progressBar);
    _progressBarTimer = std::move(parts.progressBarTimer);
    _objectsToEnable = std::move(parts.objectsToEnable);
    _objectsToDisable = std::move(parts.objectsToDisable);
}

void UpgradeTimeProgressBar::Initialize(const TimeContainer* timer) {
    _container = timer;
    SetActive(IsActive());
}

bool UpgradeTimeProgressBar::IsActive() const {
    // Strictly below: a timer standing exactly at its interval has ended, which agrees with Update
    // closing the bar at fill 1.
    return _container != nullptr && _container->Timer() < _container->Interval();
}

void UpgradeTimeProgressBar::SetActive(bool value) {
    SceneObject()->SetActive(value);
    for (const auto& object : _objectsToEnable) {
        if (object) {
            object->SetActive(value);
        }
    }
    for (const auto& object : _objectsToDisable) {
        if (object) {
            object->SetActive(!value);
        }
    }
    // Raised on every call, even when the state stays the same, so listeners must cope with
    // repeats.
    StateChanged.Raise(value);
}

void UpgradeTimeProgressBar::Update() {
    if (_container == nullptr) {
        SetActive(false);
        return;
    }
    const double elapsed = _container->Timer();
    const double interval = _container->Interval();
    // A timer without an interval has ended.
    const float fill = interval > 0 ? static_cast<float>(std::min(elapsed / interval, 1.0)) : 1;
    if (_progressBar) {
        _progressBar->SetFillAmount(fill);
    }
    if (_progressBarTimer) {
        // With an interval of 600 and 150 elapsed the fill is 0.25 and 450 seconds are left; an
        // overrun timer shows 0 rather than a negative time.
        _progressBarTimer->SetText(TimeSpanExtensions::ToTimerUpgradeFormat(
            Runtime::TimeSpan::FromSeconds(std::max(0.0, interval - elapsed)), false));
    }
    if (fill >= 1) {
        SetActive(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(UpgradeTimeProgressBar)

void RegisterUpgradeTimeProgressBarComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeTimeProgressBar>();
}

}  // namespace Game
