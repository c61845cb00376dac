#include "events_ui/game_event_leaderboard_page.h"

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/leaderboard_tab_page.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/time_span.h"
#include "social/leaderboards_manager.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

GameEventLeaderboardPage::GameEventLeaderboardPage() = default;

GameEventLeaderboardPage::~GameEventLeaderboardPage() = default;

void GameEventLeaderboardPage::OnEnable() {
    if (_isInitialized) {
        RefreshBoard();
    } else {
        TryInitializePage();
    }
}

void GameEventLeaderboardPage::TryInitializePage() {
    const std::shared_ptr<GameEventsController> controller = CurrentGameEventsController();
    if (!controller) {
        return;
    }
    _isInitialized = true;
    RefreshBoard();
    if (_timerView) {
        _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
        _timerView->Attach(_timer);
        _timer->Start([weak = std::weak_ptr<GameEventsController>(controller)] {
            const auto events = weak.lock();
            return events ? events->GetEventRemainingTime() : Runtime::TimeSpan();
        });
    }
}

void GameEventLeaderboardPage::RefreshBoard() {
    if (_board && LeaderboardsManager::Instance()) {
        _board->RefreshLeaderboardData(true, true);
    }
}

void GameEventLeaderboardPage::OnDestroy() {
    if (_timer) {
        _timer->Dispose();
        _timer.reset();
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardPage)

}  // namespace Game
