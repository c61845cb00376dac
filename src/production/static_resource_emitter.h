#pragma once

// A point that keeps one pickup of its resource lying there: once the pickup is collected the
// next one appears after the revive time of the resource's settings (60 s without settings).
// Enabling it again does not add a second pickup while its own still waits. Missions find the
// nearest point of a type through the registry and count EmmitedResourceCollected.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource.h"
#include "resources/resource_type.h"
#include "world/instance_registries.h"

namespace Game {

class StaticResourceEmitter final
    : public TypedInstanceBehaviour<ResourceType, StaticResourceEmitter> {
public:
    static constexpr float kDefaultReviveTime = 60;
    static constexpr const char* kPlacement = "static_resource_spawn";

    Runtime::Event<> EmmitedResourceCollected;

    ResourceType Type() const override { return _resourceType; }

    ResourceType GetResourceType() const { return _resourceType; }

    void SetResourceType(ResourceType type) { _resourceType = type; }

    bool IsResourceReady() const { return _isResourceReady; }

    float ReviveTime() const { return _reviveTime; }

    // Drops one pickup of its resource here and waits for it to be collected.
    void CreateResource();

    template <class Self = StaticResourceEmitter>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceType", &Self::_resourceType)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnPickupCollected(IBaseResource& pickup, ResourceCollector& collector);
    void ForgetPickup();
    Engine::Routine RespawnRoutine();

    ResourceType _resourceType = ResourceType::Money;
    float _reviveTime = kDefaultReviveTime;
    bool _isResourceReady = false;
    Engine::Ref<IResource> _pickup;
    Runtime::ScopedSubscription _pickupCollected;
};

RUNTIME_TYPE_NAME(StaticResourceEmitter, "Game.StaticResourceEmitter")

// The conversions of StaticResourceEmitter's fields compile once, in static_resource_emitter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StaticResourceEmitter);

}  // namespace Game
