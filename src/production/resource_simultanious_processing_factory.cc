/*
 * Turns waiting input units into output units, with one routine running per unit. Enabling works
 * out the conversion time, sets the limits of the buffer and output and starts a polling loop;
 * that loop starts the per-unit routines, which take a unit from the input, hold it in the buffer
 * while they wait and then deliver it. The routines share no counter of their own: what the buffer
 * holds is the number under way. Storages, resources and limit must be set before enabling,
 * because they are read at that point.
 */
#include "production/resource_simultanious_processing_factory.h"

#include <algorithm>
#include <string>

#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"

namespace Game {

namespace {

constexpr float kSimultaneousCheckSeconds = 0.1f;

}  // namespace

// The conversion loop checks these three references once, when it starts, so a missing storage has
// to be supplied before enabling.
void ResourceSimultaniousProcessingFactory::SetStorages(ProcessingStorages storages) {
    _fromStorage = std::move(storages.from);
    _toStorage = std::move(storages.to);
    _bufferStorage = std::move(storages.buffer);
}

int ResourceSimultaniousProcessingFactory::GetAvailablePlace() const {
    if (!_bufferStorage) {
        return 0;
    }
    // A limit set below what is already held would give a negative number. With a limit of 3 and 5
    // held the answer is 0, not -2.
    return std::max(0, _bufferStorage->GetResourceLimit() - _bufferStorage->GetResourcesTotal());
}

void ResourceSimultaniousProcessingFactory::OnEnable() {
    _interval = ConversionInterval(_to);
    if (_bufferStorage) {
        _bufferStorage->SetResourceLimit(_limit);
    }
    if (_toStorage) {
        _toStorage->SetResourceLimit(OutputLimit);
    }
    // The limits above are already in place at this point, so they hold even for a factory that
    // never starts its loop.
    if (_interval <= 0) {
        Runtime::Console::LogError("Factory '" + SceneObject()->Name()
                                   + "' converts nothing: its resources per minute are not a "
                                     "positive number");
        return;
    }
    StartRoutine(ConvertingRoutine());
}

Engine::Routine ResourceSimultaniousProcessingFactory::ConvertingRoutine() {
    if (!_fromStorage || !_toStorage || !_bufferStorage) {
        co_return;
    }
    int returned = _bufferStorage->GetResource(_from);
    if (returned > 0) {
        // Forced, because the input may have filled up in the meantime. With 3 units to return and
        // room for 1, a capped addition would take 1 while the next line removes all 3.
        static_cast<void>(_fromStorage->AddResource(_from, returned, {}, true));
        _bufferStorage->RemoveResource(_from, returned);
    }
    while (true) {
        int waiting = _fromStorage->GetResource(_from);
        if (_fromStorage->GetResourcesTotal() > 0) {
            Runtime::Console::Log("From storage has "
                                  + std::to_string(_fromStorage->GetResourcesTotal())
                                  + " resources!");
        }
        // All waiting units start together once the output has room for them and for those
        // already under way, as far as the buffer takes them.
        int converting = _bufferStorage->GetResource(_from);
        // Units under way have not reached the output yet, so their places are set aside. With 6
        // free places and 3 converting, room is 3: 3 waiting units start, 4 do not.
        int room = _toStorage->GetAvailablePlace(_to) - converting;
        if (waiting >= 1 && room >= waiting) {
            // With 5 waiting and 2 free buffer places, 2 start and the other 3 wait for a later
            // pass. A buffer limit of 0 starts none.
            int starts = std::min(waiting, GetAvailablePlace());
            for (int i = 0; i < starts; ++i) {
                StartRoutine(Convert());
            }
        }
        co_yield Engine::WaitForSeconds{kSimultaneousCheckSeconds};
    }
}

Engine::Routine ResourceSimultaniousProcessingFactory::Convert() {
    OnStartProcess.Raise();
    Runtime::Console::Log("making in pack!");
    // Taken out before the first wait, so that later passes of the loop do not count this unit as
    // waiting again.
    _fromStorage->RemoveResource(_from, 1);
    static_cast<void>(_bufferStorage->AddResource(_from, 1));
    // The two waits add up to the interval as long as it is the longer one: 6 s with 2 s of
    // processing gives 4 + 2. With an interval of 1 and processing of 3 the first wait is 0 and
    // the whole takes 3 s.
    co_yield Engine::WaitForSeconds{std::max(0.0f, _interval - _processingInterval)};
    co_yield Engine::WaitForSeconds{_processingInterval};
    // Until here the unit counts as converting and keeps its place in the output reserved.
    _bufferStorage->RemoveResource(_from, 1);
    static_cast<void>(_toStorage->AddResource(_to, 1));
    OnProcessed.Raise();
}

RUNTIME_RECORD_CONVERSIONS(ResourceSimultaniousProcessingFactory)

void RegisterResourceSimultaniousProcessingFactoryComponentTypes() {
    Engine::ComponentTypes::Register<ResourceSimultaniousProcessingFactory>();
}

}  // namespace Game
