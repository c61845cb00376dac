#pragma once

// Plain transfer zones without a price: whoever stands in one hands it what it carries, every
// 0.1 s and in growing steps (1 for the first ten steps, then 10, 100, ...), one routine per
// giver's storage. The receiver's storage keeps whatever arrives, up to its free room.
// - BaseResourceReceiver<T>: the zone over the givers of type T.
// - ResourceReceiver: the collectors' form; it admits collectors whose id is a word of its mask.

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector.h"
#include "production/resource_holder.h"
#include "production/resource_storage.h"
#include "resources/resource_type.h"
#include "world/behaviour_trigger.h"
#include "world/helpers.h"

namespace Game {

// The shared transfer step of the plain receivers.
class ResourceReceiverTransfer {
public:
    // Up to `count` of every type in `types` from `giver` into `own`, capped by what the giver
    // holds (not in the save's receiver developer mode) and by the own storage's free room; a
    // resource flies from `giverHolder` to `ownHolder` per moved type. True when any moved.
    static bool TryReceive(ResourceStorage& own, IResourceHolder& ownHolder, ResourceStorage& giver,
                           IResourceHolder& giverHolder, const std::vector<ResourceType>& types,
                           int count);
};

template <class T>
class BaseResourceReceiver : public BehaviourTrigger<T>, public IResourceHolder {
public:
    static constexpr float kExchangeInterval = 0.1f;

    const Engine::Ref<ResourceStorage>& GetResourceStorage() const { return _resourceStorage; }

    void SetResourceStorage(Engine::Ref<ResourceStorage> storage) {
        _resourceStorage = std::move(storage);
    }

    // Empty: every type the giver holds when its transfer starts.
    void SetResourceTypes(std::vector<ResourceType> types) { _resourceTypes = std::move(types); }

    Engine::Transform& GetPose(ResourceType) override { return this->Transform(); }

    // Starts the giver's transfer unless one runs for it.
    void BeginInteraction(ResourceStorage& giver) {
        if (_receivingRoutine.contains(&giver)) {
            return;
        }
        auto handle = Engine::Ref<ResourceStorage>::From(&giver);
        _receivingRoutine.emplace(&giver, this->StartRoutine(ReceivingRoutine(handle)));
    }

    void EndInteraction(ResourceStorage& giver) {
        auto found = _receivingRoutine.find(&giver);
        if (found != _receivingRoutine.end()) {
            const Engine::RoutineHandle routine = found->second;
            _receivingRoutine.erase(found);
            this->StopRoutine(routine);
        }
    }

    bool TryReceive(ResourceStorage& giver, const std::vector<ResourceType>& types, int count) {
        return _resourceStorage
               && ResourceReceiverTransfer::TryReceive(*_resourceStorage, *this, giver, giver,
                                                       types, count);
    }

    template <class Self = BaseResourceReceiver>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceStorage", &Self::_resourceStorage),
                          Field("_resourceTypes", &Self::_resourceTypes)};
    }

protected:
    void OnDisable() override {
        BehaviourTrigger<T>::OnDisable();
        // Disabling stopped the routines.
        _receivingRoutine.clear();
    }

private:
    Engine::Routine ReceivingRoutine(Engine::Ref<ResourceStorage> giver);

    Engine::Ref<ResourceStorage> _resourceStorage;
    std::vector<ResourceType> _resourceTypes;
    std::map<ResourceStorage*, Engine::RoutineHandle> _receivingRoutine;
};

class ResourceReceiver final : public BaseResourceReceiver<ResourceCollector> {
public:
    void SetAllowCollectorMask(std::string mask) { _allowCollectorMask = std::move(mask); }

    template <class Self = ResourceReceiver>
    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseResourceReceiver::Fields<Self>(),
            std::tuple{Runtime::Field("_allowCollectorMask", &Self::_allowCollectorMask)});
    }

    // The collector's id is a word of the mask, split anew on every call.
    bool IsValid(ResourceCollector& collector) override;

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    std::string _allowCollectorMask{ResourceStorage::PlayerMask};
};

RUNTIME_TYPE_NAME(ResourceReceiver, "Game.ResourceReceiver")

template <class T>
Engine::Routine BaseResourceReceiver<T>::ReceivingRoutine(Engine::Ref<ResourceStorage> giver) {
    const std::vector<ResourceType> types =
        _resourceTypes.empty() ? giver->GetResourceTypes() : _resourceTypes;
    int streak = 0;
    while (giver) {
        co_yield Engine::WaitForSeconds{kExchangeInterval};
        if (!giver) {
            break;
        }
        if (TryReceive(*giver, types, Helpers::TransferResourceIncrement(streak))) {
            streak = std::min(streak + 1, 1073741823);
        } else {
            streak = 0;
        }
    }
}

// The conversions of ResourceReceiver's fields compile once, in resource_receiver.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceReceiver);

}  // namespace Game
