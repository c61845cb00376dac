#pragma once

// Beside a resource pickup: when the pickup is collected, the running live event may add its own
// resources to it (its drop rule for collected pickups). They drop where this object stands, all
// of the first listed type, as many as the rule lists, and go straight to the same collector.
// Only the hero's collectors are asked: the event's resources live in the player's storage.
// The pickup clears its listeners at each new life, so the emitter listens again each time.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class IBaseResource;
class Resource;
class ResourceCollector;

class GameEventRelativeResourceEmitter final : public Engine::Behaviour {
public:
    GameEventRelativeResourceEmitter();
    ~GameEventRelativeResourceEmitter() override;

    // What the prefab sets: the pickup on the same object.
    void SetResource(Engine::Ref<Resource> resource) { _resource = std::move(resource); }

    template <class Self = GameEventRelativeResourceEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resource", &Self::_resource)};
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInitialized(IBaseResource& pickup);
    void OnCollected(IBaseResource& pickup, ResourceCollector& collector);

    Engine::Ref<Resource> _resource;
    Runtime::ScopedSubscription _initialized;
    Runtime::ScopedSubscription _collected;
};

RUNTIME_TYPE_NAME(GameEventRelativeResourceEmitter, "Game.GameEventRelativeResourceEmitter")

// The fields' conversions compile once, in game_event_relative_resource_emitter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventRelativeResourceEmitter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventRelativeResourceEmitter);

}  // namespace Game
