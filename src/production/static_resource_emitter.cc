#include "production/static_resource_emitter.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/resource_pickups.h"
#include "settings/game_settings.h"
#include "settings/resource_emitter_settings.h"

namespace Game {

void StaticResourceEmitter::OnEnable() {
    TypedInstanceBehaviour::OnEnable();
    const auto* settings = GameSettings::Get().GetResourceEmitterSettings(_resourceType);
    _reviveTime = settings != nullptr ? settings->ReviveTime() : kDefaultReviveTime;
    // Its pickup may still lie there from before it was switched off: one is enough. A pickup
    // gone back to its pool without being collected no longer counts.
    const bool waiting = _isResourceReady && _pickup && _pickup->SceneObject()->ActiveInHierarchy();
    if (!waiting) {
        CreateResource();
    }
}

void StaticResourceEmitter::OnDestroy() {
    ForgetPickup();
}

void StaticResourceEmitter::CreateResource() {
    ForgetPickup();
    _pickup = ResourcePickups::Current().CreateDrop(
        _resourceType, Transform().Position(), 1,
        ResourceBehaviourType::Static | ResourceBehaviourType::DontDestroy, kPlacement);
    if (!_pickup) {
        return;
    }
    _pickupCollected =
        _pickup->Collected.Subscribe(this, &StaticResourceEmitter::OnPickupCollected);
    _isResourceReady = true;
}

void StaticResourceEmitter::ForgetPickup() {
    _pickupCollected.Reset();
    _pickup = {};
    _isResourceReady = false;
}

void StaticResourceEmitter::OnPickupCollected(IBaseResource& /*pickup*/,
                                              ResourceCollector& /*collector*/) {
    ForgetPickup();
    EmmitedResourceCollected.Raise();
    // Switched off meanwhile: the next enable drops a new one.
    if (IsActiveAndEnabled()) {
        StartRoutine(RespawnRoutine());
    }
}

Engine::Routine StaticResourceEmitter::RespawnRoutine() {
    co_yield Engine::WaitForSeconds{_reviveTime};
    CreateResource();
}

RUNTIME_RECORD_CONVERSIONS(StaticResourceEmitter)

void RegisterStaticResourceEmitterComponentTypes() {
    Engine::ComponentTypes::Register<StaticResourceEmitter>();
}

}  // namespace Game
