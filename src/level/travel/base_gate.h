#pragma once

// Gates: world objects through which the hero leaves the level for another one (cave entrances
// and exits, doors to the hub, the event portal, the ship). BaseGate holds what every gate
// shares: an optional cooldown shown over the gate with an optional skip button, the gate's
// trigger zone (shown only while the gate can be used) and the two steps of leaving (the hero is
// removed first, then the new level is stored and the level restarts). Subclasses say where the
// gate leads, whether it is an exit, which saved timer is its cooldown and how the trip begins.
//
// A gate is a component that the guidance also sees as one of its gate kinds (IslandGate,
// IslandShipGate); Gate<TGuidance> is that component, so one object is both without two
// registrations. The guidance's list of enabled gates (IslandGate::GetInstances()) is the list
// of the loaded level's gates; BaseGate::Instances() reads it as gates.
//
// Lifecycle: on enable an exit hides its timer view, any other gate shows its cooldown; when the
// application regains focus or resumes, the gate is disabled and enabled again, so its timer is
// rebuilt against the current clock. Destroying the gate disposes its timer.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "buildings/skip_button.h"
#include "hud/splash_transition.h"
#include "level/travel/level_reload_trigger.h"
#include "missions/guidance/island_gate.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "save/travel_type.h"
#include "ui/widgets/text_timer_view.h"

namespace Loomwork::Timer {
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Engine {
class Behaviour;
}  // namespace Engine

namespace Game {

class PlayerCharacterTarget;
class TimeContainer;

// The hero leaves the level: a pooled hero goes back to its factory; any other is destroyed.
void ReturnHeroToPool(PlayerCharacterTarget& hero);

class BaseGate {
public:
    virtual ~BaseGate();

    // The enabled gates of the loaded levels, in order of enabling.
    static std::vector<BaseGate*> Instances();

    // The skip button is offered for the cooldown.
    virtual bool SkipTimerEnable() const { return false; }

    // The splash that covers the next level's load.
    virtual SplashTransition::ViewStyle TransitionSplashStyle() const {
        return SplashTransition::ViewStyle::Default;
    }

    // Placements of the rewarded ad and of the ticket that skip the cooldown.
    virtual std::string SkipPlacement() const = 0;
    virtual std::string SkipTicketPlacement() const = 0;

    // Where the gate leads: the level and its spawn point. The same members as the guidance's
    // gate, so one override answers both.
    virtual const std::string& TargetLevel() const = 0;
    virtual std::string TargetLevelPoint() const = 0;

    // Leads back out of the current level to where the hero came from.
    virtual bool IsExit() const = 0;

    // The trigger waits for the target level's download before the trip.
    virtual bool AutoDownload() const { return true; }

    // Seconds of cooldown left: the container's interval minus its elapsed time; 0 without one.
    virtual double GetTimeToUpdate() const;

    // The saved timer of the cooldown, or none.
    virtual TimeContainer* Container() const = 0;

    // The cooldown is over: the trigger shows, the skip button goes, the cooldown reads as
    // elapsed and the timer view hides.
    virtual void OnGateTimerEnd();

    // The trip: `entered` first, then the save's current location with the gate's travel type
    // and spawn point, the log line "<color=green>Start <level></color>" and the restart.
    virtual void EnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position,
                             std::function<void()> entered);

    // The hero left the trigger zone.
    virtual void LeaveGate(PlayerCharacterTarget& player);

    const Engine::Ref<LevelReloadTrigger>& Trigger() const { return _trigger; }

    const Engine::Ref<Loomwork::Timer::TextTimerView>& GetTimerView() const { return _timerView; }

    TravelType GetTravelType() const { return _travelType; }

    // The scene's values.
    void SetIsCaveEntering(bool value) { _isCaveEntering = value; }

    void SetTrigger(Engine::Ref<LevelReloadTrigger> trigger) { _trigger = std::move(trigger); }

    void SetTimerView(Engine::Ref<Loomwork::Timer::TextTimerView> view) {
        _timerView = std::move(view);
    }

    void SetSkipButtonHandler(Engine::Ref<SkipButtonHandler> handler) {
        _skipButtonHandler = std::move(handler);
    }

    void SetTravelType(TravelType type) { _travelType = type; }

    // The component the gate is.
    virtual Engine::Behaviour& GateBehaviour() = 0;
    const Engine::Behaviour& GateBehaviour() const;

    // Shows the cooldown: an entrance hides its trigger and shows the timer view while cooling
    // down; a visible view counts down the container's time left (the end at once when there is
    // none); the skip button is offered while the view shows. Nothing without a timer view or a
    // container.
    void SetCaveTime();
    void HideTimer();
    void ShowTrigger(bool show = true);

    void HideTrigger() { ShowTrigger(false); }

    // The cooldown reads as elapsed, or starts in full.
    void ResetUpdateTime();
    void UpdateTime();

    // The hero goes back to its pool, "island_exit" is reported and, outside battle zones,
    // `position` becomes the level's stored hero position for the way back.
    void BeginEnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position);

    template <class Self>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_isCaveEntering", &Self::_isCaveEntering),
                          Field("_trigger", &Self::_trigger),
                          Field("_timerView", &Self::_timerView),
                          Field("_skipButtonHandler", &Self::_skipButtonHandler),
                          Field("_travelType", &Self::_travelType)};
    }

protected:
    BaseGate() = default;

    // The component's enable and destroy.
    void GateEnabled();
    void GateDestroyed();

    bool _isCaveEntering = false;
    Engine::Ref<LevelReloadTrigger> _trigger;
    Engine::Ref<Loomwork::Timer::TextTimerView> _timerView;
    Engine::Ref<SkipButtonHandler> _skipButtonHandler;
    TravelType _travelType = TravelType::CaveGate;

private:
    void DisposeTimer();

    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _disposedTimer;
    Runtime::ScopedSubscription _timerEnded;
};

// The gate component, seen by the guidance as a `TGuidance` (IslandGate or one of its kinds).
template <class TGuidance>
class Gate : public TGuidance, public BaseGate {
public:
    Engine::Behaviour& GateBehaviour() final { return *this; }

    using BaseGate::IsExit;
    using BaseGate::TargetLevel;

    template <class Self = Gate>
    static constexpr auto Fields() {
        return BaseGate::Fields<Self>();
    }

protected:
    void OnEnable() override {
        TGuidance::OnEnable();
        GateEnabled();
    }

    void OnDestroy() override { GateDestroyed(); }

    void OnApplicationFocus(bool focused) override {
        if (focused) {
            Rebuild();
        }
    }

    void OnApplicationPause(bool paused) override {
        if (!paused) {
            Rebuild();
        }
    }

private:
    // Registrations and the timer again, against the current clock.
    void Rebuild() {
        this->OnDisable();
        this->OnEnable();
    }
};

}  // namespace Game
