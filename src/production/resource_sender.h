#pragma once

// A collector zone that hands the resources of its storage to each collector standing in it, in
// growing steps (1 a step for ten successful steps, then 10, then 100, ..., back to 1 after an
// empty step), every 0.1 s; a collector that leaves after taking something raises
// EndSendInteraction and asks for the interstitial "ad_interstitial_get_resources".

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_storage.h"

namespace Game {

class ResourceSender : public ResourceCollectorTrigger {
public:
    static constexpr std::string_view DefaultPlacement = "resource_sender";
    static constexpr std::string_view GetResourcesInterstitial = "ad_interstitial_get_resources";

    Runtime::Event<> OnSendingStarted;
    Runtime::Event<> EndSendInteraction;

    const Engine::Ref<ResourceStorage>& Storage() const { return _resourceStorage; }

    void SetStorage(Engine::Ref<ResourceStorage> storage) { _resourceStorage = std::move(storage); }

    // Only these types are handed out; empty for every type the storage holds.
    void SetResourceTypes(std::vector<ResourceType> types) { _resourceTypes = std::move(types); }

    // One step: of each type the least of `count`, what the storage holds and the collector's
    // own storage's room moves over. Whether anything moved.
    bool TrySend(ResourceCollector& collector, const std::vector<ResourceType>& types, int count);

    template <class Self = ResourceSender>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
                              std::tuple{Field("_resourceStorage", &Self::_resourceStorage),
                                         Field("_resourceTypes", &Self::_resourceTypes),
                                         Field("_placement", &Self::_placement)});
    }

protected:
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

    virtual Engine::Routine ReceivingRoutine(Engine::Ref<ResourceCollector> collector);

private:
    struct Receiving {
        ResourceCollector* collector;
        Engine::RoutineHandle routine;
    };

    std::vector<Receiving>::iterator FindReceiving(const ResourceCollector& collector);

    Engine::Ref<ResourceStorage> _resourceStorage;
    std::vector<ResourceType> _resourceTypes;
    std::string _placement{DefaultPlacement};
    std::vector<Receiving> _receivingRoutines;
    int _sent = 0;
};

RUNTIME_TYPE_NAME(ResourceSender, "Game.ResourceSender");

// The conversions of ResourceSender's fields compile once, in resource_sender.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSender);

}  // namespace Game
