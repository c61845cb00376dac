/*
 * Runs a factory's first-in, first-out queue of resource orders: additions go to the back,
 * DropNext consumes from the front, and the summing methods only read. AddResources and DropNext
 * raise QueueChanged last, so a listener sees the finished queue.
 */
#include "save/world_object_containers.h"

#include "platform/runtime/map_lookup.h"
#include "platform/runtime/saturating_math.h"

namespace Game {

void ResourceConvertingFactoryContainer::AddResources(ResourceType type, int count) {
    _queue.push_back(ResourceSet::Create(type, count));
    QueueChanged.Raise();
}

int ResourceConvertingFactoryContainer::GetIterations() const {
    int total = 0;
    for (const ResourceSet& order : _queue) {
        total = Runtime::SafePlus(total, order.Count());
    }
    return total;
}

Runtime::OrderedMap<ResourceType, int> ResourceConvertingFactoryContainer::GetResources() const {
    Runtime::OrderedMap<ResourceType, int> resources;
    for (const ResourceSet& order : _queue) {
        int& sum = resources[order.Type()];
        sum = Runtime::SafePlus(sum, order.Count());
    }
    return resources;
}

ResourceType ResourceConvertingFactoryContainer::PeekNextResource() const {
    return _queue.empty() ? ResourceType::Money : _queue.front().Type();
}

std::vector<ResourceSet> ResourceConvertingFactoryContainer::DropNext(int count) {
    std::vector<ResourceSet> taken;
    std::size_t whole = 0;
    while (whole < _queue.size() && count > 0) {
        ResourceSet& order = _queue[whole];
        // With Wood 3, Stone 5 and a count of 4, Wood leaves whole, the count falls to 1, and
        // Stone gives 1 and keeps 4. An order of exactly `count` units is not split, so no empty
        // remainder stays queued.
        if (order.Count() > count) {
            taken.push_back(ResourceSet::Create(order.Type(), count));
            order = ResourceSet::Create(order.Type(), order.Count() - count);
            break;
        }
        taken.push_back(order);
        count -= order.Count();
        ++whole;
    }
    // `whole` leaves out a split order, which keeps its place at the front.
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(whole));
    if (!taken.empty()) {
        QueueChanged.Raise();
    }
    return taken;
}

std::int32_t LastTimeSaveData::GetLastTime(const std::string& key) const {
    return Runtime::GetValueOrDefault(_lastTime, key, 0);
}

}  // namespace Game
