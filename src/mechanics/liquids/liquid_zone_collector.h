#pragma once

// The vacuum tool's collectors. A LiquidZoneCollector is a trigger that tracks the liquid zones
// around it, aims at the liquid surface in front of it (a ray along `_collectDirection`, 5 units,
// on the "LiquidZone" layer), drains every zone in range each frame while it has room and is not
// working a resource emitter, eases its speed factor toward the active factor while a surface is
// aimed at, plays the flow burst of the aimed liquid and raises OnCollecting once a frame with
// the last drained zone's resource.
//
// LiquidZoneCollectorWithStorage keeps one ResourceStorage per liquid resource type, each on its
// own entity id on the collector's object, and knows whether any still has room.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "mechanics/liquids/liquid_zone.h"
#include "mechanics/liquids/pipe_flow_type.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "player/equipment/liquid_collecting_source.h"
#include "resources/resource_type.h"
#include "world/behaviour_trigger.h"
#include "world/trigger_target.h"

namespace Game {

class CharacterToolController;
class LiquidZoneFlow;
class ResourceCollector;
class ResourceStorage;

class LiquidZoneCollector : public BehaviourTrigger<LiquidZone>,
                            public ITriggerTarget,
                            public LiquidCollectingSource {
public:
    // The resource drained in a frame.
    Runtime::Event<ResourceType> OnCollecting;

    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    Runtime::Event<ResourceType>& LiquidCollecting() override { return OnCollecting; }

    // The factor on the hero's speed.
    float SpeedMultiplier() const { return _speedMultiplier; }

    const Engine::Vector3& CollectPoint() const { return _collectPoint; }

    float CollectHeight() const { return _collectHeight; }

    void SetCollectDirection(Engine::Ref<Engine::SceneObject> aim) {
        _collectDirection = std::move(aim);
    }

    template <class Self = LiquidZoneCollector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceCollector", &Self::_resourceCollector),
                          Field("_characterToolController", &Self::_characterToolController),
                          Field("_flow", &Self::_flow),
                          Field("_collectDirection", &Self::_collectDirection)};
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnBeginInteraction(LiquidZone& zone) override;
    void OnEndInteraction(LiquidZone& zone) override;

    virtual bool CanCollectLiquid(LiquidZone& zone) = 0;
    virtual void OnLiquidCollect(ResourceType resourceType) = 0;

    bool _hasAvailableSpace = false;

private:
    void Aim();
    bool IsWorkingEmitter() const;

    Engine::Ref<ResourceCollector> _resourceCollector;
    Engine::Ref<CharacterToolController> _characterToolController;
    Engine::Ref<LiquidZoneFlow> _flow;
    Engine::Ref<Engine::SceneObject> _collectDirection;

    std::map<const Engine::Collider*, Engine::Ref<LiquidZone>> _liquidZoneMap;
    int _brushSize = 32;
    float _activeSpeedFactor = 0.2f;
    float _collectSpeed = 0.5f;
    float _collectHeight = 0;
    PipeFlowType _pipeFlowType = PipeFlowType::Water;
    float _speedMultiplier = 1;
    Engine::Vector3 _collectPoint;
    Runtime::Event<ITriggerTarget&> _disabled;
};

// Raises the storage's events of the save (its resources, its limit) with the storage.
class ResourceStorageSubscriptionContainer {
public:
    explicit ResourceStorageSubscriptionContainer(const Engine::Ref<ResourceStorage>& storage);

    Runtime::Event<ResourceStorage&> ResourceUpdated;
    Runtime::Event<ResourceStorage&> LimitUpdated;

    // Clears both events and stops listening to the save.
    void Dispose();

private:
    Engine::Ref<ResourceStorage> _storage;
    Runtime::ScopedSubscription _resources;
    Runtime::ScopedSubscription _limit;
};

class LiquidZoneCollectorWithStorage : public LiquidZoneCollector {
public:
    Runtime::Event<ResourceStorage&> OnNewStorage;
    Runtime::Event<ResourceStorage&> OnStorageChanged;

    // In creation order.
    const std::vector<Engine::Ref<ResourceStorage>>& Storages() const { return _storages; }

    // The storage of every liquid type; a type that has one keeps it.
    void PreloadStorages();

protected:
    void OnDestroy() override;
    void OnBeginInteraction(LiquidZone& zone) override;

    virtual Engine::Ref<ResourceStorage> GetStorage(ResourceType resourceType) = 0;
    virtual std::string GetStorageKey(ResourceType resourceType) = 0;
    // The storage of the type; one that exists already is returned, never a second.
    virtual Engine::Ref<ResourceStorage> CreateStorage(ResourceType resourceType);
    virtual void TryAddToStorage(ResourceType resourceType, int amount);

    bool CanCollectLiquid(LiquidZone& zone) override;
    void OnLiquidCollect(ResourceType resourceType) override;

    Engine::Ref<ResourceStorage> FindStorage(ResourceType resourceType) const;

private:
    void UpdateAvailableSpace();
    void StorageChanged(ResourceStorage& storage);

    std::map<ResourceType, Engine::Ref<ResourceStorage>> _typeToStorage;
    std::vector<Engine::Ref<ResourceStorage>> _storages;
    std::vector<std::unique_ptr<ResourceStorageSubscriptionContainer>> _storagesContainers;
    std::vector<Runtime::ScopedSubscription> _storageSubscriptions;
};

}  // namespace Game
