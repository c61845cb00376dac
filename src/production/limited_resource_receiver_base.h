#pragma once

// A receiver as collectors and its counters see it: a collector zone that takes resources
// towards a price into its own storage. The receiver's delivery and purchase build on this.

#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_indicator_type.h"
#include "production/resource_storage.h"
#include "resources/resource_type.h"

namespace Game {

class LimitedResourceReceiverBase : public ResourceCollectorTrigger {
public:
    // Raised once the whole price has been delivered.
    Runtime::Event<> Full;
    // Raised with the type when a delivered item reaches the receiver.
    Runtime::Event<ResourceType> ResourceViewReceived;
    // Raised with the amount of every delivery.
    Runtime::Event<int> ResourceReceived;

    // The receiver's own storage, which holds what was delivered so far.
    virtual Engine::Ref<ResourceStorage> GetResourceStorage() const = 0;

    // The count of `type` the price asks for; 0 when it is not needed.
    virtual int GetCount(ResourceType type) const = 0;

    virtual bool IsFull() const = 0;

    // The kind of its counters' templates.
    virtual ResourceIndicatorType CounterType() const = 0;
};

RUNTIME_TYPE_NAME(LimitedResourceReceiverBase, "Game.LimitedResourceReceiverBase")

}  // namespace Game
