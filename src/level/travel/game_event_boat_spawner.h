#pragma once

// The boat of a live event: while the event runs, the spawn point's boat is placed and, until the
// player has boarded it once during that event, marked with a purple hint arrow. The boat is
// asked for again when an event is about to start and whenever the island comes into play, and
// removed when its event is no longer the running one or has completed.

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "level/objects/player_boat.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameSession;
class IGameEventsController;

class GameEventBoatSpawner : public Engine::Behaviour {
public:
    // The game manager's controller runs the spawner's event.
    bool IsAvailable() const;

    // True places the boat (and its arrow while not boarded in this event), false removes them.
    virtual void SetActive(bool active);

    const Engine::Ref<PlayerBoat>& Boat() const { return _boat; }

    const Engine::Ref<HintArrow>& GetHintArrow() const { return _hintArrow; }

    void SetSpawnPoint(Engine::Ref<PlayerBoatSpawnPoint> point) { _spawnPoint = std::move(point); }

    void SetEventId(std::string id) { _eventId = std::move(id); }

    template <class Self = GameEventBoatSpawner>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_spawnPoint", &Self::_spawnPoint),
                          Field("_eventId", &Self::_eventId)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh() { SetActive(IsAvailable()); }

    void OnPlayerGotOnBoat();
    void DestroyHintArrow();

    Engine::Ref<PlayerBoatSpawnPoint> _spawnPoint;
    std::string _eventId;
    Engine::Ref<PlayerBoat> _boat;
    Engine::Ref<HintArrow> _hintArrow;
    Runtime::ScopedSubscription _boarded;
    // What the enable subscribed to, kept so the disable lets go of the same objects.
    std::shared_ptr<IGameEventsController> _controller;
    Runtime::ScopedSubscription _beforeEventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    Engine::Ref<GameSession> _session;
    Runtime::ScopedSubscription _running;
};

RUNTIME_TYPE_NAME(GameEventBoatSpawner, "Game.GameEventBoatSpawner")

// The conversions of GameEventBoatSpawner's fields compile once, in game_event_boat_spawner.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventBoatSpawner);

}  // namespace Game
