/*
 * Keeps at most one copy of an event's level object under this component's transform. Enabling
 * fetches the events controller and the session and subscribes to their signals; those signals
 * lead either to CheckVisibility, which compares the active event with _gameEventId and places or
 * removes the copy, or straight to Cleanup. _object is the shared state: a set reference means a
 * copy is placed.
 */
#include "level/objects/game_event_content_view_object.h"

#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_value.h"

namespace Game {

GameEventContentViewObject::GameEventContentViewObject() = default;

GameEventContentViewObject::~GameEventContentViewObject() = default;

void GameEventContentViewObject::OnEnable() {
    const auto manager = GameManager::Instance();
    const std::shared_ptr<IGameEventsController> controller =
        manager ? manager->GameEventsController() : nullptr;
    _controller = controller;
    if (controller) {
        _eventStarted =
            controller->EventStarted.Subscribe([this](IGameEventsController&, const std::string&) {
                // The controller raises its start on every step of a running event.
                if (!_object) {
                    CheckVisibility();
                }
            });
        _eventCompleted = controller->EventCompleted.Subscribe(
            [this](IGameEventsController&, const std::string& eventId) {
                if (eventId == _gameEventId) {
                    Cleanup();
                }
            });
    }
    _session = GameSession::Instance();
    if (_session) {
        _running = _session->OnRunning.Subscribe([this] { CheckVisibility(); });
    }
}

void GameEventContentViewObject::OnDisable() {
    _eventStarted.Reset();
    _eventCompleted.Reset();
    _running.Reset();
    _controller.reset();
    _session = nullptr;
}

void GameEventContentViewObject::CheckVisibility() {
    const auto controller = _controller.lock();
    // The locked pointer keeps the controller alive for the whole check. After OnDisable it is
    // null, so a direct call then ends in Cleanup.
    if (!controller || !controller->IsEventsEnabled() || !controller->IsEventActive()
        || controller->ActiveEventId() != _gameEventId) {
        Cleanup();
        return;
    }
    if (!_object) {
        // An id the event has no object for leaves _object empty, so the next start signal tries
        // again.
        if (const auto object = controller->GetActiveEventLevelObject(_objectId)) {
            _object = Tarn::Extensions::EngineClassesExtensions::Instantiate(*object, &Transform());
            // Drops any offset carried over from the template: one at (5, 0, 5) under a spot at
            // (10, 0, -3) lands at (10, 0, -3).
            _object->Transform().SetLocalPosition(Engine::Vector3::Zero());
            _object->Transform().SetLocalRotation(Engine::Quaternion::Identity());
        }
    }
    if (_object) {
        _object->SetActive(true);
    }
}

void GameEventContentViewObject::Cleanup() {
    if (_object) {
        // The reference is cleared along with the destroy, because CheckVisibility places a new
        // copy only while _object is empty.
        Engine::Object::Destroy(_object.Get());
        _object = nullptr;
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventContentViewObject)
ENGINE_COMPONENT_TYPE(GameEventContentViewObject)

}  // namespace Game
