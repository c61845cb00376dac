/*
 * Offers an event boat with a purple hint arrow over it until the player has boarded it once for
 * that event. SetActive takes the boat from the spawn point or returns it to its pool, while the
 * controller's events and the session's running state call for a refresh. Boarding is recorded in
 * the save, which later activations read before adding an arrow.
 */
#include "level/travel/game_event_boat_spawner.h"

#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "level/travel/travel_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"

namespace Game {

bool GameEventBoatSpawner::IsAvailable() const {
    // Asks the manager anew instead of using _controller, so the answer does not depend on the
    // component being enabled.
    const auto manager = GameManager::Instance();
    const auto& controller = manager ? manager->GameEventsController() : nullptr;
    return controller && controller->IsEventActive() && controller->ActiveEventId() == _eventId;
}

void GameEventBoatSpawner::SetActive(bool active) {
    if (active) {
        if (!_spawnPoint) {
            return;
        }
        _boat = _spawnPoint->PlayerBoat();
        // _boat is already assigned at this point, so a used boat still goes back to the pool on
        // deactivation; it just gets no arrow.
        if (!_boat || CurrentSaveArea<TimersAndOffersArea>()->IsEventBoatUsed(_eventId)) {
            return;
        }
        if (!_hintArrow) {
            _hintArrow = HintArrow::CreateUnique(_boat->Transform(), {}, HintArrowType::Purple, 0);
        }
        _boarded = _boat->PlayerGotOnBoat.Subscribe(this, &GameEventBoatSpawner::OnPlayerGotOnBoat);
    } else if (_boat) {
        DestroyHintArrow();
        // Needed besides DestroyHintArrow, which returns early without an arrow and would leave
        // the subscription in place.
        _boarded.Reset();
        _boat->ReturnToPool();
        _boat = nullptr;
    }
}

void GameEventBoatSpawner::OnEnable() {
    const auto manager = GameManager::Instance();
    _controller = manager ? manager->GameEventsController() : nullptr;
    if (_controller) {
        _beforeEventStarted = _controller->BeforeEventStarted.Subscribe(
            [this](IGameEventsController&, const std::string&) { Refresh(); });
        // A completed event takes its boat away at once, not only at the next request.
        _eventCompleted = _controller->EventCompleted.Subscribe(
            [this](IGameEventsController&, const std::string&) { Refresh(); });
    }
    _session = GameSession::Instance();
    if (_session) {
        _running = _session->OnRunning.Subscribe(this, &GameEventBoatSpawner::Refresh);
    }
}

void GameEventBoatSpawner::OnDisable() {
    if (_controller) {
        _beforeEventStarted.Reset();
        _eventCompleted.Reset();
        _controller = nullptr;
    }
    if (_session) {
        _running.Reset();
        _session = nullptr;
    }
}

void GameEventBoatSpawner::OnPlayerGotOnBoat() {
    _boarded.Reset();
    DestroyHintArrow();
    // From now on SetActive stops before the arrow for this event.
    CurrentSaveArea<TimersAndOffersArea>()->SetEventBoatUsed(_eventId);
}

void GameEventBoatSpawner::DestroyHintArrow() {
    if (!_hintArrow) {
        return;
    }
    _boarded.Reset();
    _hintArrow->Destroy();
    _hintArrow = nullptr;
}

RUNTIME_RECORD_CONVERSIONS(GameEventBoatSpawner)

void RegisterGameEventBoatSpawnerComponentTypes() {
    Engine::ComponentTypes::Register<GameEventBoatSpawner>();
}

}  // namespace Game
