/*
 * Turns the collection of one pickup into extra resources for the same collector. The listening is
 * in two stages: Awake subscribes to the pickup's Initialized signal, and each time that fires
 * OnInitialized subscribes to Collected. OnCollected then asks the production services for drops,
 * creates them and hands them over.
 */
#include "level/objects/game_event_relative_resource_emitter.h"

#include <vector>

#include "level/objects/resource.h"
#include "platform/engine/component_types.h"
#include "production/production_services.h"
#include "production/resource_collector.h"

namespace Game {

GameEventRelativeResourceEmitter::GameEventRelativeResourceEmitter() = default;

GameEventRelativeResourceEmitter::~GameEventRelativeResourceEmitter() = default;

void GameEventRelativeResourceEmitter::Awake() {
    if (_resource) {
        // This subscription is released in OnDestroy, not OnDisable, so it outlasts a disable and
        // can hear the pickup's next initialization.
        _initialized = _resource->Initialized.Subscribe(
            this, &GameEventRelativeResourceEmitter::OnInitialized);
    }
}

void GameEventRelativeResourceEmitter::OnDisable() {
    _collected.Reset();
}

void GameEventRelativeResourceEmitter::OnDestroy() {
    _initialized.Reset();
}

void GameEventRelativeResourceEmitter::OnInitialized(IBaseResource& pickup) {
    _collected = pickup.Collected.Subscribe(this, &GameEventRelativeResourceEmitter::OnCollected);
}

void GameEventRelativeResourceEmitter::OnCollected(IBaseResource& pickup,
                                                   ResourceCollector& collector) {
    // The event's resources belong in the hero's storage; a worker's wood asks for none, so it
    // neither carries them off nor spends the event's drop cooldown.
    if (!_resource || !collector.IsPlayer()) {
        return;
    }
    const std::vector<ResourceType> drops =
        ProductionServices::Current().GetPickupEventResources(_resource->Type());
    // Without this return, front() below would be called on an empty vector.
    if (drops.empty()) {
        return;
    }
    // Only the first type and the length of the list count: {EventBalloon, Stone} makes two
    // balloons and no stone.
    for (const Engine::Ref<Resource>& each :
         Resource::CreateSet(drops.front(), Transform().Position(), static_cast<int>(drops.size()),
                             ResourceBehaviourType::DontWaste, pickup.Placement())) {
        collector.ForceCollectResource(*each, true);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventRelativeResourceEmitter)
ENGINE_COMPONENT_TYPE(GameEventRelativeResourceEmitter)

}  // namespace Game
