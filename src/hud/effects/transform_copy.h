#pragma once

// Follows another transform: after every frame's updates it takes the target's world position,
// world rotation and local scale, each only when its flag is set. Nothing without a target.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class TransformCopy final : public Engine::Behaviour {
public:
    // The object whose transform it copies.
    void UpdateTarget(Engine::Ref<Engine::SceneObject> target) { _target = std::move(target); }

    void SetFlags(bool position, bool rotation, bool scale) {
        _copyPosition = position;
        _copyRotation = rotation;
        _copyScale = scale;
    }

    template <class Self = TransformCopy>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_copyPosition", &Self::_copyPosition),
                          Field("_copyRotation", &Self::_copyRotation),
                          Field("_copyScale", &Self::_copyScale), Field("_target", &Self::_target)};
    }

protected:
    void LateUpdate() override;

private:
    bool _copyPosition = false;
    bool _copyRotation = false;
    bool _copyScale = false;
    Engine::Ref<Engine::SceneObject> _target;
};

RUNTIME_TYPE_NAME(TransformCopy, "Game.TransformCopy")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TransformCopy);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TransformCopy);

}  // namespace Game
