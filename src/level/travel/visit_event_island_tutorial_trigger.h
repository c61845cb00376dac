#pragma once

// Leads the player towards the running event's island once: as an event starts (or the island
// comes into play with one running) the trigger queues an island action; when it runs and the
// event has a ship tutorial whose island the player has not visited yet, a purple arrow marks
// the way there (a default arrow standing on the same spot gives way) and the camera looks at it
// for a second. The flag and the arrow's point are shared by every trigger, so one tutorial is
// queued at a time, and a mission's own camera focus on that spot stands aside.

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "game/play/game_session_action.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IGameEventsController;

class VisitEventIslandTutorialTrigger final : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // The squared distance within which a default arrow gives way to the tutorial's arrow.
    static constexpr float kDefaultArrowSqrDistance = 10;
    static constexpr float kQueueDelaySeconds = 0.1f;
    static constexpr float kFocusSeconds = 1;

    VisitEventIslandTutorialTrigger();
    ~VisitEventIslandTutorialTrigger() override;

    // What the scene sets, before the component is enabled.
    void SetTarget(Engine::Ref<Engine::SceneObject> target, Engine::Vector3 hintOffset) {
        _target = std::move(target);
        _hintOffset = hintOffset;
    }

    // A tutorial was queued and has not ended.
    [[nodiscard]] static bool IsTutorialActive() { return _isTutorialActive; }

    // The queued tutorial's point (the target plus the offset); zero while none is queued.
    [[nodiscard]] static const Engine::Vector3& TutorialTargetPosition() {
        return _tutorialTargetPosition;
    }

    // An event with a ship tutorial runs and the player has not visited its island.
    [[nodiscard]] static bool ShouldTutorialHappen();
    static void ResetStatics();

    // Points the way when the tutorial should happen, then calls `callback`; otherwise resets the
    // shared state and calls it at once.
    void StartTutorial(Callback callback);

    template <class Self = VisitEventIslandTutorialTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_target", &Self::_target),
                          Field("_hintOffset", &Self::_hintOffset)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TryStart();
    Engine::Routine TryStartRoutine();
    Engine::Routine TutorialRoutine(Callback callback);

    Engine::Ref<Engine::SceneObject> _target;
    Engine::Vector3 _hintOffset{};
    Engine::RoutineHandle _routine;
    bool _tryStartPending = false;
    Runtime::ScopedSubscription _eventStarted;

    static bool _isTutorialActive;
    static Engine::Vector3 _tutorialTargetPosition;
};

// The island action that runs a trigger's tutorial; it completes when the tutorial ends.
class VisitEventIslandTutorialAction final : public GameSessionAction {
public:
    explicit VisitEventIslandTutorialAction(Engine::Ref<VisitEventIslandTutorialTrigger> trigger);

    void Execute() override;

private:
    Engine::Ref<VisitEventIslandTutorialTrigger> _trigger;
};

RUNTIME_TYPE_NAME(VisitEventIslandTutorialTrigger, "Game.VisitEventIslandTutorialTrigger")

// The fields' conversions compile once, in visit_event_island_tutorial_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VisitEventIslandTutorialTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(VisitEventIslandTutorialTrigger);

}  // namespace Game
