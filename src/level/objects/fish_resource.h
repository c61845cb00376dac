#pragma once

// Fish of the fishing places and the zones that catch them.
//
// A FishResource wraps a resource pickup and its swimming motion: its amount is the settings'
// count plus the rod's (or swimming tool's) gameplay value less one, following the value while
// the fish swims; its level is the settings' fish level. It goes back to its pool with its
// pickup.
//
// A fishing trigger hands one fish at a time to its collector, only while the fishing rod is
// owned and the player's fisher level reaches the fish's level. The info trigger shows a lock
// over the fish that are above the fisher level.

#include <memory>
#include <string>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/fish_set.h"
#include "production/base_resource.h"
#include "production/base_trigger_view.h"
#include "production/resource_behaviour_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_emitter_settings.h"
#include "world/behaviour_trigger.h"

namespace Game {

class FishResourceBehaviour;
class Resource;
class ResourceCollector;
class IWorldControlButton;

class FishResource final : public TypedFactoryProduct<FishResourceType, TrackableBehaviour> {
public:
    // The pickup's flags: kept, swimming, and taken past the bag's room.
    static constexpr ResourceBehaviourType kBehaviour =
        ResourceBehaviourType::DontDestroy | ResourceBehaviourType::AlternativeBehavior
        | ResourceBehaviourType::IgnoreAvailablePlace;

    // A fish of `type` from the scene's fish factory, initialised; none without one.
    static Engine::Ref<FishResource> Create(FishResourceType type, const Engine::Vector3& position,
                                            const std::string& placement);

    void Initialize(const Engine::Vector3& position, const std::string& placement);

    void SetParts(Engine::Ref<Resource> resource, Engine::Ref<FishResourceBehaviour> behaviour);

    void SetFishingPlace(const Engine::Vector3& position, float radius);
    void BeginFishing(ResourceCollector& collector, float timeMultiply);
    void EndFishing(ResourceCollector& collector);

    // The lock marker with the fish's level, unless it shows already; HideInfo takes it away.
    void ShowInfo();
    void HideInfo();

    bool InfoShown() const { return _fishLock != nullptr; }

    int Level() const { return _level; }

    const Engine::Ref<Resource>& Pickup() const { return _resource; }

    // The wrapped pickup's resource.
    ResourceType PickupResourceType() const;

    template <class Self = FishResource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct, Self>(),
                              std::tuple{Field("_resource", &Self::_resource),
                                         Field("_resourceBehaviour", &Self::_resourceBehaviour),
                                         Field("_level", &Self::_level)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnResourceReturned(TypedFactoryProduct<ResourceType, IResource>& resource);
    void ApplyToolValue(float value);

    Engine::Ref<Resource> _resource;
    Engine::Ref<FishResourceBehaviour> _resourceBehaviour;
    int _level = 1;
    std::shared_ptr<IWorldControlButton> _fishLock;
    const SettingsRecords::FishResourceSet* _countSettings = nullptr;
    // The resource whose return the fish listens to.
    Engine::Ref<Resource> _watched;
    Runtime::ScopedSubscription _toolValue;
    Runtime::ScopedSubscription _returnedToFactory;
};

RUNTIME_TYPE_NAME(FishResource, "Game.FishResource")

class FishResourceFactory final
    : public TypedFactory<FishResourceFactory, FishResource, FishResourceType> {};

RUNTIME_TYPE_NAME(FishResourceFactory, "Game.FishResourceFactory")

// Hands the fish inside to its collector, one at a time.
class BaseFishingTrigger : public BaseTriggerView<FishResource> {
public:
    void SetResourceCollector(Engine::Ref<ResourceCollector> collector) {
        _resourceCollector = std::move(collector);
    }

    template <class Self = BaseFishingTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceCollector", &Self::_resourceCollector)};
    }

protected:
    bool IsValid(FishResource& fish) override;
    void OnBeginInteraction(FishResource& fish) override;
    void OnEndInteraction(FishResource& fish) override;

    const Engine::Ref<ResourceCollector>& Collector() const { return _resourceCollector; }

private:
    // The zone serves one fish at a time and is told of a fish only as it swims in, so the fish
    // refused meanwhile are offered again once the served one is done with.
    void OfferFishInReach();

    Engine::Ref<ResourceCollector> _resourceCollector;
};

// The hero's fishing zone: the collector's character casts when a fish comes in; when it leaves
// the hand shows the caught kind for half a second while the character sits back in the boat.
class FishingTrigger final : public BaseFishingTrigger {
public:
    static constexpr float kShowCatchTime = 0.5f;

    void SetFishSet(Engine::Ref<FishSet> fishSet) { _fishSet = std::move(fishSet); }

    // Keeps the marker fully shown, whoever stands inside.
    void SetForceShowTrigger(bool value) { _forceShowTrigger = value; }

    template <class Self = FishingTrigger>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<BaseFishingTrigger, Self>(),
            std::tuple{Runtime::Field("_fishSet", &Self::_fishSet),
                       Runtime::Field("_forceShowTrigger", &Self::_forceShowTrigger)});
    }

protected:
    void OnEnable() override;
    void OnBeginInteraction(FishResource& fish) override;
    void OnEndInteraction(FishResource& fish) override;

    float ShownLevel() const override {
        return _forceShowTrigger ? 1 : BaseFishingTrigger::ShownLevel();
    }

private:
    Engine::Routine ShowCatch(ResourceType type);

    Engine::Ref<FishSet> _fishSet;
    bool _forceShowTrigger = false;
};

RUNTIME_TYPE_NAME(FishingTrigger, "Game.FishingTrigger")

// Shows the lock of the fish inside that are above the player's fisher level.
class FishingInfoTrigger final : public BehaviourTrigger<FishResource> {
protected:
    bool IsValid(FishResource& fish) override;

    void OnBeginInteraction(FishResource& fish) override { fish.ShowInfo(); }

    void OnEndInteraction(FishResource& fish) override { fish.HideInfo(); }
};

RUNTIME_TYPE_NAME(FishingInfoTrigger, "Game.FishingInfoTrigger")

// The conversions of these components' fields compile once, in fish_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FishResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FishResourceFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FishingTrigger);

}  // namespace Game
