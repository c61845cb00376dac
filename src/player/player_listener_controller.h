#pragma once

// The hero's audio listener (a component of its listener object): while it is enabled the sound
// manager's own listener is off, so the world is heard from the hero's place; its forward stays
// the world's, so left and right stay tied to the screen as the hero turns.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class PlayerListenerController : public Engine::Behaviour {
public:
    template <class Self = PlayerListenerController>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_worldOrientation", &Self::_worldOrientation)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Vector3 _worldOrientation{0, 0, 1};
};

RUNTIME_TYPE_NAME(PlayerListenerController, "Game.PlayerListenerController");

// The conversions of PlayerListenerController's fields compile once, in
// player_listener_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerListenerController);

}  // namespace Game
