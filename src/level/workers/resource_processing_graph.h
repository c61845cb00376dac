#pragma once

// The offline production of a chain of producers (a mine or a worker feeding a conveyor or a
// storage that feeds a factory), computed producers first so that a factory finds what its
// suppliers made while the game was closed, then credited consumers first with the placement
// "ProcessingGraph".
//
// The graph lists its endpoints (factory elements, which own the time away: their factory's
// saved timer). At start it orders each endpoint's chain so that every element stands after its
// inputs. A run (at start and on every return from the background):
// - first pass, endpoint by endpoint: each element, once per run, refreshes its state and offers
//   its output for the endpoint's time (an inactive element offers 0); the endpoint's factory
//   timer then restarts, so the factory does not credit the same time itself;
// - second pass, every consumer before its suppliers: factories take whole batches from what
//   their inputs offer, limited by their output room; pass-through elements (conveyors,
//   storages) hand back to their input exactly what nobody downstream took (a storage keeps
//   what it could store); producers credit what is left to themselves, and a mine's timer then
//   restarts with the remainder. Two endpoints on one mine share its one output.
// Houses that a worker-house element covers are left out of the level's default offline worker.

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "level/workers/ai_resource_collector.h"
#include "level/workers/construction_transport_base.h"
#include "level/zones/settlement_workers_handler.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_processing_factory.h"
#include "production/resource_mine.h"
#include "production/resource_storage.h"
#include "resources/resource_type.h"
#include "world/entity_id.h"

namespace Game {

class ResourceProcessingGraphElement : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "ProcessingGraph";

    const std::vector<Engine::Ref<ResourceProcessingGraphElement>>& Inputs() const {
        return _inputs;
    }

    void SetInputs(std::vector<Engine::Ref<ResourceProcessingGraphElement>> inputs) {
        _inputs = std::move(inputs);
    }

    ResourceType OutputType() const { return _outputType; }

    int OutputCount() const { return _outputCount; }

    void SetOutputCount(int count) { _outputCount = count < 0 ? 0 : count; }

    void ClearOutput() { _outputCount = 0; }

    virtual void UpdateState() {}

    virtual bool IsActive() const = 0;

    virtual void DoOfflineProcessing(double time) = 0;

    virtual void CompleteOfflineProcessing() = 0;

    // Seconds away that an endpoint credits; 0 (with an error) for a kind that is no endpoint.
    virtual double GetOfflineTime();

    virtual void UpdateOfflineTime();

    template <class Self = ResourceProcessingGraphElement>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_inputs", &Self::_inputs)};
    }

protected:
    void SetOutputType(ResourceType type) { _outputType = type; }

    // The first input, or none with the error "<kind> should have input".
    ResourceProcessingGraphElement* FirstInput();

    void CantBeEndPointError() const;
    void ShouldHaveInputError() const;

    // The kind's type name, for the errors.
    virtual std::string_view KindName() const = 0;

private:
    std::vector<Engine::Ref<ResourceProcessingGraphElement>> _inputs;
    ResourceType _outputType = ResourceType::None;
    int _outputCount = 0;
};

class MineProcessingGraphElement final : public ResourceProcessingGraphElement {
public:
    void SetMine(Engine::Ref<ResourceMine> mine) { _mine = std::move(mine); }

    void UpdateState() override;
    bool IsActive() const override;
    void DoOfflineProcessing(double time) override;
    void CompleteOfflineProcessing() override;
    std::string_view KindName() const override;

    template <class Self = MineProcessingGraphElement>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceProcessingGraphElement::Fields<Self>(),
                              std::tuple{Runtime::Field("_mine", &Self::_mine)});
    }

private:
    Engine::Ref<ResourceMine> _mine;
    double _time = 0;
};

class WorkerProcessingGraphElement final : public ResourceProcessingGraphElement {
public:
    void SetCollector(Engine::Ref<AIResourceCollector> collector) {
        _collector = std::move(collector);
    }

    void UpdateState() override;
    bool IsActive() const override;
    void DoOfflineProcessing(double time) override;
    void CompleteOfflineProcessing() override;
    std::string_view KindName() const override;

    template <class Self = WorkerProcessingGraphElement>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceProcessingGraphElement::Fields<Self>(),
                              std::tuple{Runtime::Field("_collector", &Self::_collector)});
    }

private:
    Engine::Ref<AIResourceCollector> _collector;
    // Units a minute of the collector's kind.
    float _interval = 0;
};

class WorkerHouseProcessingGraphElement final : public ResourceProcessingGraphElement {
public:
    void SetHouse(Engine::Ref<SettlementWorkersHandler> house) { _house = std::move(house); }

    std::string HouseId() const { return _house ? _house->HouseId() : std::string(); }

    void UpdateState() override;

    bool IsActive() const override { return _interval > 0; }

    void DoOfflineProcessing(double time) override;
    void CompleteOfflineProcessing() override;
    std::string_view KindName() const override;

    template <class Self = WorkerHouseProcessingGraphElement>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceProcessingGraphElement::Fields<Self>(),
                              std::tuple{Runtime::Field("_house", &Self::_house)});
    }

private:
    Engine::Ref<SettlementWorkersHandler> _house;
    std::string _workerId;
    float _interval = 0;
};

class ConveyorProcessingGraphElement final : public ResourceProcessingGraphElement {
public:
    void SetTransport(Engine::Ref<ConstructionTransportBase> transport) {
        _transport = std::move(transport);
    }

    void UpdateState() override;
    bool IsActive() const override;
    void DoOfflineProcessing(double time) override;
    void CompleteOfflineProcessing() override;
    std::string_view KindName() const override;

    template <class Self = ConveyorProcessingGraphElement>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceProcessingGraphElement::Fields<Self>(),
                              std::tuple{Runtime::Field("_transport", &Self::_transport)});
    }

private:
    Engine::Ref<ConstructionTransportBase> _transport;
    int _offered = 0;
};

class StorageProcessingGraphElement final : public ResourceProcessingGraphElement {
public:
    void SetStorage(Engine::Ref<ResourceStorage> storage) { _storage = std::move(storage); }

    void UpdateState() override;
    bool IsActive() const override;
    void DoOfflineProcessing(double time) override;
    void CompleteOfflineProcessing() override;
    std::string_view KindName() const override;

    template <class Self = StorageProcessingGraphElement>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceProcessingGraphElement::Fields<Self>(),
                              std::tuple{Runtime::Field("_storage", &Self::_storage)});
    }

private:
    Engine::Ref<ResourceStorage> _storage;
    int _offered = 0;
};

class FactoryProcessingGraphElement final : public ResourceProcessingGraphElement {
public:
    void SetFactory(Engine::Ref<BaseResourceProcessingFactory> factory) {
        _factory = std::move(factory);
    }

    void UpdateState() override;
    bool IsActive() const override;
    void DoOfflineProcessing(double time) override;
    void CompleteOfflineProcessing() override;
    std::string_view KindName() const override;
    double GetOfflineTime() override;
    void UpdateOfflineTime() override;

    template <class Self = FactoryProcessingGraphElement>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceProcessingGraphElement::Fields<Self>(),
                              std::tuple{Runtime::Field("_factory", &Self::_factory)});
    }

private:
    // Whole batches that every input of the factory's kinds can supply, and at most `limit`.
    std::int64_t SuppliedBatches(std::int64_t limit) const;

    Engine::Ref<BaseResourceProcessingFactory> _factory;
    // Input units per batch, by type.
    std::unordered_map<ResourceType, int> _from;
    bool _errorLogged = false;
};

class ResourceProcessingGraph final : public Engine::Behaviour {
public:
    // The houses that worker-house elements below `root` (inactive ones included) credit.
    static std::unordered_set<std::string> CoveredHouseIds(const Engine::SceneObject& root);

    void SetEndpoints(std::vector<Engine::Ref<ResourceProcessingGraphElement>> endpoints) {
        _endpoints = std::move(endpoints);
    }

    // Puts `element` before what `order` holds, then its inputs before it, recursively.
    static void CreateOrder(ResourceProcessingGraphElement& element,
                            std::vector<Engine::Ref<ResourceProcessingGraphElement>>& order);

    void DoOfflineProcessing();

    template <class Self = ResourceProcessingGraph>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_endpoints", &Self::_endpoints),
                          Field("_entityId", &Self::_entityId)};
    }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<Engine::Ref<ResourceProcessingGraphElement>> _endpoints;
    Engine::Ref<EntityId> _entityId;
    std::vector<std::vector<Engine::Ref<ResourceProcessingGraphElement>>> _order;
};

RUNTIME_TYPE_NAME(ResourceProcessingGraphElement, "Game.ResourceProcessingGraphElement");
RUNTIME_TYPE_NAME(MineProcessingGraphElement, "Game.MineProcessingGraphElement");
RUNTIME_TYPE_NAME(WorkerProcessingGraphElement, "Game.WorkerProcessingGraphElement");
RUNTIME_TYPE_NAME(WorkerHouseProcessingGraphElement, "Game.WorkerHouseProcessingGraphElement");
RUNTIME_TYPE_NAME(ConveyorProcessingGraphElement, "Game.ConveyorProcessingGraphElement");
RUNTIME_TYPE_NAME(StorageProcessingGraphElement, "Game.StorageProcessingGraphElement");
RUNTIME_TYPE_NAME(FactoryProcessingGraphElement, "Game.FactoryProcessingGraphElement");
RUNTIME_TYPE_NAME(ResourceProcessingGraph, "Game.ResourceProcessingGraph");

// The conversions of these components' fields compile once, in resource_processing_graph.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineProcessingGraphElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WorkerProcessingGraphElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WorkerHouseProcessingGraphElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConveyorProcessingGraphElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StorageProcessingGraphElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FactoryProcessingGraphElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceProcessingGraph);

}  // namespace Game
