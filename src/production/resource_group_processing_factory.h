#pragma once

// The factory of several inputs: each input has its own storage, the inputs of the batch in
// progress wait together in one buffer storage, and the product goes to one output storage.
// Batches are the least over the inputs; an input without a count of its own takes `_fromCount`
// and keeps it for the rest of the run. Indicators show the inputs last first, ahead of the
// output's. Without a capacity value every input and the output get the limit 30.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_processing_factory.h"
#include "production/resource_storage.h"

namespace Game {

// An input or output of a group factory: its type and its storage.
class ResourceProcessinContainer {
public:
    ResourceProcessinContainer() = default;

    ResourceProcessinContainer(Game::ResourceType type, Engine::Ref<ResourceStorage> storage)
        : _resourceType(type)
        , _storage(std::move(storage)) {}

    Game::ResourceType ResourceType() const { return _resourceType; }

    const Engine::Ref<ResourceStorage>& Storage() const { return _storage; }

    template <class Self = ResourceProcessinContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType),
                          Field("_storage", &Self::_storage)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Wood;
    Engine::Ref<ResourceStorage> _storage;
};

class ResourceGroupProcessingFactory : public BaseResourceProcessingFactory {
public:
    static constexpr int DefaultStorageLimit = 30;

    void SetInputs(std::vector<ResourceProcessinContainer> from, ResourceProcessinContainer to,
                   Engine::Ref<ResourceStorage> buffer);

    std::vector<ResourceType> SourceResourceTypes() const override;

    std::vector<ResourceType> TargetResourceTypes() const override { return {_to.ResourceType()}; }

    int GetResourceCount() const override;

    template <class Self = ResourceGroupProcessingFactory>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseResourceProcessingFactory, Self>(),
                              std::tuple{Field("_from", &Self::_from), Field("_to", &Self::_to),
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
    // The count of `type` per batch; a type without one takes `_fromCount` and keeps it.
    int FromCountOf(ResourceType type) const;
    // The least batches over the inputs when each holds `held(input)`.
    template <class Held>
    int LeastBatches(const Held& held) const;
    void SetLimits(int limit);
    int BatchOutput() const;

    std::vector<ResourceProcessinContainer> _from;
    ResourceProcessinContainer _to;
    Engine::Ref<ResourceStorage> _bufferStorage;
    int _fromCount = 1;
    // Filled on first use of a type, hence mutable.
    mutable std::map<ResourceType, int> _fromCounts;
};

RUNTIME_TYPE_NAME(ResourceProcessinContainer, "Game.ResourceProcessinContainer");
RUNTIME_TYPE_NAME(ResourceGroupProcessingFactory, "Game.ResourceGroupProcessingFactory");

// The conversions of ResourceGroupProcessingFactory's fields compile once, in
// resource_group_processing_factory.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceGroupProcessingFactory);

}  // namespace Game
