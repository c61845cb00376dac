#pragma once

// The controllers of a crop bed: they watch the bed's crop emitters and, once every crop has been
// harvested, undo the purchase that made them grow, so that the player must water (and plant)
// again. A crop whose saved health is 0 or less counts as harvested as soon as the bed is
// enabled, so a bed harvested before a restart is reset on the next visit. Each watering raises
// CropsWateredEvent on the global bus, which the daily missions count.
//
// A purchase is seen through its receiver: it was made when the receiver raises Full, and undoing
// it is the receiver's UnPurchase.
//
// - GrowEmitter: one purchase, the watering.
// - MultiUnlockableGrowEmitter: a watering and a planting purchase. Harvesting the last crop
//   undoes both. During its first enable a bed found harvested is reset by what its receivers
//   hold: fully paid, or with no water delivered and the planting unpaid, the watering is undone,
//   and the planting too unless some seed was delivered.

#include <cstddef>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "production/limited_resource_receiver_base.h"
#include "resources/resource_type.h"

namespace Game {

// What both controllers watch while enabled: the bed's crops, counted as harvested when a blow
// uses one up or when the save keeps a health of 0 or less for it as the watch starts (once every
// crop is counted, `allHarvested` runs and the count starts again), and the watering purchase,
// each of whose completions raises CropsWateredEvent.
class CropBedWatch {
public:
    using AllHarvested = std::function<void()>;

    CropBedWatch() = default;
    CropBedWatch(const CropBedWatch&) = delete;
    CropBedWatch& operator=(const CropBedWatch&) = delete;

    void Watch(const std::vector<Engine::Ref<BaseResourceEmitter>>& crops,
               const Engine::Ref<LimitedResourceReceiverBase>& watering, AllHarvested allHarvested);

    void Unwatch();

private:
    void Count(const BaseResourceEmitter& crop);

    std::vector<Runtime::ScopedSubscription> _crops;
    std::set<const BaseResourceEmitter*> _collected;
    std::size_t _total = 0;
    AllHarvested _allHarvested;
    // The purchase whose event holds the handler, kept so that it is removed from that one.
    Engine::Ref<LimitedResourceReceiverBase> _watering;
    Runtime::ScopedSubscription _watered;
};

class GrowEmitter : public Engine::Behaviour {
public:
    void SetBed(std::vector<Engine::Ref<BaseResourceEmitter>> emitters,
                Engine::Ref<LimitedResourceReceiverBase> watering) {
        _resourceEmitters = std::move(emitters);
        _unlockableByResource = std::move(watering);
    }

    template <class Self = GrowEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceEmitters", &Self::_resourceEmitters),
                          Field("_unlockableByResource", &Self::_unlockableByResource)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<BaseResourceEmitter>> _resourceEmitters;
    Engine::Ref<LimitedResourceReceiverBase> _unlockableByResource;
    CropBedWatch _watch;
};

RUNTIME_TYPE_NAME(GrowEmitter, "Game.GrowEmitter")

class MultiUnlockableGrowEmitter : public Loomwork::DeferredSceneBehaviour {
public:
    struct Bed {
        std::vector<Engine::Ref<BaseResourceEmitter>> crops;
        Engine::Ref<LimitedResourceReceiverBase> growByResource;
        Engine::Ref<LimitedResourceReceiverBase> waterResourceReceiver;
        Engine::Ref<LimitedResourceReceiverBase> plantByResource;
        ResourceType wateringResourceType = ResourceType::Water;
        ResourceType plantingResourceType = ResourceType::TulipBulb;
    };

    void SetBed(Bed bed);

    template <class Self = MultiUnlockableGrowEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceEmitters", &Self::_resourceEmitters),
                          Field("_growByResource", &Self::_growByResource),
                          Field("_wateringResourceType", &Self::_wateringResourceType),
                          Field("_plantingResourceType", &Self::_plantingResourceType),
                          Field("_waterResourceReceiver", &Self::_waterResourceReceiver),
                          Field("_plantByResource", &Self::_plantByResource)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAllHarvested();
    void ResetPlants();

    std::vector<Engine::Ref<BaseResourceEmitter>> _resourceEmitters;
    Engine::Ref<LimitedResourceReceiverBase> _growByResource;
    ResourceType _wateringResourceType = ResourceType::Water;
    ResourceType _plantingResourceType = ResourceType::TulipBulb;
    Engine::Ref<LimitedResourceReceiverBase> _waterResourceReceiver;
    Engine::Ref<LimitedResourceReceiverBase> _plantByResource;
    // Set after the first enable pass.
    bool _isInitialized = false;
    CropBedWatch _watch;
};

RUNTIME_TYPE_NAME(MultiUnlockableGrowEmitter, "Game.MultiUnlockableGrowEmitter")

// The conversions of these components' fields compile once, in grow_emitters.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GrowEmitter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultiUnlockableGrowEmitter);

}  // namespace Game
