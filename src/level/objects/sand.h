#pragma once

// A beach: where a boat lands the hero, the point of its box closest to the boat. Zones that
// track it drop it when it is switched off.

#include <tuple>

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "world/behaviour_trigger.h"

namespace Game {

class Sand : public TrackableBehaviour {
public:
    Engine::Vector3 GetExit(const Engine::Vector3& position) const {
        return _collider->ClosestPoint(position);
    }

    void SetCollider(Engine::Ref<Engine::BoxCollider> collider) { _collider = std::move(collider); }

    template <class Self = Sand>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_collider", &Self::_collider)};
    }

private:
    Engine::Ref<Engine::BoxCollider> _collider;
};

RUNTIME_TYPE_NAME(Sand, "Game.Sand");

}  // namespace Game
