#pragma once

// The ship of a trade-port berth: it sails out along its leaving path and back in along its
// arrival path, waypoint by waypoint at a steady speed (faster when the player skipped the whole
// delivery time, which also shows the time-skipped effect when it arrives), or jumps to the end
// of a path at once.

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class TradePortShip : public Engine::Behaviour {
public:
    using Waypoints = std::vector<Engine::Ref<Engine::SceneObject>>;

    // Moves out of the port (hidden at the end) or into it (shown at the end). The routines run
    // on the caller's behaviour, so they stop with it.
    [[nodiscard]] Engine::Routine Leave(bool fast, std::function<void()> onUpdate = {});
    [[nodiscard]] Engine::Routine Arive(bool fast, std::function<void()> onUpdate = {});

    // Shows the ship and takes it along `waypoints`: at once to the last one when `fast`,
    // else from the first one on, each leg taking its length over the speed. `onUpdate` is
    // called after every pose change.
    [[nodiscard]] Engine::Routine Move(Waypoints waypoints, bool fast, bool enabledInEndpoint,
                                       std::function<void()> onUpdate);

    void SetPose(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    void SetActive(bool value) { SceneObject()->SetActive(value); }

    bool IsTimeSkipped() const { return _isTimeFullySkipped; }

    // The waiting screen's answer: true after the whole delivery time was skipped.
    void SetTimeFullySkipped(bool value) { _isTimeFullySkipped = value; }

    void SetWaypoints(Waypoints leave, Waypoints arrive) {
        _leaveWaypoints = std::move(leave);
        _ariveWaypoints = std::move(arrive);
    }

    template <class Self = TradePortShip>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_leaveWaypoints", &Self::_leaveWaypoints),
            Field("_ariveWaypoints", &Self::_ariveWaypoints),
            Field("_speed", &Self::_speed),
            Field("_speedTimeSkipped", &Self::_speedTimeSkipped),
        };
    }

private:
    Waypoints _leaveWaypoints;
    Waypoints _ariveWaypoints;
    float _speed = 3;
    float _speedTimeSkipped = 4;
    bool _isTimeFullySkipped = false;
};

RUNTIME_TYPE_NAME(TradePortShip, "Game.TradePortShip")

// The conversions of TradePortShip's fields compile once, in trade_port_ship.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradePortShip);

}  // namespace Game
