#pragma once

// A spot of the level where a live event's looks put one of their objects: while that event is
// the running one, the template its looks give for the object id is placed here once (checked
// when the island comes into play and at each start of the event) and shown; the event's
// completion, or a check that finds another or no event running, removes it.

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameSession;
class IGameEventsController;

class GameEventContentViewObject final : public Engine::Behaviour {
public:
    GameEventContentViewObject();
    ~GameEventContentViewObject() override;

    const std::string& GameEventId() const { return _gameEventId; }

    const std::string& ObjectId() const { return _objectId; }

    // The placed copy of the event's object; none while nothing is placed.
    const Engine::Ref<Engine::SceneObject>& Instance() const { return _object; }

    // What the scene sets, before the component is enabled.
    void SetTarget(std::string gameEventId, std::string objectId) {
        _gameEventId = std::move(gameEventId);
        _objectId = std::move(objectId);
    }

    void CheckVisibility();

    template <class Self = GameEventContentViewObject>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_gameEventId", &Self::_gameEventId),
                          Field("_objectId", &Self::_objectId)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cleanup();

    std::string _gameEventId;
    std::string _objectId;
    Engine::Ref<Engine::SceneObject> _object;

    // The manager owns the controller; the spot only looks at it.
    std::weak_ptr<IGameEventsController> _controller;
    Engine::Ref<GameSession> _session;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    Runtime::ScopedSubscription _running;
};

RUNTIME_TYPE_NAME(GameEventContentViewObject, "Game.GameEventContentViewObject")

// The fields' conversions compile once, in game_event_content_view_object.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventContentViewObject);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventContentViewObject);

}  // namespace Game
