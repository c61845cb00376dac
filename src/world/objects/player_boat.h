#pragma once

// The hero's boat as the island's spawn points place it: a trigger target of the boat zones that
// announces when the hero boards it. PlayerBoatSpawnPoint keeps one boat: the first request
// copies the boat template at the point, later requests show the same boat again, and a boat
// returned to its pool is hidden until the next request.

#include <tuple>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/player_triggers.h"

namespace Game {

class PlayerBoat : public PlayerBoatTarget {
public:
    Runtime::Event<> PlayerGotOnBoat;

    // The hero boards: PlayerGotOnBoat.
    void BoardPlayer() { PlayerGotOnBoat.Raise(); }

    // Back to its spawn point's pool: hidden until requested again.
    void ReturnToPool();
};

RUNTIME_TYPE_NAME(PlayerBoat, "Game.PlayerBoat")

class PlayerBoatSpawnPoint : public Engine::Behaviour {
public:
    // The point's boat, shown at the point; made from the template on the first request. None
    // without a template.
    Engine::Ref<Game::PlayerBoat> PlayerBoat();

    void SetBoatTemplate(Engine::Ref<Game::PlayerBoat> boat) { _boatTemplate = std::move(boat); }

    template <class Self = PlayerBoatSpawnPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_boatTemplate", &Self::_boatTemplate)};
    }

private:
    Engine::Ref<Game::PlayerBoat> _boatTemplate;
    Engine::Ref<Game::PlayerBoat> _boat;
};

RUNTIME_TYPE_NAME(PlayerBoatSpawnPoint, "Game.PlayerBoatSpawnPoint")

}  // namespace Game
