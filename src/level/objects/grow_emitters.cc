/*
 * Turns harvested crops into undone purchases. On enable, each controller hands its crops, its
 * watering receiver and a callback to CropBedWatch, which gathers harvested crops in a set and
 * runs the callback once the set is as large as the bed. The callback can already run inside
 * Watch, when the save holds enough harvested crops, so whatever it reads must be in place before
 * that call. Disabling drops the subscriptions.
 */
#include "level/objects/grow_emitters.h"

#include <memory>

#include "extensions/core/global_event_manager.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/resource_events.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

// The save keeps a health of 0 or less for the crop: it was harvested.
bool HarvestedInSave(const BaseResourceEmitter& crop) {
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    float health = 0;
    // The result of GetEmitterHealth is tested before the number, because `health` starts at 0 and
    // would otherwise pass for a harvested crop.
    return save && save->GetEmitterHealth(crop.StaticObjectId(), health) && health <= 0;
}

void RaiseCropsWatered() {
    if (Tarn::MonoSingleton<Tarn::GlobalEventManager>::IsReady()) {
        Tarn::MonoSingleton<Tarn::GlobalEventManager>::Instance()->RaiseEvent(CropsWateredEvent());
    }
}

// Whether the receiver's storage holds some of `type`; a receiver without a storage holds none.
bool Holds(const LimitedResourceReceiverBase* receiver, ResourceType type) {
    const Engine::Ref<ResourceStorage> storage =
        receiver != nullptr ? receiver->GetResourceStorage() : nullptr;
    return storage && storage->GetResource(type) > 0;
}

bool IsFull(const LimitedResourceReceiverBase* receiver) {
    return receiver != nullptr && receiver->IsFull();
}

void UnPurchase(const Engine::Ref<LimitedResourceReceiverBase>& purchase) {
    if (purchase) {
        purchase->UnPurchase();
    }
}

}  // namespace

// CropBedWatch.

void CropBedWatch::Watch(const std::vector<Engine::Ref<BaseResourceEmitter>>& crops,
                         const Engine::Ref<LimitedResourceReceiverBase>& watering,
                         AllHarvested allHarvested) {
    Unwatch();
    // The callback and the total are set before the loop, since Count can complete the bed while
    // the loop still runs.
    _allHarvested = std::move(allHarvested);
    _total = crops.size();
    for (const Engine::Ref<BaseResourceEmitter>& crop : crops) {
        if (!crop) {
            continue;
        }
        _crops.push_back(crop->Collected.Subscribe(
            [this](BaseResourceEmitter& emitter, ResourceCollector&) { Count(emitter); }));
        if (HarvestedInSave(*crop)) {
            Count(*crop);
        }
    }
    _watering = watering;
    if (_watering) {
        _watered = _watering->Full.Subscribe(&RaiseCropsWatered);
    }
}

void CropBedWatch::Unwatch() {
    _crops.clear();
    _watered.Reset();
    _watering = nullptr;
}

void CropBedWatch::Count(const BaseResourceEmitter& crop) {
    // The set ignores a crop that is counted twice. With three crops, the third different one
    // brings the size to 3, equal to _total; the set is emptied before the callback runs, so the
    // next harvest starts from nothing.
    _collected.insert(&crop);
    if (_collected.size() == _total) {
        _collected.clear();
        if (_allHarvested) {
            _allHarvested();
        }
    }
}

// GrowEmitter.

void GrowEmitter::OnEnable() {
    _watch.Watch(_resourceEmitters, _unlockableByResource,
                 [this] { UnPurchase(_unlockableByResource); });
}

void GrowEmitter::OnDisable() {
    _watch.Unwatch();
}

// MultiUnlockableGrowEmitter.

void MultiUnlockableGrowEmitter::SetBed(Bed bed) {
    _resourceEmitters = std::move(bed.crops);
    _growByResource = std::move(bed.growByResource);
    _waterResourceReceiver = std::move(bed.waterResourceReceiver);
    _plantByResource = std::move(bed.plantByResource);
    _wateringResourceType = bed.wateringResourceType;
    _plantingResourceType = bed.plantingResourceType;
}

void MultiUnlockableGrowEmitter::OnEnable() {
    // Watch comes before the flag is set: a bed completed from the save during the first enable
    // must still find _isInitialized false, which sends OnAllHarvested to the check of the
    // receivers.
    _watch.Watch(_resourceEmitters, _growByResource, [this] { OnAllHarvested(); });
    _isInitialized = true;
    DeferredSceneBehaviour::OnEnable();
}

void MultiUnlockableGrowEmitter::OnDisable() {
    _watch.Unwatch();
    DeferredSceneBehaviour::OnDisable();
}

void MultiUnlockableGrowEmitter::OnAllHarvested() {
    if (_isInitialized) {
        UnPurchase(_growByResource);
        UnPurchase(_plantByResource);
        return;
    }
    const bool planted = IsFull(_plantByResource.Get());
    // With planting paid, a full watering receiver triggers the reset; with planting unpaid, an
    // empty water storage does. Three units of water and no planting therefore leave the bed as it
    // is.
    if (planted ? IsFull(_waterResourceReceiver.Get())
                : !Holds(_waterResourceReceiver.Get(), _wateringResourceType)) {
        ResetPlants();
    }
}

void MultiUnlockableGrowEmitter::ResetPlants() {
    UnPurchase(_growByResource);
    // Seed left in the storage keeps the planting purchase: 2 bulbs held means just the watering
    // is undone.
    if (!Holds(_plantByResource.Get(), _plantingResourceType)) {
        UnPurchase(_plantByResource);
    }
}

RUNTIME_RECORD_CONVERSIONS(GrowEmitter)
RUNTIME_RECORD_CONVERSIONS(MultiUnlockableGrowEmitter)

void RegisterGrowEmittersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<GrowEmitter>();
    ComponentTypes::Register<MultiUnlockableGrowEmitter>();
}

}  // namespace Game
