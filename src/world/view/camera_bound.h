#pragma once

// The area of a level the game camera may show: a box collider of the level scene. The bound
// registers itself with the game camera when it is created.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class CameraBound : public Engine::Behaviour {
public:
    // The collider's box in world space; a box of no size at the bound's position without one.
    Engine::Bounds Bounds() const;

    void SetBoxCollider(Engine::Ref<Engine::BoxCollider> collider) {
        _boxCollider = std::move(collider);
    }

    template <class Self = CameraBound>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_boxCollider", &Self::_boxCollider)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::BoxCollider> _boxCollider;
};

RUNTIME_TYPE_NAME(CameraBound, "Game.CameraBound");

// The conversions of CameraBound's fields compile once, in camera_bound.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CameraBound);

}  // namespace Game
