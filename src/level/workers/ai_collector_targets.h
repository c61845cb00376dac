#pragma once

// The places workers walk to, each kind in its own registry of enabled instances:
// - AIResourceSource: an emitter to harvest. It is ready for a worker when the emitter gives the
//   worker's resource, admits its collector, can be worked, and nobody or this worker stands
//   first in its zone (two workers never take turns at one emitter). Each visit approaches it
//   from a direction turned by 36 to 45 degrees from the last one.
// - AIResourcePoint: a fixed work spot of a house, for the worker linked to the house when a
//   ready condition is set (the quarry sets one).
// - AIResourceTarget: a receiver that still needs the resource (the water workers' crop beds).
// - AIStorage: a storage with room for the resource, optionally only for some resources or not
//   for others.
// - AIResourceMine: a storage to take from while it holds the resource (a water well).
// Storages hand their standing points out in turn, so arriving workers spread over them.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "production/limited_resource_receiver.h"
#include "production/resource_storage.h"
#include "resources/resource_type.h"
#include "world/entity_id.h"
#include "world/instance_registries.h"

namespace Game {

class AIResourceCollector;

class IAICollectorTarget {
public:
    virtual bool IsReady(ResourceType type, AIResourceCollector& worker) = 0;

    // Where a worker coming from `source` should stand.
    virtual Engine::Vector3 GetTargetPoint(const Engine::Vector3& source) = 0;

    // The component that is the target, so that callers can hold it by handle.
    virtual Engine::Component& TargetComponent() = 0;

protected:
    ~IAICollectorTarget() = default;
};

template <class T>
class AIBaseStorage : public MultiInstanceBehaviour<T>, public IAICollectorTarget {
public:
    const Engine::Ref<ResourceStorage>& GetResourceStorage() const { return _resourceStorage; }

    void SetResourceStorage(Engine::Ref<ResourceStorage> storage) {
        _resourceStorage = std::move(storage);
    }

    void SetTargetPoints(std::vector<Engine::Ref<Engine::SceneObject>> points) {
        _targetPoints = std::move(points);
        _targetPointIndex = 0;
    }

    // The next standing point (the storage itself without points), then the one after it.
    Engine::Vector3 GetTargetPoint(const Engine::Vector3&) override {
        if (_targetPoints.empty()) {
            return this->Transform().Position();
        }
        if (_targetPointIndex >= _targetPoints.size()) {
            _targetPointIndex = 0;
        }
        const auto& point = _targetPoints[_targetPointIndex];
        _targetPointIndex = (_targetPointIndex + 1) % _targetPoints.size();
        return point ? point->Transform().Position() : this->Transform().Position();
    }

    Engine::Component& TargetComponent() override { return *this; }

    bool HasAvailablePlace(ResourceType type) const {
        return _resourceStorage && _resourceStorage->GetAvailablePlace(type) > 0;
    }

    bool HasResource(ResourceType type) const {
        return _resourceStorage && _resourceStorage->GetResource(type) > 0;
    }

    bool ContainsResources() const {
        return _resourceStorage && _resourceStorage->GetResourcesTotal() > 0;
    }

    template <class Self = AIBaseStorage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceStorage", &Self::_resourceStorage),
                          Field("_targetPoints", &Self::_targetPoints)};
    }

private:
    Engine::Ref<ResourceStorage> _resourceStorage;
    std::vector<Engine::Ref<Engine::SceneObject>> _targetPoints;
    std::size_t _targetPointIndex = 0;
};

class AIStorage final : public AIBaseStorage<AIStorage> {
public:
    bool IsReady(ResourceType type, AIResourceCollector& worker) override;

    void SetStoreOnlyThisResources(std::vector<ResourceType> types) {
        _storeOnlyThisResources = std::move(types);
    }

    void SetExcludeThisResources(std::vector<ResourceType> types) {
        _excludeThisResources = std::move(types);
    }

    template <class Self = AIStorage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            AIBaseStorage<AIStorage>::Fields<Self>(),
            std::tuple{Field("_storeOnlyThisResources", &Self::_storeOnlyThisResources),
                       Field("_excludeThisResources", &Self::_excludeThisResources)});
    }

private:
    bool Accepts(ResourceType type) const;

    std::vector<ResourceType> _storeOnlyThisResources;
    std::vector<ResourceType> _excludeThisResources;
};

class AIResourceMine final : public AIBaseStorage<AIResourceMine> {
public:
    bool IsReady(ResourceType type, AIResourceCollector& worker) override;

    // The well of the place a water worker belongs to: the first well, inactive ones included,
    // below the nearest parent of `worker` that holds one; none without such a parent.
    static AIResourceMine* FindLinkedWell(const Engine::SceneObject& worker);
};

class AIResourceSource final : public MultiInstanceBehaviour<AIResourceSource>,
                               public IAICollectorTarget {
public:
    bool IsReady(ResourceType type, AIResourceCollector& worker) override;

    Engine::Vector3 GetTargetPoint(const Engine::Vector3& source) override;

    Engine::Component& TargetComponent() override { return *this; }

    const Engine::Ref<BaseResourceEmitter>& ResourceEmitter() const { return _resourceEmitter; }

    void SetResourceEmitter(Engine::Ref<BaseResourceEmitter> emitter) {
        _resourceEmitter = std::move(emitter);
    }

    const Engine::Vector3& PreviousDirection() const { return _previousDirection; }

    template <class Self = AIResourceSource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceEmitter", &Self::_resourceEmitter),
                          Field("_collectDictance", &Self::_collectDictance),
                          Field("_previousDirection", &Self::_previousDirection)};
    }

private:
    Engine::Ref<BaseResourceEmitter> _resourceEmitter;
    float _collectDictance = 1;
    Engine::Vector3 _previousDirection{0, 0, 1.5f};
};

class AIResourcePoint final : public MultiInstanceBehaviour<AIResourcePoint>,
                              public IAICollectorTarget {
public:
    using ReadyCondition = std::function<bool(AIResourceCollector&)>;

    bool IsReady(ResourceType type, AIResourceCollector& worker) override;

    Engine::Vector3 GetTargetPoint(const Engine::Vector3&) override {
        return Transform().Position();
    }

    Engine::Component& TargetComponent() override { return *this; }

    void SetIsReadyCondition(ReadyCondition condition) { _isReady = std::move(condition); }

    void SetResourceType(ResourceType type) { _resourceType = type; }

    void SetHouse(Engine::Ref<EntityId> house) { _house = std::move(house); }

    // The house's id, its own when set, else the house entity's.
    std::string HouseId();

    // The worker the level's record links to the house; empty without a link (cached once
    // found).
    std::string LockForId();

    template <class Self = AIResourcePoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType),
                          Field("_house", &Self::_house)};
    }

private:
    std::string LocationName();

    ResourceType _resourceType = ResourceType::CoalOre;
    Engine::Ref<EntityId> _house;
    std::string _workerId;
    std::string _locationName;
    std::string _houseId;
    ReadyCondition _isReady;
};

class AIResourceTarget final : public MultiInstanceBehaviour<AIResourceTarget>,
                               public IAICollectorTarget {
public:
    bool IsReady(ResourceType type, AIResourceCollector& worker) override;

    // Its own position lowered by the distance.
    Engine::Vector3 GetTargetPoint(const Engine::Vector3&) override {
        return Transform().Position() + Engine::Vector3::Down() * _distance;
    }

    Engine::Component& TargetComponent() override { return *this; }

    void SetReceiver(Engine::Ref<LimitedResourceReceiver> receiver) {
        _receiver = std::move(receiver);
    }

    template <class Self = AIResourceTarget>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_receiver", &Self::_receiver),
                          Field("_distance", &Self::_distance)};
    }

private:
    Engine::Ref<LimitedResourceReceiver> _receiver;
    float _distance = 1;
};

RUNTIME_TYPE_NAME(AIStorage, "Game.AIStorage");
RUNTIME_TYPE_NAME(AIResourceMine, "Game.AIResourceMine");
RUNTIME_TYPE_NAME(AIResourceSource, "Game.AIResourceSource");
RUNTIME_TYPE_NAME(AIResourcePoint, "Game.AIResourcePoint");
RUNTIME_TYPE_NAME(AIResourceTarget, "Game.AIResourceTarget");

// The conversions of these components' fields compile once, in ai_collector_targets.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIStorage);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIResourceMine);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIResourceSource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIResourcePoint);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIResourceTarget);

}  // namespace Game
