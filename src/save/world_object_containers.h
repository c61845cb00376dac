#pragma once

// The saved state of single world objects, one record per object id: a converting factory's
// queue, a liquid zone's amount, a construction transport, the quarries, and the generic
// last-time store that world objects keep Unix times in.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "resources/resource_set.h"
#include "save/time_container.h"

namespace Game {

// The queue of a converting factory; a new one is empty.
class ResourceConvertingFactoryContainer {
public:
    // Raised after the queue changed.
    Runtime::Event<> QueueChanged;

    ResourceConvertingFactoryContainer() = default;
    ResourceConvertingFactoryContainer(const ResourceConvertingFactoryContainer&) = delete;
    ResourceConvertingFactoryContainer&
    operator=(const ResourceConvertingFactoryContainer&) = delete;

    // Takes the other's queue; the listeners stay.
    ResourceConvertingFactoryContainer&
    operator=(ResourceConvertingFactoryContainer&& other) noexcept {
        _queue = std::move(other._queue);
        return *this;
    }

    const std::vector<ResourceSet>& Queue() const { return _queue; }

    bool HasResources() const { return !_queue.empty(); }

    void SetQueue(std::vector<ResourceSet> queue) {
        _queue = std::move(queue);
        QueueChanged.Raise();
    }

    // Appends the order at the end (orders of one type are not merged).
    void AddResources(ResourceType type, int count);

    // The units of every order, saturated to the largest int.
    int GetIterations() const;

    // The units ordered by type, in the order the types first appear.
    Runtime::OrderedMap<ResourceType, int> GetResources() const;

    // The type of the oldest order; Money when there is none.
    ResourceType PeekNextResource() const;

    // Takes up to `count` units from the front, in queue order: an order with more units than
    // still wanted gives that many and keeps the rest, any other leaves whole. QueueChanged is
    // raised once when anything was taken.
    std::vector<ResourceSet> DropNext(int count);

    void InvokeQueueChanged() { QueueChanged.Raise(); }

    template <class Self = ResourceConvertingFactoryContainer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_queue", &Self::_queue)};
    }

private:
    std::vector<ResourceSet> _queue;
};

// A liquid zone's amount (-1 until the zone first fills) and collect counter.
struct LiquidZoneContainer {
    float liquidAmount = -1;
    float collectCounter = 0;

    template <class Self = LiquidZoneContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("liquidAmount", &Self::liquidAmount),
                          Field("collectCounter", &Self::collectCounter)};
    }
};

// One batch of a resource riding a conveyor: its type and how far it has come, in pieces from the
// belt's start. `id` names it while the game runs and is not saved.
struct TransportResourceElement {
    ResourceType resourceType = ResourceType::None;
    float distance = 0;
    int id = 0;

    template <class Self = TransportResourceElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::resourceType),
                          Field("_distance", &Self::distance)};
    }
};

// A construction transport: the batches on its belt, oldest first, when it last moved and
// whether its building is done.
class ConstructionTransportContainer {
public:
    ConstructionTransportContainer() = default;

    explicit ConstructionTransportContainer(Runtime::DateTime start) : _lastTime(start) {}

    std::vector<TransportResourceElement>& Resources() { return _resources; }

    Runtime::DateTime LastTime() const { return _lastTime; }

    void SetLastTime(Runtime::DateTime value) { _lastTime = value; }

    bool IsBuilded() const { return _isBuilded; }

    void SetIsBuilded(bool value) { _isBuilded = value; }

    template <class Self = ConstructionTransportContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resources", &Self::_resources), Field("t", &Self::_lastTime),
                          Field("_isBuilded", &Self::_isBuilded)};
    }

private:
    std::vector<TransportResourceElement> _resources;
    Runtime::DateTime _lastTime = Runtime::DateTime::MinValue().ToUniversalTime();
    bool _isBuilded = false;
};

// One quarry: the collector working it, its timer and whether it owes resources.
struct QuarrySaveContainer {
    std::optional<std::string> currentResourceCollector;
    TimeContainer timeContainer;
    bool shouldGiveResources = false;

    template <class Self = QuarrySaveContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("currentResourceCollector", &Self::currentResourceCollector),
                          Field("timeContainer", &Self::timeContainer),
                          Field("shouldGiveResources", &Self::shouldGiveResources)};
    }
};

// The quarries by id.
class QuarrySaveData {
public:
    // The quarry's record, created when missing.
    QuarrySaveContainer& GetContainer(const std::string& id) { return _saveContainers[id]; }

    template <class Self = QuarrySaveData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_saveContainers", &Self::_saveContainers)};
    }

private:
    Runtime::OrderedMap<std::string, QuarrySaveContainer> _saveContainers;
};

// Integers (Unix seconds, by the callers) under keys the world objects choose.
class LastTimeSaveData {
public:
    // 0 for a key never set.
    std::int32_t GetLastTime(const std::string& key) const;

    void SetLastTime(const std::string& key, std::int32_t value) {
        _lastTime.insert_or_assign(key, value);
    }

    template <class Self = LastTimeSaveData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_lastTime", &Self::_lastTime)};
    }

private:
    Runtime::OrderedMap<std::string, std::int32_t> _lastTime;
};

}  // namespace Game
