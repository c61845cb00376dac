#include "ai/character/ai_character.h"

#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Game {

void AICharacter::Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                             bool spawned, const std::string& entityId) {
    _spawned = spawned;
    _initialPosition = position;
    Transform().SetPosition(position);
    Transform().SetRotation(rotation);
    if (_agent && _agent->IsActiveAndEnabled()) {
        _agent->Warp(position);
    }
    // A saved id is taken back; a character made at run time whose id is still to come (a
    // dynamic id) takes a new one. An authored id stays.
    if (_entityId && (!entityId.empty() || !_entityId->IsValid())) {
        _entityId->SetId(entityId);
    }
}

void AICharacter::Awake() {
    _initialPosition = Transform().Position();
}

void AICharacter::OnEnable() {
    TrackableBehaviour::OnEnable();
    _behaviourRoutine = StartRoutine(RunBehaviour());
}

void AICharacter::OnDisable() {
    _behaviourRoutine = {};
    TrackableBehaviour::OnDisable();
}

void AICharacter::RestartBehaviourRoutine() {
    StopRoutine(_behaviourRoutine);
    ResetPath();
    if (IsActiveAndEnabled()) {
        _behaviourRoutine = StartRoutine(RunBehaviour());
    }
}

Engine::Routine AICharacter::RunBehaviour() {
    co_yield Engine::WaitUntil{[this] {
        return !_agent || _agent->IsOnNavMesh();
    }};
    if (_startDelay > 0) {
        co_yield Engine::WaitForSeconds{_startDelay};
    }
    co_yield BehaviourRoutine();
}

Engine::Routine AICharacter::BehaviourRoutine() {
    co_return;
}

Engine::Routine AICharacter::MoveTo(Engine::Vector3 target) {
    _lastMoveReached = false;
    if (!_agent || !_agent->IsOnNavMesh()) {
        co_return;
    }
    auto hit = Engine::NavMesh::SamplePosition(target, SampleDistance, _agent->AreaMask());
    if (!hit || !_agent->SetDestination(hit->position)) {
        co_return;
    }
    const Engine::Vector3 destination = hit->position;
    const float reach = _agent->Radius() + ReachedDistance;
    while (true) {
        co_yield nullptr;
        if (!_agent || !_agent->IsOnNavMesh()) {
            co_return;
        }
        if (Engine::Vector3::Distance(_agent->NextPosition(), destination) <= reach) {
            // Reached; the agent still walks the rest of its path to the point itself.
            _lastMoveReached = true;
            co_return;
        }
        if (!_agent->HasPath()) {
            // The path ended short of the destination (a partial path) or was dropped.
            co_return;
        }
    }
}

void AICharacter::LookAt(const Engine::Vector3& point) {
    Engine::Vector3 direction = point - Transform().Position();
    direction.y = 0;
    if (direction.SqrMagnitude() > 0) {
        Transform().SetRotation(Engine::Quaternion::LookRotation(direction));
    }
}

void AICharacter::ResetPath() {
    if (_agent) {
        _agent->ResetPath();
    }
}

}  // namespace Game
