#pragma once

// The state of one cave (or location): the stored health of its enemies, the resources the hero
// dropped when dying there and where, when the state was last stored, and the resources
// collected there. Stored under short keys; the older long keys are still read.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_map.h"
#include "save/resource_storage_container.h"

namespace Game {

class IslandCaveStateContainer {
public:
    IslandCaveStateContainer() = default;
    IslandCaveStateContainer(const IslandCaveStateContainer&) = delete;
    IslandCaveStateContainer& operator=(IslandCaveStateContainer&& other) noexcept;

    std::int32_t CollectedResourceCounter() const { return _collectedResourceCounter; }

    void SetCollectedResourceCounter(std::int32_t value) { _collectedResourceCounter = value; }

    void SetEntityHealthCondition(const std::string& id, float value) {
        _enemyHealthConditions.insert_or_assign(id, value);
    }

    bool GetEntityHealthCondition(const std::string& id, float& value) const;

    void ClearEntityHealthCondition(const std::string& id) { _enemyHealthConditions.erase(id); }

    // The state was stored now (game clock).
    void UpdateStoreTime();

    // Seconds from the last store to now.
    double GetLastStoreTimeDelta() const;

    ResourceStorageContainer& DroppedResources() { return _dropedResources; }

    const Engine::Vector3& DroppedResourcesPoint() const { return _dropedResourcesPoint; }

    void SetDroppedResourcesPoint(const Engine::Vector3& value) { _dropedResourcesPoint = value; }

    template <class Self = IslandCaveStateContainer>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Alias;
        return std::tuple{
            Field("hc", &Self::_enemyHealthConditions),
            Field("dr", &Self::_dropedResources),
            Field("drp", &Self::_dropedResourcesPoint),
            Field("lst", &Self::_lastStoreTime),
            Field("rc", &Self::_collectedResourceCounter),
            Alias("_enemyHealthConditions", &Self::_enemyHealthConditions),
            Alias("_dropedResources", &Self::_dropedResources),
            Alias("_dropedResourcesPoint", &Self::_dropedResourcesPoint),
            Alias("_lastStoreTime", &Self::_lastStoreTime),
            Alias("_collecctedResourceCounter", &Self::_collectedResourceCounter),
        };
    }

private:
    Runtime::OrderedMap<std::string, float> _enemyHealthConditions;
    ResourceStorageContainer _dropedResources;
    Engine::Vector3 _dropedResourcesPoint;
    Runtime::DateTime _lastStoreTime = Runtime::DateTime::MinValue().ToUniversalTime();
    std::int32_t _collectedResourceCounter = 0;
};

}  // namespace Game
