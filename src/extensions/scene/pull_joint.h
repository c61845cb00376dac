#pragma once

// Pulls an object toward the joint every frame: the same fraction (the speed) of the remaining
// distance each frame, whatever the frame's length, until it is closer than 0.01.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class PullJoint final : public Engine::Behaviour {
public:
    static constexpr float MinSpeed = 0.01f;
    static constexpr float MaxSpeed = 1;

    // None when there is none or its object is gone.
    Engine::Transform* PulledObject() const;

    void SetPulledObject(Engine::Transform* pulledObject);

    float Speed() const { return _speed; }

    // Kept within MinSpeed .. MaxSpeed.
    void SetSpeed(float speed);

    // Puts the pulled object at the joint.
    void Sync();

    template <class Self = PullJoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_pulledObject", &Self::_pulledObject),
            Field("_speed", &Self::_speed),
        };
    }

protected:
    void Update() override;

private:
    // The object whose transform is pulled.
    Engine::Ref<Engine::SceneObject> _pulledObject;
    float _speed = MinSpeed;
};

RUNTIME_TYPE_NAME(PullJoint, "Loomwork.PullJoint")

// A retired component that still sits in old content: it removes itself once created.
class MetaObjectsSkinSelector final : public Engine::Behaviour {
protected:
    void Awake() override;
};

RUNTIME_TYPE_NAME(MetaObjectsSkinSelector, "Loomwork.MetaObjectsSkinSelector")

}  // namespace Loomwork
