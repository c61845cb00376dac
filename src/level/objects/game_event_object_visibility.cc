/*
 * Switches an existing scene object on and off instead of creating one. Enabling hides it and
 * subscribes to the controller and the session; the signals before a start and on running go
 * through CheckVisibility, while a completion hides the object directly. All of them end in
 * SetShown, and no visible state is kept besides the object's own active flag.
 */
#include "level/objects/game_event_object_visibility.h"

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

GameEventObjectVisibility::GameEventObjectVisibility() = default;

GameEventObjectVisibility::~GameEventObjectVisibility() = default;

void GameEventObjectVisibility::OnEnable() {
    // Comes before the lookups, so the object is hidden even when there is no manager, controller
    // or session.
    SetShown(false);
    const auto manager = GameManager::Instance();
    const std::shared_ptr<IGameEventsController> controller =
        manager ? manager->GameEventsController() : nullptr;
    _controller = controller;
    if (controller) {
        // The check reads the controller rather than the id in the signal, so the new event must
        // already be the active one when this is raised.
        _beforeEventStarted = controller->BeforeEventStarted.Subscribe(
            [this](IGameEventsController&, const std::string&) { CheckVisibility(); });
        _eventCompleted = controller->EventCompleted.Subscribe(
            [this](IGameEventsController&, const std::string&) { SetShown(false); });
    }
    _session = GameSession::Instance();
    if (_session) {
        _running = _session->OnRunning.Subscribe([this] { CheckVisibility(); });
    }
}

void GameEventObjectVisibility::OnDisable() {
    _beforeEventStarted.Reset();
    _eventCompleted.Reset();
    _running.Reset();
    _controller.reset();
    _session = nullptr;
}

void GameEventObjectVisibility::CheckVisibility() {
    const auto controller = _controller.lock();
    SetShown(controller && controller->IsEventActive()
             && controller->ActiveEventId() == _gameEventId);
}

void GameEventObjectVisibility::SetShown(bool shown) {
    // With no object set, every show or hide request does nothing.
    if (_object) {
        _object->SetActive(shown);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventObjectVisibility)
ENGINE_COMPONENT_TYPE(GameEventObjectVisibility)

}  // namespace Game
