/*
 * Moves resources from a giver's storage into a receiver's own, and ties a collector's arrival and
 * departure to the start and end of an interaction with its storage. A space-separated list of ids
 * decides which collectors are accepted.
 */
#include "production/resource_receiver.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

bool ResourceReceiverTransfer::TryReceive(ResourceStorage& own, IResourceHolder& ownHolder,
                                          ResourceStorage& giver, IResourceHolder& giverHolder,
                                          const std::vector<ResourceType>& types, int count) {
    // In this mode the giver's stock no longer limits the amount; `count` and the free room still
    // do.
    const bool devMode = CurrentSaveArea<ResourceStorageArea>()->IsResourceReceiversDevMode();
    bool moved = false;
    for (ResourceType type : types) {
        const int available = devMode ? std::numeric_limits<int>::max() : giver.GetResource(type);
        // The smallest limit wins: a count of 5, a stock of 3 and room for 10 move 3. `count`
        // applies to each type separately, so two types may move 5 each.
        const int amount = std::min({count, available, own.GetAvailablePlace(type)});
        if (amount < 1) {
            continue;
        }
        const int added = own.AddResource(type, amount);
        if (added < 1) {
            continue;
        }
        // Removes what was really added, which may be less than `amount`, so the giver doesn't
        // lose units that found no place.
        giver.RemoveResource(type, added, own.PlacementId());
        ProductionServices::Current().CreateTransfer(type, giverHolder, ownHolder, {});
        moved = true;
    }
    return moved;
}

bool ResourceReceiver::IsValid(ResourceCollector& collector) {
    std::string_view mask = _allowCollectorMask;
    while (true) {
        const std::size_t space = mask.find(' ');
        // Compares whole ids: the mask "Hero Helper" accepts "Helper" but not "Help". With no
        // space left, substr yields the rest of the mask, so the last id is tested too.
        if (mask.substr(0, space) == collector.Id()) {
            return true;
        }
        if (space == std::string_view::npos) {
            return false;
        }
        mask.remove_prefix(space + 1);
    }
}

void ResourceReceiver::OnBeginInteraction(ResourceCollector& collector) {
    // A collector without a storage is ignored.
    if (collector.GetResourceStorage()) {
        BeginInteraction(*collector.GetResourceStorage());
    }
}

void ResourceReceiver::OnEndInteraction(ResourceCollector& collector) {
    if (collector.GetResourceStorage()) {
        EndInteraction(*collector.GetResourceStorage());
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceReceiver)

void RegisterResourceReceiverComponentTypes() {
    Engine::ComponentTypes::Register<ResourceReceiver>();
}

}  // namespace Game
