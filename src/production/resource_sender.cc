/*
 * Moves resources from the sender's storage into the bags of the collectors in its zone, with one
 * routine per collector. Beginning an interaction starts the routine, which calls TrySend every
 * 0.1 s with a growing count; ending it stops the routine and, if anything was sent, raises the
 * closing event and asks for an advert. The entries of _receivingRoutines tie each collector to
 * its routine.
 */
#include "production/resource_sender.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "world/helpers.h"

namespace Game {

namespace {

constexpr float kStepSeconds = 0.1f;
// The streak stops growing here, where the step is already the largest.
constexpr int kLargestStreak = 1073741823;

}  // namespace

std::vector<ResourceSender::Receiving>::iterator
ResourceSender::FindReceiving(const ResourceCollector& collector) {
    return std::find_if(_receivingRoutines.begin(), _receivingRoutines.end(),
                        [&](const Receiving& r) { return r.collector == &collector; });
}

bool ResourceSender::TrySend(ResourceCollector& collector, const std::vector<ResourceType>& types,
                             int count) {
    const Engine::Ref<ResourceStorage>& target = collector.GetResourceStorage();
    if (!_resourceStorage || !target) {
        return false;
    }
    bool moved = false;
    for (ResourceType type : types) {
        // The smallest of the three wins: a count of 10 with 25 stored and room for 4 moves 4.
        int amount =
            std::min({count, _resourceStorage->GetResource(type), target->GetAvailablePlace(type)});
        if (amount < 1) {
            continue;
        }
        int added = target->AddResource(type, amount, _placement);
        if (added < 1) {
            continue;
        }
        // Removes what the target really took, not the amount offered, so a smaller intake loses
        // nothing.
        _resourceStorage->RemoveResource(type, added);
        ProductionServices::Current().CreateTransfer(type, *this, collector, {});
        _sent = Runtime::SafePlus(_sent, added);
        moved = true;
    }
    return moved;
}

void ResourceSender::OnBeginInteraction(ResourceCollector& collector) {
    // A second begin for the same collector must not start another routine, which would double its
    // rate.
    if (FindReceiving(collector) != _receivingRoutines.end()) {
        return;
    }
    _sent = 0;
    _receivingRoutines.push_back(
        {&collector,
         StartRoutine(ReceivingRoutine(Engine::Ref<ResourceCollector>::From(&collector)))});
    OnSendingStarted.Raise();
}

void ResourceSender::OnEndInteraction(ResourceCollector& collector) {
    auto found = FindReceiving(collector);
    if (found != _receivingRoutines.end()) {
        // Stopped before the erase, which invalidates the iterator holding the handle.
        StopRoutine(found->routine);
        _receivingRoutines.erase(found);
    }
    if (_sent >= 1) {
        EndSendInteraction.Raise();
        _sent = 0;
        ProductionServices::Current().ShowInterstitial(std::string(GetResourcesInterstitial), {});
    }
}

void ResourceSender::OnDisable() {
    for (const Receiving& receiving : _receivingRoutines) {
        StopRoutine(receiving.routine);
    }
    _receivingRoutines.clear();
    ResourceCollectorTrigger::OnDisable();
}

// The types are fixed when the routine starts, so a type stored later is not sent until the next
// interaction. The first step comes before the first wait. With 35 stored and enough room, the
// steps are ten 1s, then 10, 10 and 5.
Engine::Routine ResourceSender::ReceivingRoutine(Engine::Ref<ResourceCollector> collector) {
    std::vector<ResourceType> types = _resourceTypes;
    if (types.empty() && _resourceStorage) {
        types = _resourceStorage->GetResourceTypes();
    }
    int streak = 0;
    while (collector) {
        if (TrySend(*collector, types, Helpers::TransferResourceIncrement(streak))) {
            streak = std::min(streak + 1, kLargestStreak);
        } else {
            streak = 0;
        }
        co_yield Engine::WaitForSeconds{kStepSeconds};
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceSender)

void RegisterResourceSenderComponentTypes() {
    Engine::ComponentTypes::Register<ResourceSender>();
}

}  // namespace Game
