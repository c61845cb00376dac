#pragma once

// The portal of a live event: shown on an island while its event runs, it takes the hero to the
// event's island, to a point on the current level, or to a teleport pad. It stays hidden while
// its event is not the running one, introduces itself once per level with a 2 s camera focus (the
// first time ever with an animated appearance, after which the save records the portal's
// tutorial for the event), and carries a purple hint arrow until the event island has been
// visited. EventLevelGatePoint marks a level's in-level destination of a gate of the same event.

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "extensions/components/vfx.h"
#include "level/travel/base_gate.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IGameEventsController;

class EventLevelGatePoint : public Engine::Behaviour {
public:
    const std::string& EventId() const { return _eventId; }

    void SetEventId(std::string id) { _eventId = std::move(id); }

    template <class Self = EventLevelGatePoint>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_eventId", &Self::_eventId)};
    }

private:
    std::string _eventId;
};

RUNTIME_TYPE_NAME(EventLevelGatePoint, "Game.EventLevelGatePoint")

class EventIslandGate : public Gate<IslandGate> {
public:
    // The running event's island.
    const std::string& TargetLevel() const override;

    std::string TargetLevelPoint() const override {
        return _overrideTargetLevelPoint.empty() ? "EventGateToLevel" : _overrideTargetLevelPoint;
    }

    bool IsExit() const override { return _isExit; }

    std::string SkipPlacement() const override { return _skipPlacement; }

    std::string SkipTicketPlacement() const override { return _skipTicketPlacement; }

    TimeContainer* Container() const override { return nullptr; }

    // The running event is this gate's.
    bool IsValidEvent() const;
    bool IsEventActive() const;

    const std::string& EventId() const { return _eventId; }

    // Shows the portal (introducing it when due) or hides it.
    void SetLevelTriggerActive(bool active);

    // Shows or hides the trigger's object and the portal's mesh together; an animated show
    // plays "Show". Nothing without a trigger.
    void ShowPortal(bool value, bool animate);

    // A purple arrow over the gate, unless one is there.
    void ShowArrow();

    void EnterToGate(PlayerCharacterTarget& player, const Engine::Vector3& position,
                     std::function<void()> entered) override;

    const Engine::Ref<HintArrow>& GetHintArrow() const { return _hintArrow; }

    const Engine::Ref<Engine::SceneObject>& EventPointOnLevel() const { return _eventPointOnLevel; }

    // The scene's values.
    void SetEventId(std::string id) { _eventId = std::move(id); }

    void SetGateMesh(Engine::Ref<Engine::SceneObject> mesh) { _gateMesh = std::move(mesh); }

    void SetGateAnimator(Engine::Ref<Engine::Animator> animator) {
        _gateAnimator = std::move(animator);
    }

    void SetVfx(Engine::Ref<Loomwork::Vfx> vfx) { _vfx = std::move(vfx); }

    void SetEventPointOnLevel(Engine::Ref<Engine::SceneObject> point) {
        _eventPointOnLevel = std::move(point);
    }

    void SetTargetTeleportId(std::string id) { _targetTeleportId = std::move(id); }

    void SetShouldAutoFindEventPointOnLevel(bool value) {
        _shouldAutoFindEventPointOnLevel = value;
    }

    template <class Self = EventIslandGate>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Gate<IslandGate>::Fields<Self>(),
            std::tuple{
                Field("_eventId", &Self::_eventId),
                Field("_closedGateMessageHandler", &Self::_closedGateMessageHandler),
                Field("_gateMesh", &Self::_gateMesh), Field("_gateAnimator", &Self::_gateAnimator),
                Field("_vfx", &Self::_vfx), Field("_eventPointOnLevel", &Self::_eventPointOnLevel),
                Field("_targetTeleportId", &Self::_targetTeleportId),
                Field("_shouldAutoFindEventPointOnLevel", &Self::_shouldAutoFindEventPointOnLevel),
                Field("_overrideTargetLevelPoint", &Self::_overrideTargetLevelPoint),
                Field("_isExit", &Self::_isExit), Field("_skipPlacement", &Self::_skipPlacement),
                Field("_skipTicketPlacement", &Self::_skipTicketPlacement)});
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEventChanged(bool started);
    // The trigger's entered flag is cleared after 2 s of real time, so the portal can be used
    // again; the routine stops with the gate.
    Engine::Routine ClearEnteredLater();

    std::string _eventId;
    Engine::Ref<Engine::SceneObject> _closedGateMessageHandler;
    Engine::Ref<Engine::SceneObject> _gateMesh;
    Engine::Ref<Engine::Animator> _gateAnimator;
    Engine::Ref<Loomwork::Vfx> _vfx;
    Engine::Ref<Engine::SceneObject> _eventPointOnLevel;
    std::string _targetTeleportId;
    bool _shouldAutoFindEventPointOnLevel = false;
    std::string _overrideTargetLevelPoint;
    bool _isExit = false;
    std::string _skipPlacement;
    std::string _skipTicketPlacement;
    std::shared_ptr<IGameEventsController> _gameEventsController;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    bool _showActionStarted = false;
    Engine::Ref<HintArrow> _hintArrow;
    // TargetLevel's answer, read from the controller at each call.
    mutable std::string _targetLevel;
};

RUNTIME_TYPE_NAME(EventIslandGate, "Game.EventIslandGate")

// The conversions of these components' fields compile once, in event_island_gate.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EventIslandGate);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EventLevelGatePoint);

}  // namespace Game
