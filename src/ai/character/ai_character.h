#pragma once

// The base of the island's AI characters (workers, later animals and enemies): a character that
// walks on the navigation mesh through its agent, keeps its save key in its entity id and runs
// one behaviour routine, which a kind supplies.
//
// The behaviour routine starts when the character is enabled, once its agent stands on the mesh
// and the start delay has passed; disabling the character stops it. RestartBehaviourRoutine drops
// the running routine and the walk and starts the behaviour anew.
//
// MoveTo walks to the point of the mesh nearest to a target (sampled within 10 m) and ends when
// the agent is within its radius plus 1 m of it (reached; the agent walks on to the point) or
// when no path leads there or the walk stopped short (missed); LastMoveReached tells which.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "world/behaviour_trigger.h"
#include "world/entity_id.h"

namespace Game {

class AICharacter : public TrackableBehaviour {
public:
    static constexpr float SampleDistance = 10;
    static constexpr float ReachedDistance = 1;

    // Places the character (warping its agent) and, with a non-empty `entityId`, gives its entity
    // id that value. `spawned` marks a character made at run time rather than authored.
    void Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                    bool spawned, const std::string& entityId = {});

    const Engine::Ref<Engine::NavMeshAgent>& Agent() const { return _agent; }

    void SetAgent(Engine::Ref<Engine::NavMeshAgent> agent) { _agent = std::move(agent); }

    const Engine::Ref<EntityId>& GetEntityId() const { return _entityId; }

    void SetEntityId(Engine::Ref<EntityId> entityId) { _entityId = std::move(entityId); }

    void SetStartDelay(float seconds) { _startDelay = seconds; }

    bool IsSpawned() const { return _spawned; }

    // Where the last Initialize placed it (its own position before any).
    const Engine::Vector3& InitialPosition() const { return _initialPosition; }

    void RestartBehaviourRoutine();

    // Walks to `target`; see LastMoveReached.
    Engine::Routine MoveTo(Engine::Vector3 target);

    bool LastMoveReached() const { return _lastMoveReached; }

    // Turns to face `point` across the ground.
    void LookAt(const Engine::Vector3& point);

    void ResetPath();

    template <class Self = AICharacter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_agent", &Self::_agent), Field("_entityId", &Self::_entityId),
                          Field("_startDelay", &Self::_startDelay)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The kind's work; the base does nothing.
    virtual Engine::Routine BehaviourRoutine();

private:
    Engine::Routine RunBehaviour();

    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<EntityId> _entityId;
    float _startDelay = 0;

    Engine::Vector3 _initialPosition;
    bool _spawned = false;
    bool _lastMoveReached = false;
    Engine::RoutineHandle _behaviourRoutine;
};

}  // namespace Game
