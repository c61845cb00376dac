#pragma once

// An object of the level that shows only while its live event runs: off when enabled, then on
// exactly while that event is the running one, checked when the island comes into play and when
// an event is about to start; any event's completion switches it off.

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

class GameEventObjectVisibility final : public Engine::Behaviour {
public:
    GameEventObjectVisibility();
    ~GameEventObjectVisibility() override;

    const std::string& GameEventId() const { return _gameEventId; }

    const Engine::Ref<Engine::SceneObject>& Object() const { return _object; }

    // What the scene sets, before the component is enabled.
    void SetTarget(std::string gameEventId, Engine::Ref<Engine::SceneObject> object) {
        _gameEventId = std::move(gameEventId);
        _object = std::move(object);
    }

    void CheckVisibility();

    template <class Self = GameEventObjectVisibility>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_gameEventId", &Self::_gameEventId),
                          Field("_object", &Self::_object)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetShown(bool shown);

    std::string _gameEventId;
    Engine::Ref<Engine::SceneObject> _object;

    // The manager owns the controller; the object only looks at it.
    std::weak_ptr<IGameEventsController> _controller;
    Engine::Ref<GameSession> _session;
    Runtime::ScopedSubscription _beforeEventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    Runtime::ScopedSubscription _running;
};

RUNTIME_TYPE_NAME(GameEventObjectVisibility, "Game.GameEventObjectVisibility")

// The fields' conversions compile once, in game_event_object_visibility.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventObjectVisibility);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventObjectVisibility);

}  // namespace Game
