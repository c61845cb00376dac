#pragma once

// Keeps an object's direct children where they are in the world while the object itself moves,
// turns or scales (also while the scene is edited): each frame the object's transform reports a
// change, the children are moved, turned and scaled back by the difference from the pose cached
// the frame before. With `rotateButKeepGeometry` the children turn with the object but keep
// their size and place; with `keepColliders` the centres of the object's box, sphere and
// capsule colliders and navigation obstacles move back too.

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/type_info.h"

namespace Tarn {

class ChildrenTransformFreezer final : public Engine::Behaviour {
public:
    ChildrenTransformFreezer(bool affectDisabled, bool keepColliders, bool rotateButKeepGeometry)
        : _affectDisabled(affectDisabled)
        , _keepColliders(keepColliders)
        , _rotateButKeepGeometry(rotateButKeepGeometry) {}

protected:
    void Awake() override { Cache(); }

    void Update() override;

private:
    void Cache();
    void MoveColliderCentres();

    bool _affectDisabled;
    bool _keepColliders;
    bool _rotateButKeepGeometry;
    Engine::Vector3 _localPosition;
    Engine::Vector3 _position;
    Engine::Quaternion _rotation;
    Engine::Vector3 _scale;
};

RUNTIME_TYPE_NAME(ChildrenTransformFreezer, "Tarn.ChildrenTransformFreezer")

}  // namespace Tarn
