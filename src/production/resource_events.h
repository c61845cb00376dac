#pragma once

// Production's events on the global event bus, counted by the daily missions.

#include "extensions/core/base_event.h"
#include "resources/resource_type.h"

namespace Game {

class ResourceBaseEvent : public Tarn::BaseEvent {
public:
    ResourceType GetResourceType() const { return _resourceType; }

protected:
    explicit ResourceBaseEvent(ResourceType resourceType) : _resourceType(resourceType) {}

private:
    ResourceType _resourceType;
};

// The hero exhausted a golden emitter of that resource.
class GoldenEmitterExhaustedByPlayerEvent final : public ResourceBaseEvent {
public:
    explicit GoldenEmitterExhaustedByPlayerEvent(ResourceType resourceType)
        : ResourceBaseEvent(resourceType) {}
};

// Crop beds were watered (bought).
class CropsWateredEvent final : public Tarn::BaseEvent {};

}  // namespace Game
