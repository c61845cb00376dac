/*
 * Turns batches of several input resources into one product. A batch's inputs move from their own
 * storages to a shared buffer, from which they are either spent for output or handed back; several
 * batches can also be converted at once without the buffer. The scarcest input sets how many
 * batches are possible, and the room in the output storage is measured in batches too. The moves
 * check neither stock nor room, so the counting methods have to be asked first.
 */
#include "production/resource_group_processing_factory.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/production_component_types.h"
#include "production/resource_processing_factory.h"

namespace Game {

void ResourceGroupProcessingFactory::SetInputs(std::vector<ResourceProcessinContainer> from,
                                               ResourceProcessinContainer to,
                                               Engine::Ref<ResourceStorage> buffer) {
    _from = std::move(from);
    _to = std::move(to);
    _bufferStorage = std::move(buffer);
}

std::vector<ResourceType> ResourceGroupProcessingFactory::SourceResourceTypes() const {
    std::vector<ResourceType> types;
    for (const ResourceProcessinContainer& input : _from) {
        // One entry per input in the order of `_from`, so a type used by two inputs appears twice.
        types.push_back(input.ResourceType());
    }
    return types;
}

int ResourceGroupProcessingFactory::GetResourceCount() const {
    // Buffered units are included, so the total does not dip while a batch is in progress.
    int total = _bufferStorage ? _bufferStorage->GetResourcesTotal() : 0;
    for (const ResourceProcessinContainer& input : _from) {
        if (input.Storage()) {
            total = Runtime::SafePlus(total, input.Storage()->GetResourcesTotal());
        }
    }
    return total;
}

void ResourceGroupProcessingFactory::SetupAdditionalParameters(
    const ResourceMineSettings* settings) {
    if (settings == nullptr) {
        return;
    }
    // Types listed in `FromCounts` override this default. The map is not cleared, so a type that
    // already took the former default keeps it unless it is listed; settings therefore belong
    // before the first read of a count.
    _fromCount = settings->FromCount();
    for (const ResourceSet& entry : settings->FromCounts()) {
        _fromCounts[entry.Type()] = entry.Count();
    }
}

int ResourceGroupProcessingFactory::FromCountOf(ResourceType type) const {
    // An entry is made only if the type has none. With `_fromCount` 3 and Wood set to 5, Wood
    // gives 5, while Stone gives 3 and has that 3 stored.
    return _fromCounts.try_emplace(type, _fromCount).first->second;
}

int ResourceGroupProcessingFactory::GetFromCount(ResourceType type) {
    return FromCountOf(type);
}

std::string ResourceGroupProcessingFactory::TargetStorageId() const {
    return _to.Storage() ? _to.Storage()->Id() : std::string();
}

void ResourceGroupProcessingFactory::SubscribeToStorageCapacityChanged() {
    SubscribeUpgradeEvents(
        [this](float value) {
            SetLimits(CapacityLimit(value));
            SetupResourceIndicators();
        },
        [this] { SetLimits(DefaultStorageLimit); });
}

void ResourceGroupProcessingFactory::UnsubscribeToStorageCapacityChanged() {
    UnsubscribeUpgradeEvents();
}

void ResourceGroupProcessingFactory::SetLimits(int limit) {
    // The limit goes to the inputs and the output; the buffer is left out.
    for (const ResourceProcessinContainer& input : _from) {
        if (input.Storage()) {
            input.Storage()->SetResourceLimit(limit);
        }
    }
    if (_to.Storage()) {
        _to.Storage()->SetResourceLimit(limit);
    }
}

template <class Held>
int ResourceGroupProcessingFactory::LeastBatches(const Held& held) const {
    // Without this the loop would not run and the largest int would come back as the number of
    // batches.
    if (_from.empty()) {
        return 0;
    }
    int least = std::numeric_limits<int>::max();
    for (const ResourceProcessinContainer& input : _from) {
        // With 12 wood at 3 per batch and 4 stone at 2 per batch the inputs allow 4 and 2 batches,
        // so the result is 2.
        least = std::min(least, DivideCount(held(input), FromCountOf(input.ResourceType())));
    }
    return least;
}

int ResourceGroupProcessingFactory::GetResourceIterationsToConvert() const {
    return LeastBatches([](const ResourceProcessinContainer& input) {
        // An input without a storage counts as holding nothing, which brings the whole result down
        // to 0.
        return input.Storage() ? input.Storage()->GetResource(input.ResourceType()) : 0;
    });
}

int ResourceGroupProcessingFactory::GetBufferResourceIterationsToConvert() const {
    return LeastBatches([this](const ResourceProcessinContainer& input) {
        return _bufferStorage ? _bufferStorage->GetResource(input.ResourceType()) : 0;
    });
}

int ResourceGroupProcessingFactory::BatchOutput() const {
    // The bonus belongs to each batch: with a count of 2 and a bonus of 1, three batches yield 9.
    return Runtime::SafePlus(ToCount(), GetFactoryProduceBonus(_to.ResourceType()));
}

int ResourceGroupProcessingFactory::GetTargetResourceIterationsToConvert() const {
    return DivideCount(GetAvailablePlace(), BatchOutput());
}

bool ResourceGroupProcessingFactory::HasResourcesToConvert() const {
    return GetResourceIterationsToConvert() > 0;
}

int ResourceGroupProcessingFactory::GetAvailablePlace() const {
    return _to.Storage() ? _to.Storage()->GetAvailablePlace(_to.ResourceType()) : 0;
}

bool ResourceGroupProcessingFactory::HasAvailablePlace() const {
    // An exact fit is enough: room for 3 with an output of 3 leaves 0 and passes.
    return GetAvailablePlace() - BatchOutput() >= 0;
}

void ResourceGroupProcessingFactory::MoveResourcesToBuffer() {
    for (const ResourceProcessinContainer& input : _from) {
        // One count serves both the removal and the addition, so the two sides match. The stock is
        // not checked here; without a full batch in the input the buffer would be offered units
        // that were never there.
        int count = FromCountOf(input.ResourceType());
        if (input.Storage()) {
            input.Storage()->RemoveResource(input.ResourceType(), count);
        }
        if (_bufferStorage) {
            static_cast<void>(_bufferStorage->AddResource(input.ResourceType(), count));
        }
    }
}

void ResourceGroupProcessingFactory::MoveResourcesFromBuffer() {
    if (!_bufferStorage) {
        return;
    }
    for (const ResourceProcessinContainer& input : _from) {
        // All that is buffered of the type goes back, not just one batch's count. If the input has
        // no storage the units stay in the buffer instead of being lost.
        int buffered = _bufferStorage->GetResource(input.ResourceType());
        if (buffered <= 0 || !input.Storage()) {
            continue;
        }
        _bufferStorage->RemoveResource(input.ResourceType(), buffered);
        static_cast<void>(input.Storage()->AddResource(input.ResourceType(), buffered, {}, true));
    }
}

void ResourceGroupProcessingFactory::MoveResourcesFromBufferToOut() {
    for (const ResourceProcessinContainer& input : _from) {
        if (_bufferStorage) {
            // These have to be the counts that MoveResourcesToBuffer used. The stored counts see
            // to that as long as SetupAdditionalParameters does not run in between.
            _bufferStorage->RemoveResource(input.ResourceType(), FromCountOf(input.ResourceType()));
        }
    }
    if (_to.Storage()) {
        static_cast<void>(_to.Storage()->AddResource(_to.ResourceType(), BatchOutput()));
    }
}

void ResourceGroupProcessingFactory::MoveResourcesFromInToOut(int iterations) {
    // A negative number would otherwise turn the removals below into negative amounts.
    if (iterations < 1) {
        return;
    }
    for (const ResourceProcessinContainer& input : _from) {
        if (input.Storage()) {
            // The product is formed in 64 bits and then capped: 100000 batches of 30000 make
            // 3000000000, more than an int holds, and become 2147483647.
            input.Storage()->RemoveResource(
                input.ResourceType(),
                Runtime::SaturateToInt32(static_cast<long long>(iterations)
                                         * FromCountOf(input.ResourceType())));
        }
    }
    if (_to.Storage()) {
        static_cast<void>(_to.Storage()->AddResource(
            _to.ResourceType(),
            Runtime::SaturateToInt32(static_cast<long long>(iterations) * BatchOutput())));
    }
}

void ResourceGroupProcessingFactory::SetupResourceIndicators() {
    // The capacity callback calls this repeatedly, so the old input indicators go first or they
    // would pile up.
    ClearFromResourceIndicators();
    if (OutResourceIndicator()) {
        OutResourceIndicator()->Init(_to.ResourceType(), ToCount());
    }
    for (const ResourceProcessinContainer& input : _from) {
        AddResourceIndicator(input.ResourceType(), FromCountOf(input.ResourceType()));
    }
}

// `count` is in units of the product, not batches, and no bonus is added.
void ResourceGroupProcessingFactory::AddResourcesToOut(int count, const std::string& placement) {
    if (_to.Storage()) {
        static_cast<void>(_to.Storage()->AddResource(_to.ResourceType(), count, placement));
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceGroupProcessingFactory)

void RegisterResourceGroupProcessingFactoryComponentTypes() {
    Engine::ComponentTypes::Register<ResourceGroupProcessingFactory>();
}

}  // namespace Game
