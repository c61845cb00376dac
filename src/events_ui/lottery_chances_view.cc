/*
 * Keeps two texts, the steps left and the time to the next interval, in line with the model
 * through a routine that repeats every kUpdateViewDelay seconds between OnEnable and OnDisable.
 * The routine first waits for Setup to bring a model, so enabling and Setup may come in either
 * order. Each round also refreshes the board's buttons and the event's notifications, which depend
 * on the same step count.
 */
#include "events_ui/lottery_chances_view.h"

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/lottery_view.h"
#include "game/clock/time_manager.h"
#include "minigames/lottery/lottery_model.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/timer_formatter.h"

namespace Game::Lottery {

void LotteryChancesView::OnEnable() {
    // Enabling twice in a row would otherwise leave two loops running, with a handle to only one.
    StopRoutine(_updateDataAsync);
    _updateDataAsync = StartRoutine(UpdateData());
}

void LotteryChancesView::OnDisable() {
    StopRoutine(_updateDataAsync);
}

Engine::Routine LotteryChancesView::UpdateData() {
    co_yield Engine::WaitUntil{[this] {
        return _isInitialized;
    }};
    while (true) {
        UpdateChancesToday();
        UpdateRemainTime();
        co_yield Engine::WaitForSeconds{kUpdateViewDelay};
    }
}

void LotteryChancesView::Setup(LotteryModel* model) {
    _model = model;
    const auto controller = CurrentGameEventsController();
    const GameEventSettings* settings =
        controller != nullptr ? controller->GetActiveGameEventSettings() : nullptr;
    if (_model != nullptr && settings != nullptr) {
        _model->AlignInterval(settings->GetStartEventDateTime(TimeManager::UTCNow().Year()));
    }
    // The routine tests this flag only once, before its loop. A later Setup with null doesn't stop
    // it, so both update methods check the model themselves.
    _isInitialized = _model != nullptr;
}

void LotteryChancesView::UpdateChancesToday() {
    if (_model == nullptr) {
        return;
    }
    if (_txtChancesToday) {
        _txtChancesToday->SetText(std::to_string(_model->GetAvailableSteps()));
    }
    if (_lotteryView) {
        _lotteryView->UpdateButtonsStatus();
    }
    if (const auto controller = CurrentGameEventsController()) {
        controller->ForceRefreshNotifications();
    }
}

void LotteryChancesView::UpdateRemainTime() {
    if (_model != nullptr && _txtChancesReset) {
        float updatePeriod = 0;
        _txtChancesReset->SetText(Loomwork::Timer::TimerFormatter::ToTimerFullFormat(
            _model->GetTimeToNextInterval(), updatePeriod));
    }
}

RUNTIME_RECORD_CONVERSIONS(LotteryChancesView)
ENGINE_COMPONENT_TYPE(LotteryChancesView)

}  // namespace Game::Lottery
