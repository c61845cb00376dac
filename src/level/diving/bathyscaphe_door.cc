/*
 * Moves a door between its opened and closed poses as the parent vehicle's door state changes.
 * Enabling snaps to the current pose; later changes start a swing that Update carries out.
 */
#include "level/diving/bathyscaphe_door.h"

#include <algorithm>

#include "level/diving/bathyscaphe.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

// Without a parent vehicle the door stays open.
const BathyscapheDoorPose& BathyscapheDoor::Target() const {
    return !_bathyscaphe || _bathyscaphe->DoorOpened() ? _openedPose : _closedPose;
}

void BathyscapheDoor::OnEnable() {
    _bathyscaphe = SceneObject()->GetComponentInParent<Bathyscaphe>();
    _swing.reset();
    if (_bathyscaphe) {
        // The callback captures this, so OnDisable must drop the subscription. A change during a
        // swing restarts the clock from wherever the door is.
        _changed = _bathyscaphe->DoorStateChanged.Subscribe([this] { _swing = 0.0f; });
    }
    Transform().SetLocalPosition(Target().position);
    Transform().SetLocalRotation(Target().rotation);
}

void BathyscapheDoor::OnDisable() {
    _changed = {};
    _swing.reset();
}

void BathyscapheDoor::Update() {
    if (!_swing) {
        return;
    }
    *_swing += Engine::Time::DeltaTime() / kSwingTime;
    const BathyscapheDoorPose& target = Target();
    const Engine::Vector3 at = Transform().LocalPosition();
    // The fraction applies to the distance still left, not the whole way: steps at 0.25 and 0.5
    // cover 62.5% of it. At 1 the position lands exactly on the target.
    Transform().SetLocalPosition(at + (target.position - at) * std::clamp(*_swing, 0.0f, 1.0f));
    Transform().SetLocalRotation(
        Engine::Quaternion::Slerp(Transform().LocalRotation(), target.rotation, *_swing));
    if (*_swing >= 1) {
        _swing.reset();
    }
}

RUNTIME_RECORD_CONVERSIONS(BathyscapheDoorPose)
RUNTIME_RECORD_CONVERSIONS(BathyscapheDoor)
ENGINE_COMPONENT_TYPE(BathyscapheDoor)

}  // namespace Game
