/*
 * Keeps the load time of each open screen in a map keyed by its type, and turns a closing into one
 * analytics report.
 */
#include "hud/island/ui_screen_activity_tracker.h"

#include "platform/engine/time.h"
#include "publisher/analytics/analytics_helper.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

void UIScreenActivityTracker::Awake() {
    using Loomwork::UI::UIScreenLayout;
    _loaded = UIScreenLayout::ScreenLoaded().Subscribe(
        [this](Runtime::TypeKey screen) { OnScreenLoaded(screen); });
    _closing = UIScreenLayout::ScreenClosing().Subscribe(
        [this](Runtime::TypeKey screen) { OnScreenClosing(screen); });
}

void UIScreenActivityTracker::OnScreenLoaded(Runtime::TypeKey screen) {
    // Overwrites an earlier entry: loads at 0 s and 1 s with a closing at 1.5 s report 0.5.
    _screenActivityMap[screen] = Engine::Time::UnscaledTime();
}

void UIScreenActivityTracker::OnScreenClosing(Runtime::TypeKey screen) {
    const auto found = _screenActivityMap.find(screen);
    if (found == _screenActivityMap.end()) {
        return;
    }
    AnalyticsHelper::TrackGameScreenActivity(
        screen->FullName(), static_cast<float>(Engine::Time::UnscaledTime() - found->second));
    // Without the erase, a repeated closing would be reported again.
    _screenActivityMap.erase(found);
}

}  // namespace Game
