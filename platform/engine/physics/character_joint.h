#pragma once

// A ball joint with limits, as ragdolls link their bones: it holds the body of its object to
// `ConnectedBody` (or to a fixed point in the world when none) at `Anchor`, letting it twist
// about `Axis` between the twist limits and swing about `SwingAxis` and the third axis within
// the swing limits (degrees). Anchor and axes are in the object's local space.
//
// The joint acts while the body on its object and the connected one are live and moving (not
// kinematic): a ragdoll animated kinematically is inert until its bodies are switched to moving.
// With
// `AutoConfigureConnectedAnchor` (the default) the connected anchor is where the anchor lies in
// the connected body's space when the joint starts acting; otherwise `ConnectedAnchor` says so.
// A joint pulled by more than `BreakForce` (newtons; unlimited by default) breaks: it is
// destroyed.

#include <tuple>

#include "platform/engine/mathf.h"
#include "platform/engine/physics/physics_component.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class CharacterJoint final : public PhysicsComponent {
public:
    const Ref<Rigidbody>& ConnectedBody() const { return _connectedBody; }

    void SetConnectedBody(Ref<Rigidbody> body);

    const Vector3& Anchor() const { return _anchor; }

    void SetAnchor(const Vector3& anchor);

    const Vector3& Axis() const { return _axis; }

    void SetAxis(const Vector3& axis);

    const Vector3& SwingAxis() const { return _swingAxis; }

    void SetSwingAxis(const Vector3& axis);

    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }

    void SetAutoConfigureConnectedAnchor(bool automatic);

    const Vector3& ConnectedAnchor() const { return _connectedAnchor; }

    void SetConnectedAnchor(const Vector3& anchor);

    float LowTwistLimit() const { return _lowTwistLimit; }

    float HighTwistLimit() const { return _highTwistLimit; }

    void SetTwistLimits(float low, float high);

    float Swing1Limit() const { return _swing1Limit; }

    float Swing2Limit() const { return _swing2Limit; }

    void SetSwingLimits(float swing1, float swing2);

    float BreakForce() const { return _breakForce; }

    void SetBreakForce(float force);

    // Whether the joint holds its bodies now.
    bool IsActing() const;

    template <class Self = CharacterJoint>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("connectedBody", &Self::ConnectedBody, &Self::SetConnectedBody),
            Runtime::Property("anchor", &Self::Anchor, &Self::SetAnchor),
            Runtime::Property("axis", &Self::Axis, &Self::SetAxis),
            Runtime::Property("swingAxis", &Self::SwingAxis, &Self::SetSwingAxis),
            Runtime::Property("autoConfigureConnectedAnchor", &Self::AutoConfigureConnectedAnchor,
                              &Self::SetAutoConfigureConnectedAnchor),
            Runtime::Property("connectedAnchor", &Self::ConnectedAnchor, &Self::SetConnectedAnchor),
            Runtime::Field("lowTwistLimit", &Self::_lowTwistLimit),
            Runtime::Field("highTwistLimit", &Self::_highTwistLimit),
            Runtime::Field("swing1Limit", &Self::_swing1Limit),
            Runtime::Field("swing2Limit", &Self::_swing2Limit),
            Runtime::Property("breakForce", &Self::BreakForce, &Self::SetBreakForce),
        };
    }

private:
    friend class Physics::World;

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _axis = Vector3::Right();
    Vector3 _swingAxis = Vector3::Up();
    bool _autoConfigureConnectedAnchor = true;
    Vector3 _connectedAnchor;
    float _lowTwistLimit = -20;
    float _highTwistLimit = 70;
    float _swing1Limit = 40;
    float _swing2Limit = 40;
    float _breakForce = Mathf::Infinity;
};

RUNTIME_TYPE_NAME(CharacterJoint, "Engine.CharacterJoint")

}  // namespace Engine
