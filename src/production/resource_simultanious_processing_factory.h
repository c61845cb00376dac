#pragma once

// A building that converts every waiting unit at once: every 0.1 s it starts one conversion per
// unit in its input storage when the output has room for all of them and those already under
// way. The units under conversion wait in the buffer storage (at most its limit) and leave it
// only when delivered, so a conversion cut short (disabled, closed) loses nothing: the first
// pass after enabling returns them to the input.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_processing_factory.h"
#include "production/resource_storage.h"

namespace Game {

class ResourceSimultaniousProcessingFactory : public Engine::Behaviour, public IFillable {
public:
    static constexpr int OutputLimit = 10;

    Runtime::Event<> OnStartProcess;
    Runtime::Event<> OnProcessed;

    void SetStorages(ProcessingStorages storages);

    void SetResources(ResourceType from, ResourceType to) {
        _from = from;
        _to = to;
    }

    void SetLimit(int limit) { _limit = limit; }

    void SetProcessingInterval(float seconds) { _processingInterval = seconds; }

    float Interval() const { return _interval; }

    bool CanBeFilled() const override { return GetAvailablePlace() > 0; }

    // The buffer's free places.
    int GetAvailablePlace() const;

    template <class Self = ResourceSimultaniousProcessingFactory>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_from", &Self::_from),
                          Field("_fromStorage", &Self::_fromStorage),
                          Field("_to", &Self::_to),
                          Field("_toStorage", &Self::_toStorage),
                          Field("_bufferStorage", &Self::_bufferStorage),
                          Field("_interval", &Self::_interval),
                          Field("_processingInterval", &Self::_processingInterval),
                          Field("_limit", &Self::_limit)};
    }

protected:
    void OnEnable() override;

private:
    Engine::Routine ConvertingRoutine();
    Engine::Routine Convert();

    ResourceType _from = ResourceType::Wood;
    Engine::Ref<ResourceStorage> _fromStorage;
    ResourceType _to = ResourceType::WoodenPlank;
    Engine::Ref<ResourceStorage> _toStorage;
    Engine::Ref<ResourceStorage> _bufferStorage;
    float _interval = 1;
    float _processingInterval = 1;
    int _limit = 0;
};

RUNTIME_TYPE_NAME(ResourceSimultaniousProcessingFactory,
                  "Game.ResourceSimultaniousProcessingFactory");

// The conversions of ResourceSimultaniousProcessingFactory's fields compile once, in
// resource_simultanious_processing_factory.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSimultaniousProcessingFactory);

}  // namespace Game
