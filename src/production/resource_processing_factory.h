#pragma once

// The single-input factory: `_fromCount` units of `_from` from the input storage make `_toCount`
// units (plus the produce bonus) of `_to` in the output storage, one batch per interval, the
// batch's input waiting in the buffer storage meanwhile. Counts live in the three storages; the
// timer is the save's mine timer under the output storage's id. The per-batch input count comes
// from the production settings of `_to` on every enable and before every offline credit; the
// input and output storages follow the capacity value of `_to`, else the fallback limit.
//
// Room checks count the whole batch, `_toCount` plus the produce bonus, so inputs are never
// consumed for output that the room would cut off.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_processing_factory.h"
#include "production/resource_storage.h"

namespace Game {

class ResourceProcessingFactory : public BaseResourceProcessingFactory, public IFillable {
public:
    void SetStorages(ProcessingStorages storages);

    void SetResources(ResourceType from, ResourceType to) {
        _from = from;
        _to = to;
    }

    std::vector<ResourceType> SourceResourceTypes() const override { return {_from}; }

    std::vector<ResourceType> TargetResourceTypes() const override { return {_to}; }

    // Input plus buffer totals.
    int GetResourceCount() const override;

    // Room left after what the buffer will deliver is at least one batch.
    bool CanBeFilled() const override;

    int FromCount() const { return _fromCount; }

    template <class Self = ResourceProcessingFactory>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseResourceProcessingFactory, Self>(),
            std::tuple{Field("_from", &Self::_from), Field("_fromStorage", &Self::_fromStorage),
                       Field("_to", &Self::_to), Field("_toStorage", &Self::_toStorage),
                       Field("_bufferStorage", &Self::_bufferStorage),
                       Field("_fromCount", &Self::_fromCount)});
    }

protected:
    void SetupAdditionalParameters(const ResourceMineSettings* settings) override;
    int GetFromCount(ResourceType type) override;
    std::string TargetStorageId() const override;
    void SubscribeToStorageCapacityChanged() override;
    void UnsubscribeToStorageCapacityChanged() override;
    int GetResourceIterationsToConvert() const override;
    int GetBufferResourceIterationsToConvert() const override;
    int GetTargetResourceIterationsToConvert() const override;
    void MoveResourcesFromBuffer() override;
    void MoveResourcesToBuffer() override;
    void MoveResourcesFromBufferToOut() override;
    void MoveResourcesFromInToOut(int iterations) override;
    bool HasResourcesToConvert() const override;
    bool HasAvailablePlace() const override;
    int GetAvailablePlace() const override;
    void SetupResourceIndicators() override;
    void AddResourcesToOut(int count, const std::string& placement) override;

private:
    void OnStorageCapacityChanged(float value);
    void SetDefaultLimits();
    // Output units of one batch: `_toCount` plus the produce bonus.
    int BatchOutput() const;

    ResourceType _from = ResourceType::Wood;
    Engine::Ref<ResourceStorage> _fromStorage;
    ResourceType _to = ResourceType::WoodenPlank;
    Engine::Ref<ResourceStorage> _toStorage;
    Engine::Ref<ResourceStorage> _bufferStorage;
    int _fromCount = 1;
};

RUNTIME_TYPE_NAME(ResourceProcessingFactory, "Game.ResourceProcessingFactory");

// Whole-number division of two counts, 0 for a divisor that is not positive.
int DivideCount(long long count, long long per);

// The conversions of ResourceProcessingFactory's fields compile once, in
// resource_processing_factory.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceProcessingFactory);

}  // namespace Game
