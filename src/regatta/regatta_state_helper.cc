#include "regatta/regatta_state_helper.h"

#include "game/clock/time_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "settings/game_settings.h"
#include "settings/regatta_settings.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game::Regatta {

RegattaStateHelper::RegattaStateHelper(RegattaManager& manager)
    : _manager(manager)
    , _timer(std::make_unique<Loomwork::Timer::TweenTimerController>()) {
    _statusUpdated =
        manager.RegattaStatusUpdated.Subscribe(this, &RegattaStateHelper::OnStatusUpdated);
    _ended = _timer->Ended().Subscribe(this, &RegattaStateHelper::OnStateTimerEnded);
}

RegattaStateHelper::~RegattaStateHelper() {
    _statusUpdated = {};
    _ended = {};
    _timer->Stop(true);
    _timer->Dispose();
}

bool RegattaStateHelper::IsTimerRunning() const {
    return _timer->IsRunning();
}

void RegattaStateHelper::OnStatusUpdated(const std::optional<RegattaStatus>& status) {
    const RegattaCache* cache = _manager.Cache();
    if (cache && cache->CanUpdateRegattaStatus()
        && (!cache->IsTheSameSeason(status) || !_timer->IsRunning())) {
        RestartStateEndTimer(cache->StateEndTime);
    }
}

void RegattaStateHelper::RestartStateEndTimer(Runtime::DateTime stateEndTime) {
    if (const RegattaCache* cache = _manager.Cache()) {
        Runtime::Console::Log(Runtime::Format("Restarting timer for {0}: {1}",
                                              Runtime::EnumName(cache->RunningState),
                                              RegattaTimeText(stateEndTime)));
    }
    _timer->Stop(true);
    _timer->Start([stateEndTime] { return stateEndTime - TimeManager::UTCNow(); },
                  Runtime::TimeSpan(), false);
}

void RegattaStateHelper::OnStateTimerEnded() {
    RegattaCache* cache = _manager.Cache();
    if (!cache) {
        return;
    }
    Runtime::Console::Log(
        Runtime::Format("State timer ended: {0}", Runtime::EnumName(cache->RunningState)));
    _manager.CancellAllOperations();
    switch (cache->RunningState) {
    case RegattaRunningState::ActiveSeason:
    case RegattaRunningState::MidSeasonPause:
        // A season or a pause ended: the race waits before it asks for the next state.
        cache->StartSynchronizingState(GameSettings::Get().Regatta().InterseasonSyncDelay());
        RestartStateEndTimer(cache->StateEndTime);
        break;
    case RegattaRunningState::Synchronizing:
        cache->EnsureSynchronizingStateEnded();
        _manager.LoadRegattaData(true);
        break;
    }
    _manager.TriggerRegattaAvailabilityUpdated();
}

}  // namespace Game::Regatta
