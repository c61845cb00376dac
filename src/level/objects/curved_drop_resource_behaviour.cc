/*
 * Throws a dropped pickup along a curve to a random spot at a set horizontal distance and reports
 * it ready once it has landed. InitializeRoutine picks the spot and the heights, waits for
 * FlightRoutine, then passes the callback to ReadyRoutine, while the turning routines run beside
 * the flight. The flight reads both heights from members, so they must be final before it starts.
 */
#include "level/objects/curved_drop_resource_behaviour.h"

#include <cmath>
#include <string>
#include <unordered_set>

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// Shared by all pickups, so a name is reported once however many are dropped; the process reset
// below empties it.
std::unordered_set<std::string>& ReportedTemplates() {
    static std::unordered_set<std::string> reported;
    return reported;
}

RUNTIME_PROCESS_RESET(Game, [] { ReportedTemplates().clear(); });

}  // namespace

void CurvedDropResourceBehaviour::ReportMissingSettings() const {
    const std::string& name = SceneObject()->Name();
    if (ReportedTemplates().insert(name).second) {
        Runtime::Console::LogError("CurvedDropResourceBehaviour on '" + name
                                   + "' has no settings; the pickup is ready at once.");
    }
}

Engine::Routine CurvedDropResourceBehaviour::InitializeRoutine(Engine::Vector3 position,
                                                               ReadyCallback readyToCollect) {
    if (!_settings) {
        ReportMissingSettings();
        Ready(readyToCollect, true);
        co_return;
    }
    Engine::Vector3 direction = Engine::Random::OnUnitSphere();
    direction.y = 0;
    // Normalized again after y is dropped, so the throw always covers the full distance: (0.6,
    // 0.8, 0) becomes (1, 0, 0), and a distance of 2 stays 2 instead of shrinking to 1.2.
    direction = direction.Normalized();
    // The one-sided option folds z to the negative side, 0.6 becoming -0.6, while x stays free: a
    // half circle of directions.
    const float dz = _fallOneZDirection ? -std::abs(direction.z) : direction.z;
    const float distance = _settings->FallDistance();
    const Engine::Vector3 target{position.x + direction.x * distance, position.y,
                                 position.z + dz * distance};
    _realTargetHeight = _settings->TargetHeight();
    _topTargetHeight = _settings->TopHeight();
    if (const auto ground = Engine::NavMesh::SamplePosition(target, kGroundSearchDistance,
                                                            NavMeshLayerMask::Walkable())) {
        // The heights are offsets above the ground: 0.5 over ground at 2 gives 2.5. If no ground
        // is found they are used as world heights.
        _realTargetHeight += ground->position.y;
        _topTargetHeight += ground->position.y;
    }
    if (_randomizeRotation) {
        if (Mesh()) {
            Mesh()->SetLocalRotation(Engine::Random::RotationUniform());
        }
        const Engine::RoutineHandle tumble = StartRoutine(TumbleRoutine());
        StartRoutine(RotateAroundRoutine());
        co_yield FlightRoutine(target);
        StopRoutine(tumble);
        // Started rather than awaited, so this routine ends at landing; the other branch ends only
        // after the pickup is ready.
        StartRoutine(ReadyRoutine(std::move(readyToCollect)));
    } else {
        SetTargetRotation();
        StartRoutine(RotateAroundRoutine());
        co_yield FlightRoutine(target);
        co_yield ReadyRoutine(std::move(readyToCollect));
    }
}

Engine::Routine CurvedDropResourceBehaviour::FlightRoutine(Engine::Vector3 target) {
    const Engine::Vector3 start = Transform().Position();
    float t = 0;
    while (true) {
        // An authored time of 0 or less (or not a number) lands at once.
        const float time = _settings->Time();
        t = time > 0 ? t + Engine::Time::DeltaTime() / time : 1;
        const float c = Engine::Mathf::Clamp01(_settings->DistanceCurve().Evaluate(t));
        // The base changes halfway from the start height to the landing height. The switch is
        // smooth only if the height curve is at 1 there: with start 1, landing 0 and top 4, a
        // value of 1 gives 4 on both sides, but 0.9 gives 3.7 and then 3.6.
        const float base = t <= 0.5f ? start.y : _realTargetHeight;
        const float k = Engine::Mathf::Clamp01(_settings->HeightCurve().Evaluate(t));
        Transform().SetPosition({start.x + (target.x - start.x) * c,
                                 base + (_topTargetHeight - base) * k,
                                 start.z + (target.z - start.z) * c});
        // Tested after the move, so the last position, with t at or past 1, is applied before the
        // routine ends.
        if (t >= 1) {
            if (_vfx) {
                _vfx->Play();
            }
            co_return;
        }
        co_yield nullptr;
    }
}

Engine::Routine CurvedDropResourceBehaviour::TumbleRoutine() {
    const Engine::Vector3 axis = Engine::Random::RotationUniform().EulerAngles();
    float w = 1;
    while (w >= 0) {
        if (Engine::Transform* mesh = Mesh()) {
            const Engine::Quaternion turned =
                mesh->LocalRotation() * Engine::Quaternion::AngleAxis(w * 3, axis);
            // As w falls, the spin weakens and the pull towards the rest rotation grows. Left
            // alone this takes about 6.7 s (1 / 0.15), but landing stops it sooner if the flight
            // is shorter.
            mesh->SetLocalRotation(Engine::Quaternion::Slerp(turned, RestRotation(), 1 - w));
        }
        w -= Engine::Time::DeltaTime() * 0.15f;
        co_yield nullptr;
    }
}

Engine::Routine CurvedDropResourceBehaviour::ReadyRoutine(ReadyCallback readyToCollect) {
    co_yield Engine::WaitForSeconds{_collectDelay};
    Ready(readyToCollect, true);
}

RUNTIME_RECORD_CONVERSIONS(CurvedDropResourceBehaviour)

void RegisterCurvedDropResourceBehaviourComponentTypes() {
    Engine::ComponentTypes::Register<CurvedDropResourceBehaviour>();
}

}  // namespace Game
