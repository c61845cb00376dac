#pragma once

// A receiver whose price is a list of resource sets handed to it at run time (the trade port's
// orders) rather than a product's fixed price.

#include <vector>

#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "resources/resource_set.h"

namespace Game {

class ResourceSetsReceiver : public LimitedResourceReceiverBase {
public:
    // The sets it asks for now.
    virtual const std::vector<ResourceSet>& ResourceSets() const = 0;

    virtual void AddResourceSets(const std::vector<ResourceSet>& sets) = 0;

    // Forgets the sets and everything received, so a new order can start.
    virtual void ResetState() = 0;
};

RUNTIME_TYPE_NAME(ResourceSetsReceiver, "Game.ResourceSetsReceiver")

}  // namespace Game
