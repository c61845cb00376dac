#pragma once

// The diving vehicle's door: closed while the hero is inside, open otherwise. It takes its
// pose at once when it starts, and swings to the other pose over a second at each change (a
// change during a swing sets off from where the door is).

#include <optional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class Bathyscaphe;

// A local position and turn of the door.
struct BathyscapheDoorPose {
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::Identity();

    template <class Self = BathyscapheDoorPose>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_position", &Self::position), Field("_rotation", &Self::rotation)};
    }
};

class BathyscapheDoor final : public Engine::Behaviour {
public:
    static constexpr float kSwingTime = 1;

    // Whether a swing is under way.
    bool Swinging() const { return _swing.has_value(); }

    template <class Self = BathyscapheDoor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_openedPose", &Self::_openedPose),
                          Field("_closedPose", &Self::_closedPose)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const BathyscapheDoorPose& Target() const;

    BathyscapheDoorPose _openedPose;
    BathyscapheDoorPose _closedPose;
    Engine::Ref<Bathyscaphe> _bathyscaphe;
    Runtime::ScopedSubscription _changed;
    // The swing's progress, 0 to 1; none while the door stands.
    std::optional<float> _swing;
};

RUNTIME_TYPE_NAME(BathyscapheDoorPose, "Game.BathyscapheDoorPose");
RUNTIME_TYPE_NAME(BathyscapheDoor, "Game.BathyscapheDoor");

// The conversions of the door's fields compile once, in bathyscaphe_door.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheDoorPose);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscapheDoor);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscapheDoor);

}  // namespace Game
