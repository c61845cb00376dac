/*
 * Runs the two sides a gate shares with every other gate: its cooldown and the hero's departure.
 * Enabling a gate that is no exit leads to SetCaveTime, which either starts a countdown whose end
 * calls OnGateTimerEnd or calls that handler directly. Both sides read the subclass's saved
 * container, so a cooldown outlasts the timer object built to display it. For a departure,
 * BeginEnterToGate has to run before EnterToGate, because the second step replaces the current
 * level that the first one still works on.
 */
#include "level/travel/base_gate.h"

#include <utility>

#include "buildings/skip_button.h"
#include "content/factories/base_factory_product.h"
#include "game/play/game_manager.h"
#include "level/travel/level_reload_trigger.h"
#include "level/travel/travel_services.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"
#include "world/location.h"
#include "world/location_visit_services.h"
#include "world/player_triggers.h"

namespace Game {

void ReturnHeroToPool(PlayerCharacterTarget& hero) {
    Engine::SceneObject& object = *hero.SceneObject();
    // The first component that is a factory product decides: its own Destroy takes the hero back,
    // and the return keeps the scene object from being destroyed as well.
    for (const auto& component : object.Components()) {
        if (auto* product = dynamic_cast<IBaseFactoryProduct*>(component.get())) {
            product->Destroy();
            return;
        }
    }
    Engine::Object::Destroy(&object);
}

BaseGate::~BaseGate() {
    // DisposeTimer leaves _timer null, so this only acts when the gate goes away without
    // GateDestroyed having run.
    if (_timer) {
        _timer->Dispose();
    }
}

std::vector<BaseGate*> BaseGate::Instances() {
    std::vector<BaseGate*> gates;
    for (IslandGate* gate : IslandGate::GetInstances()) {
        // IslandGate and BaseGate are unrelated bases of one object, so this casts sideways; a
        // guidance gate that is no BaseGate is skipped.
        if (auto* baseGate = dynamic_cast<BaseGate*>(gate)) {
            gates.push_back(baseGate);
        }
    }
    return gates;
}

const Engine::Behaviour& BaseGate::GateBehaviour() const {
    return const_cast<BaseGate*>(this)->GateBehaviour();
}

double BaseGate::GetTimeToUpdate() const {
    const TimeContainer* container = Container();
    // With an interval of 3600 and 3000 elapsed this gives 600. The result is not clamped, so a
    // cooldown that has overrun reads as negative and callers test for greater than 0.
    return container ? container->Interval() - container->Timer() : 0;
}

void BaseGate::OnGateTimerEnd() {
    ShowTrigger();
    if (_skipButtonHandler) {
        _skipButtonHandler->Deinitialize();
    }
    ResetUpdateTime();
    HideTimer();
    // Comes last because this handler may be running inside the timer's own end event.
    DisposeTimer();
}

void BaseGate::EnterToGate(PlayerCharacterTarget& /*player*/, const Engine::Vector3& /*position*/,
                           std::function<void()> entered) {
    if (entered) {
        entered();
    }
    if (const auto manager = GameManager::Instance()) {
        manager->SetCurrentLevelName(TargetLevel(), _travelType, TargetLevelPoint());
    }
    Runtime::Console::Log("<color=green>Start " + GameManager::CurrentLevelName() + "</color>");
    GameSessionParameters parameters;
    parameters.EnemyLevelMode = EnemyLevelMode::Default;
    parameters.TransitionStyle = TransitionSplashStyle();
    parameters.GoToLevelIfNotDownloaded = false;
    TravelServices::Current().RestartLevel(parameters);
}

void BaseGate::LeaveGate(PlayerCharacterTarget& /*player*/) {}

void BaseGate::SetCaveTime() {
    TimeContainer* container = Container();
    if (!_timerView || container == nullptr) {
        return;
    }
    Engine::SceneObject& view = *_timerView->SceneObject();
    if (_isCaveEntering) {
        HideTrigger();
        view.SetActive(GetTimeToUpdate() > 0);
    }
    // Read after the entrance branch, which may just have switched the view, and before
    // OnGateTimerEnd, which hides it. For a gate that is no entrance, the view's present state
    // decides whether there is a countdown at all.
    const bool viewShown = view.ActiveSelf();
    if (viewShown && container->Interval() - container->Timer() > 0) {
        // GateEnabled runs again on each rebuild, so a countdown from the previous enable may
        // still be attached; without this, two timers would drive one view and one handler.
        DisposeTimer();
        _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
        // The timer lives no longer than the gate (disposed with it), so the handler may hold it.
        _timerEnded = _timer->Ended().Subscribe([this] { OnGateTimerEnd(); });
        _timerView->Attach(_timer);
        // Saved timers belong to the save, which the countdown keeps while it runs.
        _timer->Start(
            std::shared_ptr<const Loomwork::Timer::ITimeContainer>(CurrentSave(), container));
    } else {
        OnGateTimerEnd();
    }
    if (_skipButtonHandler && SkipTimerEnable()) {
        if (viewShown) {
            _skipButtonHandler->Initialize(*container);
        } else {
            _skipButtonHandler->Deinitialize();
        }
    }
}

void BaseGate::HideTimer() {
    if (_timerView) {
        _timerView->SceneObject()->SetActive(false);
    }
}

void BaseGate::ShowTrigger(bool show) {
    if (_trigger) {
        _trigger->SceneObject()->SetActive(show);
    }
}

void BaseGate::ResetUpdateTime() {
    if (TimeContainer* container = Container()) {
        container->UpdateLastIterationTime(container->Interval());
    }
}

void BaseGate::UpdateTime() {
    if (TimeContainer* container = Container()) {
        container->UpdateLastIterationTime(0);
    }
}

void BaseGate::BeginEnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position) {
    ReturnHeroToPool(player);
    LocationVisitServices::Current().TrackIslandEvent("island_exit");
    // A missing location counts as being outside a battle zone, so the position is stored then
    // too.
    const auto location = Location::Instance();
    if (!location || !location->BattleZone()) {
        CurrentSaveArea<LocationArea>()->SetCurrentPosition(position);
    }
}

void BaseGate::GateEnabled() {
    if (IsExit()) {
        HideTimer();
    } else {
        SetCaveTime();
    }
}

void BaseGate::GateDestroyed() {
    DisposeTimer();
}

void BaseGate::DisposeTimer() {
    if (_timer) {
        // Unsubscribing first means that disposing the timer can't reach OnGateTimerEnd. The move
        // below leaves _timer null, which makes repeated calls harmless.
        _timerEnded.Reset();
        if (_timerView) {
            _timerView->Detach(_timer);
        }
        _timer->Dispose();
        // The countdown's end handler disposes it while the countdown raises its end, so it is
        // freed at the next dispose or with the gate, never inside its own raise.
        _disposedTimer = std::move(_timer);
    }
}

}  // namespace Game
