/*
 * Forwards what a settlement house asks of its worker to the collector component behind it. Each
 * method tests the reference first: without a worker the getters answer an empty id, the zero
 * position or the identity rotation, and the other calls do nothing.
 */
#include "level/workers/settlement_worker.h"

#include "level/zones/worker_control_handler.h"
#include "platform/engine/transform.h"

namespace Game {

std::shared_ptr<ISettlementWorker>
SettlementWorker::Create(AIResourceCollectorType kind, const Engine::Vector3& position,
                         const Engine::Quaternion& rotation, Engine::SceneObject* parent,
                         const std::string& entityId, const std::string& houseId) {
    auto worker = AIResourceCollector::Create(kind, position, rotation,
                                              parent != nullptr ? &parent->Transform() : nullptr,
                                              entityId, houseId);
    // A failed creation is passed on as a null pointer, not as a wrapper around nothing, so
    // callers have to test the result.
    return worker ? std::make_shared<SettlementWorker>(std::move(worker)) : nullptr;
}

std::string SettlementWorker::EntityId() const {
    return _worker ? _worker->EntityIdText() : std::string();
}

Engine::Vector3 SettlementWorker::Position() const {
    return _worker ? _worker->Transform().Position() : Engine::Vector3::Zero();
}

Engine::Quaternion SettlementWorker::Rotation() const {
    return _worker ? _worker->Transform().Rotation() : Engine::Quaternion::Identity();
}

void SettlementWorker::ResetEntityId() {
    if (_worker) {
        _worker->ResetEntityId();
    }
}

void SettlementWorker::SetHouse(SettlementWorkersHandler* house) {
    if (_worker) {
        // The house goes to the controls on the worker's scene object, not to the collector
        // itself.
        SetWorkerControlsHouse(*_worker->SceneObject(), house);
    }
}

void SettlementWorker::ReturnToPool() {
    if (_worker) {
        _worker->Destroy();
    }
}

}  // namespace Game
