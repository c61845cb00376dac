#pragma once

// The quarry-with-transporter tutorial: once the player has bought the quarry, the camera
// follows the quarry's worker as it fills up at once and unloads, then the first element the
// transporter carries away, and comes back to the player one second after the element arrived.
// Meanwhile the joystick is off and the HUD locked. The tutorial runs as an island action and
// gives the player the controls back whatever ends it: the element's arrival, the loss of one
// of its objects (or of this component), or its time limit.

#include <memory>
#include <string>
#include <tuple>

#include "game/play/base_action.h"
#include "game/play/game_session_action.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class ICameraTarget;

// The island objects the tutorial drives: the quarry, the worker its house employs, the
// quarry's storehouse and the transporter that carries the quarry's output away. The island
// game's adapter over the production objects implements it and makes it through the missions'
// services (MissionServices::MakeQuarryTutorialObjects).
class QuarryTutorialObjects {
public:
    virtual ~QuarryTutorialObjects() = default;

    // Every one of them still exists and is enabled.
    virtual bool Alive() const = 0;

    virtual ICameraTarget* WorkerCameraTarget() = 0;
    // The worker's storage emptied and its behaviour started again.
    virtual void ResetWorker() = 0;
    virtual void WarpWorkerToQuarry() = 0;
    virtual void TurnWorkerToQuarry() = 0;

    virtual ResourceType WorkerResourceType() const = 0;
    virtual int WorkerStorageLimit() const = 0;
    virtual int WorkerFreePlace(ResourceType type) const = 0;
    // Adds what fits, up to `amount`.
    virtual void AddToWorker(ResourceType type, int amount, const std::string& placement) = 0;

    virtual int StorehouseFreePlace(ResourceType type) const = 0;
    virtual void RemoveFromStorehouse(ResourceType type, int amount,
                                      const std::string& placement) = 0;

    virtual void SetTransporterMovesOffline(bool value) = 0;
    // The camera target of the transporter's view of an element.
    virtual ICameraTarget* ElementCameraTarget(int element) = 0;

    // The transporter took an element from the storehouse; an element reached its end.
    Runtime::Event<int> ResourceSpawned;
    Runtime::Event<int> ResourceTransported;
};

class QuarryWithTransporterTutorialAction final : public BaseAction {
public:
    // The island game's view of the designer's storehouse, quarry and transporter (the objects
    // that carry them), made on first need; none when the island cannot drive them (or there is
    // no island game), and then the tutorial ends at once.
    const std::shared_ptr<QuarryTutorialObjects>& Objects();

    void SetParts(Engine::Ref<Engine::SceneObject> quarryStorehouse,
                  Engine::Ref<Engine::SceneObject> quarry,
                  Engine::Ref<Engine::SceneObject> transporter) {
        _quarryStorehouse = std::move(quarryStorehouse);
        _quarry = std::move(quarry);
        _transpoter = std::move(transporter);
        _objects = {};
    }

    template <class Self = QuarryWithTransporterTutorialAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_quarryStorehouse", &Self::_quarryStorehouse),
                          Field("_quarry", &Self::_quarry),
                          Field("_transpoter", &Self::_transpoter)};
    }

    // Queues the tutorial as an island action.
    void Execute() override;

    // Raised when this component is disabled or destroyed, so that a running tutorial ends.
    Runtime::Event<> Interrupted;

protected:
    void OnDisable() override { Interrupted.Raise(); }

private:
    Engine::Ref<Engine::SceneObject> _quarryStorehouse;
    Engine::Ref<Engine::SceneObject> _quarry;
    Engine::Ref<Engine::SceneObject> _transpoter;
    std::shared_ptr<QuarryTutorialObjects> _objects;
};

RUNTIME_TYPE_NAME(QuarryWithTransporterTutorialAction, "Game.QuarryWithTransporterTutorialAction")

class QuarryWithTransporterTutorialSessionAction final : public GameSessionAction {
public:
    static constexpr const char* Placement = "quarry_tutorial";
    static constexpr float DelayAfterTransportResourceMove = 1.0f;
    static constexpr float kWorkerFacingSeconds = 2.5f;
    // Game seconds after which the tutorial ends whatever it waits for.
    static constexpr float kTimeLimitSeconds = 60;

    explicit QuarryWithTransporterTutorialSessionAction(
        const Engine::Ref<QuarryWithTransporterTutorialAction>& action);

    void Execute() override;

    // Completes once; the transporter's subscriptions go with it.
    void SetCompleted() override;

private:
    Engine::Routine Run();
    Engine::Routine TimeLimit();
    // The controls and the camera back to the player, then completed; once. `other` is the
    // routine to stop besides the one that ends (none when both stopped already).
    void End(const Engine::RoutineHandle* other);
    // Joystick off and HUD locked, or both back.
    static void LockInput(bool locked);
    std::weak_ptr<QuarryWithTransporterTutorialSessionAction> WeakSelf();
    void FollowWithCamera(ICameraTarget* target);
    void StopCameraRoutine();
    void Unsubscribe();

    std::weak_ptr<QuarryWithTransporterTutorialAction> _action;
    std::shared_ptr<QuarryTutorialObjects> _objects;
    Engine::RoutineHandle _routine;
    Engine::RoutineHandle _timeLimitRoutine;
    Engine::RoutineHandle _cameraRoutine;
    int _currentElement = -1;
    bool _arrived = false;
    bool _ended = false;
    Runtime::ScopedSubscription _spawned;
    Runtime::ScopedSubscription _transported;
    Runtime::ScopedSubscription _interrupted;
};

// The conversions of QuarryWithTransporterTutorialAction's fields compile once, in
// quarry_with_transporter_tutorial_action.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuarryWithTransporterTutorialAction);

}  // namespace Game
