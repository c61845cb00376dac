/*
 * Supplies the counting and moving steps of a factory that turns one resource into another. A
 * timed batch passes through MoveResourcesToBuffer and later MoveResourcesFromBufferToOut, while
 * MoveResourcesFromBuffer hands waiting input back. MoveResourcesFromInToOut converts several
 * batches at once and bypasses the buffer. The moves rely on the caller having asked the counting
 * methods first. Storage references may be unset and are tested before use.
 */
#include "production/resource_processing_factory.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/production_component_types.h"
#include "settings/game_settings.h"

namespace Game {

// Rounds down: 7 units at 3 a batch make 2 batches. A quotient beyond int is held at the int
// limit.
int DivideCount(long long count, long long per) {
    if (per <= 0 || count <= 0) {
        return 0;
    }
    return Runtime::SaturateToInt32(count / per);
}

void ResourceProcessingFactory::SetStorages(ProcessingStorages storages) {
    _fromStorage = std::move(storages.from);
    _toStorage = std::move(storages.to);
    _bufferStorage = std::move(storages.buffer);
}

int ResourceProcessingFactory::GetResourceCount() const {
    int total = _fromStorage ? _fromStorage->GetResourcesTotal() : 0;
    return Runtime::SafePlus(total, _bufferStorage ? _bufferStorage->GetResourcesTotal() : 0);
}

bool ResourceProcessingFactory::CanBeFilled() const {
    long long buffered = _bufferStorage ? _bufferStorage->GetResourcesTotal() : 0;
    long long room = static_cast<long long>(GetAvailablePlace()) - buffered * BatchOutput();
    return room >= BatchOutput();
}

void ResourceProcessingFactory::SetupAdditionalParameters(const ResourceMineSettings* settings) {
    // Without settings the earlier input count stays, which is 1 in a new factory.
    if (settings == nullptr) {
        return;
    }
    _fromCount = settings->FromCount();
    // The bad count is stored all the same: DivideCount then yields 0 batches, so
    // HasResourcesToConvert is false.
    if (_fromCount <= 0) {
        LogConfigurationErrorOnce("Factory '" + SceneObject()->Name()
                                  + "' produces nothing: its input per batch is not positive");
    }
}

int ResourceProcessingFactory::GetFromCount(ResourceType) {
    return _fromCount;
}

std::string ResourceProcessingFactory::TargetStorageId() const {
    return _toStorage ? _toStorage->Id() : std::string();
}

void ResourceProcessingFactory::SubscribeToStorageCapacityChanged() {
    SubscribeUpgradeEvents([this](float value) { OnStorageCapacityChanged(value); },
                           [this] { SetDefaultLimits(); });
}

void ResourceProcessingFactory::UnsubscribeToStorageCapacityChanged() {
    UnsubscribeUpgradeEvents();
}

void ResourceProcessingFactory::OnStorageCapacityChanged(float value) {
    int limit = CapacityLimit(value);
    if (_fromStorage) {
        _fromStorage->SetResourceLimit(limit);
    }
    if (_toStorage) {
        _toStorage->SetResourceLimit(limit);
    }
    SetupResourceIndicators();
}

void ResourceProcessingFactory::SetDefaultLimits() {
    int limit = GameSettings::Get().FallbackFactoryStorageLimit();
    if (_fromStorage) {
        _fromStorage->SetResourceLimit(limit);
    }
    if (_toStorage) {
        _toStorage->SetResourceLimit(limit);
    }
}

int ResourceProcessingFactory::BatchOutput() const {
    // With a count of 2 and a bonus of 1 a batch is 3 units. Room checks and batch deliveries must
    // share this sum, or they would disagree about what fits.
    return Runtime::SafePlus(ToCount(), GetFactoryProduceBonus(_to));
}

int ResourceProcessingFactory::GetResourceIterationsToConvert() const {
    return _fromStorage ? DivideCount(_fromStorage->GetResource(_from), _fromCount) : 0;
}

int ResourceProcessingFactory::GetBufferResourceIterationsToConvert() const {
    return _bufferStorage ? DivideCount(_bufferStorage->GetResource(_from), _fromCount) : 0;
}

int ResourceProcessingFactory::GetTargetResourceIterationsToConvert() const {
    // Room for 10 at 3 units a batch allows 3 batches; the last place stays free.
    return DivideCount(GetAvailablePlace(), BatchOutput());
}

bool ResourceProcessingFactory::HasResourcesToConvert() const {
    return GetResourceIterationsToConvert() > 0;
}

int ResourceProcessingFactory::GetAvailablePlace() const {
    return _toStorage ? _toStorage->GetAvailablePlace(_to) : 0;
}

bool ResourceProcessingFactory::HasAvailablePlace() const {
    // Room for exactly one batch is enough.
    return GetAvailablePlace() - BatchOutput() >= 0;
}

void ResourceProcessingFactory::MoveResourcesToBuffer() {
    if (!_fromStorage || !_bufferStorage) {
        return;
    }
    // The buffer is given a full batch whatever the input held, so HasResourcesToConvert must be
    // true before this is called.
    _fromStorage->RemoveResource(_from, _fromCount);
    static_cast<void>(_bufferStorage->AddResource(_from, _fromCount));
}

void ResourceProcessingFactory::MoveResourcesFromBuffer() {
    if (!_fromStorage || !_bufferStorage) {
        return;
    }
    // Everything waiting goes back, not just one batch. The amount is read once so that both
    // storages change by the same number.
    int buffered = _bufferStorage->GetResource(_from);
    if (buffered <= 0) {
        return;
    }
    static_cast<void>(_fromStorage->AddResource(_from, buffered, {}, true));
    _bufferStorage->RemoveResource(_from, buffered);
}

void ResourceProcessingFactory::MoveResourcesFromBufferToOut() {
    if (_bufferStorage) {
        // Takes a single batch, so input waiting for further batches stays in the buffer.
        _bufferStorage->RemoveResource(_from, _fromCount);
    }
    if (_toStorage) {
        static_cast<void>(_toStorage->AddResource(_to, BatchOutput()));
    }
}

void ResourceProcessingFactory::MoveResourcesFromInToOut(int iterations) {
    // This tests for the input of one batch, not of all `iterations`; the caller has to limit the
    // number by input and by room.
    if (iterations < 1 || !_fromStorage || !_toStorage
        || _fromStorage->GetResource(_from) < _fromCount) {
        return;
    }
    // Multiplied in long long and then clamped, so a huge number of iterations cannot wrap to a
    // negative amount. For example, 4 iterations at 3 in and 2 out remove 12 and add 8.
    _fromStorage->RemoveResource(
        _from, Runtime::SaturateToInt32(static_cast<long long>(iterations) * _fromCount));
    static_cast<void>(_toStorage->AddResource(
        _to, Runtime::SaturateToInt32(static_cast<long long>(iterations) * BatchOutput())));
}

void ResourceProcessingFactory::SetupResourceIndicators() {
    // Runs again on each capacity change, so the old input indicators are cleared before the new
    // one is added.
    ClearFromResourceIndicators();
    if (OutResourceIndicator()) {
        // Shows the plain count, without the produce bonus.
        OutResourceIndicator()->Init(_to, ToCount());
    }
    AddResourceIndicator(_from, _fromCount);
}

void ResourceProcessingFactory::AddResourcesToOut(int count, const std::string& placement) {
    if (_toStorage) {
        // Adds `count` as given: no bonus is applied and no input is used up.
        static_cast<void>(_toStorage->AddResource(_to, count, placement));
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceProcessingFactory)

void RegisterResourceProcessingFactoryComponentTypes() {
    Engine::ComponentTypes::Register<ResourceProcessingFactory>();
}

}  // namespace Game
