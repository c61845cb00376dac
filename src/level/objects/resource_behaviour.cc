/*
 * Runs a pickup's landing: Initialize reports not ready, then starts the routine of the concrete
 * motion, which moves or scales the pickup and reports ready through the same callback. The bounce
 * leaves its timing to a tween sequence tagged with the behaviour, while the drop-down chains its
 * fall, the report and an endless spin inside one routine.
 */
#include "level/objects/resource_behaviour.h"

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"

namespace Game {

Engine::RoutineHandle ResourceBehaviour::Initialize(const Engine::Vector3& position,
                                                    ReadyCallback readyToCollect) {
    // Has to come before the routine starts: a bounce without a model reports ready in its very
    // first step, and a later false would undo that.
    Ready(readyToCollect, false);
    if (_mesh) {
        _mesh->Transform().SetRotation(Engine::Quaternion::Identity());
    }
    return StartRoutine(InitializeRoutine(position, std::move(readyToCollect)));
}

void ResourceBehaviour::SetTargetRotation() {
    if (_mesh) {
        _mesh->Transform().SetLocalRotation(RestRotation());
    }
}

Engine::Routine ResourceBehaviour::RotateAroundRoutine() {
    float t = 0;
    while (true) {
        const float delta = Engine::Time::DeltaTime();
        t += delta;
        // The wanted angle grows by 180 degrees a second, and each frame closes delta * 5 of the
        // gap to it, so a frame of 0.1 s closes half.
        const Engine::Quaternion wanted = Engine::Quaternion::AngleAxis(t * 180, {0, 1, 0});
        Transform().SetRotation(
            Engine::Quaternion::Slerp(Transform().Rotation(), wanted, delta * 5));
        co_yield nullptr;
    }
}

Engine::Routine ResourceBehaviour::MoveRoutine(Engine::Vector3 target, float time) {
    const Engine::Vector3 start = Transform().Position();
    float t = 0;
    while (true) {
        // `time` divides here, so it must be above zero. The position is set before the end test,
        // so that the frame which reaches 1 still moves the object.
        t += Engine::Time::DeltaTime() / time;
        Transform().SetPosition(Engine::Vector3::Lerp(start, target, t));
        if (t >= 1) {
            co_return;
        }
        co_yield nullptr;
    }
}

Engine::Routine BounceResourceBehaviour::InitializeRoutine(Engine::Vector3 position,
                                                           ReadyCallback readyToCollect) {
    PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof, position,
                                        Engine::Quaternion::Identity());
    if (Engine::Transform* mesh = Mesh()) {
        mesh->SetLocalScale(Engine::Vector3::Zero());
        // The sequence outlives this routine, which ends after one yield. Tagging it with `this`
        // is what lets OnDisable find and kill it.
        Engine::Tweens::Sequence()
            .Append(Engine::TransformTweens::Scale(*mesh, 1.3f, 0.2f))
            .Append(Engine::TransformTweens::Scale(*mesh, 1.0f, 0.2f))
            .AppendCallback([readyToCollect] { Ready(readyToCollect, true); })
            .SetTarget(this);
    } else {
        Ready(readyToCollect, true);
    }
    co_yield nullptr;
}

Engine::Routine BounceResourceBehaviour::RotateAroundRoutine() {
    co_return;
}

void BounceResourceBehaviour::OnDisable() {
    // Killing also drops the pending callback, so a pickup switched off in mid-pop is not reported
    // ready later.
    Engine::Tweens::KillTarget(this);
}

Engine::Routine DropDownResourceBehaviour::InitializeRoutine(Engine::Vector3 position,
                                                             ReadyCallback readyToCollect) {
    // kHeight is a world height, not an offset: a drop at (1, 3, 1) ends at (1, 0.5, 1).
    co_yield MoveRoutine({position.x, kHeight, position.z}, kTime);
    // Reported before the spin, because the spin never returns.
    Ready(readyToCollect, true);
    co_yield RotateAroundRoutine();
}

RUNTIME_RECORD_CONVERSIONS(BounceResourceBehaviour)
RUNTIME_RECORD_CONVERSIONS(DropDownResourceBehaviour)

void RegisterResourceBehaviourComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<BounceResourceBehaviour>();
    ComponentTypes::Register<DropDownResourceBehaviour>();
}

}  // namespace Game
