#pragma once

// Pickups as collectors see them. IBaseResource is anything a collector's pick-up zone can take
// (it collects itself); IResource is a resource pickup, whose amount the collector credits to
// its storage. The world's pickups implement them; trigger zones track them as components.

#include <string>

#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "world/behaviour_trigger.h"

namespace Game {

class ResourceCollector;

class IBaseResource : public TrackableBehaviour {
public:
    // Raised when a collector takes it; each pooled life starts without listeners.
    Runtime::Event<IBaseResource&, ResourceCollector&> Collected;

    virtual bool WasCollected() const = 0;

    virtual bool IsReadyToCollect() const = 0;

    // Marks the pickup collected and sends it to the collector.
    virtual void Collect(ResourceCollector& collector) = 0;

    // Whether the pickup must stay queued when it leaves the collector's zone, and is credited
    // past the storage's limit.
    virtual bool DontWaste(ResourceCollector& collector) = 0;

    // True when the pickup's allow-mask is empty or lists `collectorId`.
    virtual bool CanCollect(const std::string& collectorId) const = 0;

    virtual const std::string& Placement() const = 0;
};

class IResource : public IBaseResource {
public:
    virtual ResourceType Type() const = 0;

    // The units it is worth (five times its base amount when golden).
    virtual int Amount() const = 0;

    virtual bool AlreadyCredited() const = 0;

    virtual bool IgnoreAvailablePlace() const = 0;

    // Told when a collector queues it (`started`) and when it takes it off the queue.
    virtual void InitiateCollect(ResourceCollector& collector, bool started) = 0;

    // The hero could not take it: no room.
    virtual void CantCollect() = 0;
};

}  // namespace Game
