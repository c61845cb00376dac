#pragma once

// A worker as its settlement house sees it, for the island's zone services: the house makes its
// worker through Create, which takes one of the kind from the scene's worker factory.

#include <memory>
#include <string>

#include "level/workers/ai_resource_collector.h"
#include "level/zones/island_zone_services.h"
#include "platform/engine/ref.h"

namespace Game {

class SettlementWorker final : public ISettlementWorker {
public:
    explicit SettlementWorker(Engine::Ref<AIResourceCollector> worker)
        : _worker(std::move(worker)) {}

    // A worker of `kind` under `parent` with the ids (a new id when `entityId` is empty); none
    // without the worker factory or a template of the kind.
    static std::shared_ptr<ISettlementWorker>
    Create(AIResourceCollectorType kind, const Engine::Vector3& position,
           const Engine::Quaternion& rotation, Engine::SceneObject* parent,
           const std::string& entityId, const std::string& houseId);

    const Engine::Ref<AIResourceCollector>& Worker() const { return _worker; }

    std::string EntityId() const override;
    Engine::Vector3 Position() const override;
    Engine::Quaternion Rotation() const override;
    void ResetEntityId() override;
    void ReturnToPool() override;

    // Tells the worker's control handler, when it has one.
    void SetHouse(SettlementWorkersHandler* house) override;

private:
    Engine::Ref<AIResourceCollector> _worker;
};

}  // namespace Game
