#pragma once

// How a pickup lands after it was created, and when it may be collected. A motion is a component
// on the pickup's object; the pickup starts it with a "ready" callback and keeps the routine it
// runs, to stop it when the pickup is collected.
//
// - BounceResourceBehaviour pops the model out in place (0 -> 1.3 -> 1 in 0.4 s) and is ready at
//   the end; it does not spin.
// - DropDownResourceBehaviour sinks to height 0.5 in 0.5 s, is ready, then spins.
// - CurvedDropResourceBehaviour (curved_drop_resource_behaviour.h) throws it onto the ground.

#include <functional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ResourceBehaviour : public Engine::Behaviour {
public:
    using ReadyCallback = std::function<void(bool)>;

    // Not ready, the model's world rotation reset, then the kind's landing routine started on
    // this behaviour; the pickup stops it through the returned handle.
    Engine::RoutineHandle Initialize(const Engine::Vector3& position, ReadyCallback readyToCollect);

    // The model turned to its rest rotation.
    void SetTargetRotation();

    // The model's transform; null without a model.
    Engine::Transform* Mesh() const { return _mesh ? &_mesh->Transform() : nullptr; }

    void SetMesh(Engine::Ref<Engine::SceneObject> mesh) { _mesh = std::move(mesh); }

    const Engine::Vector3& MeshRotationAxis() const { return _meshRotationAxis; }

    float MeshRotationAngle() const { return _meshRotationAngle; }

    void SetMeshRotation(const Engine::Vector3& axis, float angle) {
        _meshRotationAxis = axis;
        _meshRotationAngle = angle;
    }

    template <class Self = ResourceBehaviour>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_mesh", &Self::_mesh),
                          Field("_meshRotationAxis", &Self::_meshRotationAxis),
                          Field("_meshRotationAngle", &Self::_meshRotationAngle)};
    }

protected:
    virtual Engine::Routine InitializeRoutine(Engine::Vector3 position,
                                              ReadyCallback readyToCollect) = 0;

    // The idle spin: towards t x 180 degrees about the world up axis, smoothed (about half a turn
    // a second) until the object is switched off.
    virtual Engine::Routine RotateAroundRoutine();

    // This object in a straight line from where it is to `target` in `time` seconds; ends on
    // the first frame that finds the way done.
    Engine::Routine MoveRoutine(Engine::Vector3 target, float time);

    Engine::Quaternion RestRotation() const {
        return Engine::Quaternion::AngleAxis(_meshRotationAngle, _meshRotationAxis);
    }

    static void Ready(const ReadyCallback& callback, bool value) {
        if (callback) {
            callback(value);
        }
    }

private:
    Engine::Ref<Engine::SceneObject> _mesh;
    Engine::Vector3 _meshRotationAxis{0, 1, 0};
    float _meshRotationAngle = 0;
};

class BounceResourceBehaviour final : public ResourceBehaviour {
protected:
    Engine::Routine InitializeRoutine(Engine::Vector3 position,
                                      ReadyCallback readyToCollect) override;
    Engine::Routine RotateAroundRoutine() override;
    // Kills the bounce without completing it.
    void OnDisable() override;
};

class DropDownResourceBehaviour final : public ResourceBehaviour {
public:
    static constexpr float kHeight = 0.5f;
    static constexpr float kTime = 0.5f;

protected:
    Engine::Routine InitializeRoutine(Engine::Vector3 position,
                                      ReadyCallback readyToCollect) override;
};

RUNTIME_TYPE_NAME(ResourceBehaviour, "Game.ResourceBehaviour");
RUNTIME_TYPE_NAME(BounceResourceBehaviour, "Game.BounceResourceBehaviour");
RUNTIME_TYPE_NAME(DropDownResourceBehaviour, "Game.DropDownResourceBehaviour");

// The conversions of these components' fields compile once, in resource_behaviour.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BounceResourceBehaviour);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DropDownResourceBehaviour);

}  // namespace Game
