/*
 * Gives the quarry tutorial one object through which it watches and moves a storehouse, a quarry,
 * a conveyor and a worker. Create checks the parts and looks up the worker through the quarry's
 * house; the constructor then passes the conveyor's events on as the view's own. The storehouse,
 * quarry and conveyor are required, while the worker may be missing, in which case its methods do
 * nothing or return a fallback. Camera targets are added to the followed objects on request and
 * collected, so that the destructor can remove them.
 */
#include "bootstrap/island_quarry_tutorial_objects.h"

#include "bootstrap/island_world_queries.h"
#include "buildings/resource_exchanger_trigger.h"
#include "level/workers/ai_resource_collector.h"
#include "level/workers/ai_resource_quarry_handler.h"
#include "level/workers/construction_transport_base.h"
#include "level/workers/settlement_worker.h"
#include "level/zones/settlement_workers_handler.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "production/resource_storage.h"
#include "world/camera_target.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// A reference can still be set after its object was destroyed, so the destroyed check comes before
// the component is asked whether it is active.
template <class T>
bool IsLive(const Engine::Ref<T>& component) {
    return component && !component->IsDestroyed() && component->IsActiveAndEnabled();
}

}  // namespace

std::shared_ptr<QuarryTutorialObjects>
IslandQuarryTutorialObjects::Create(const Engine::Ref<Engine::SceneObject>& quarryStorehouse,
                                    const Engine::Ref<Engine::SceneObject>& quarry,
                                    const Engine::Ref<Engine::SceneObject>& transporter) {
    if (!quarryStorehouse || !quarry || !transporter) {
        return nullptr;
    }
    auto storehouse = quarryStorehouse->GetComponent<ResourceStorage>();
    auto handler = quarry->GetComponent<AiResourceQuarryHandler>();
    auto conveyor = transporter->GetComponent<ConstructionTransportBase>();
    if (!storehouse || !handler || !conveyor) {
        return nullptr;
    }
    // A missing worker does not stop the view from being made, but Alive() is then false from the
    // start.
    auto worker = FindWorker(*handler);
    return std::make_shared<IslandQuarryTutorialObjects>(std::move(storehouse), std::move(handler),
                                                         std::move(conveyor), std::move(worker));
}

// The first three references are used without null checks, here and in the methods below, so a
// caller that bypasses Create must pass them set.
IslandQuarryTutorialObjects::IslandQuarryTutorialObjects(
    Engine::Ref<ResourceStorage> storehouse, Engine::Ref<AiResourceQuarryHandler> quarry,
    Engine::Ref<ConstructionTransportBase> transporter, Engine::Ref<AIResourceCollector> worker)
    : _storehouse(std::move(storehouse))
    , _quarry(std::move(quarry))
    , _transporter(std::move(transporter))
    , _worker(std::move(worker)) {
    // Both handlers capture this, so the subscriptions must not outlive the view.
    _spawned = _transporter->ResourceSpawned.Subscribe(
        [this](int element) { ResourceSpawned.Raise(element); });
    _transported = _transporter->ResourceTransported.Subscribe(
        [this](int element) { ResourceTransported.Raise(element); });
}

IslandQuarryTutorialObjects::~IslandQuarryTutorialObjects() {
    // Unsubscribing comes first, so no conveyor event can reach a view that is being taken apart.
    _spawned.Reset();
    _transported.Reset();
    // The targets sit on objects the view does not own, and would stay there after it if they were
    // not destroyed here.
    for (const Engine::Ref<CameraTarget>& target : _cameraTargets) {
        Engine::Object::Destroy(target.Get());
    }
}

Engine::Ref<AIResourceCollector>
IslandQuarryTutorialObjects::FindWorker(const AiResourceQuarryHandler& quarry) {
    // The path runs from the house id to the house's transform, its workers handler, that
    // handler's collector as a SettlementWorker, and finally the worker inside it. A break at any
    // link gives an empty reference.
    Engine::Transform* house = IslandWorldQueries::WorkersHandlerOfHouse(quarry.HouseId());
    if (house == nullptr) {
        return {};
    }
    const auto handler = house->SceneObject()->GetComponent<SettlementWorkersHandler>();
    const auto worker =
        handler ? std::dynamic_pointer_cast<SettlementWorker>(handler->ResourceCollector())
                : nullptr;
    return worker ? worker->Worker() : Engine::Ref<AIResourceCollector>();
}

bool IslandQuarryTutorialObjects::Alive() const {
    return IsLive(_storehouse) && IsLive(_quarry) && IsLive(_transporter) && IsLive(_worker)
           && WorkerStorage() != nullptr;
}

ResourceStorage* IslandQuarryTutorialObjects::WorkerStorage() const {
    return _worker ? _worker->CollectorResourceStorage() : nullptr;
}

// Each call adds a new target and records it for the destructor. The returned pointer is borrowed
// and must not be used once the view is gone.
ICameraTarget* IslandQuarryTutorialObjects::FollowTarget(Engine::Transform& transform) {
    auto target = transform.SceneObject()->AddComponent<CameraTarget>();
    // The view the player had: the camera's target's distance and angle.
    if (const auto camera = GameplayCamera::Instance(); camera && camera->Target() != nullptr) {
        // Distance and angle are read at the time of this call; without a camera or a current
        // target, the new one keeps its own defaults.
        target->Set(camera->Target()->Distance(), camera->Target()->Angle());
    }
    _cameraTargets.push_back(target);
    return target.Get();
}

ICameraTarget* IslandQuarryTutorialObjects::WorkerCameraTarget() {
    return _worker ? FollowTarget(_worker->Transform()) : nullptr;
}

void IslandQuarryTutorialObjects::ResetWorker() {
    // The bag is emptied before the routine restarts, so the worker begins again with nothing
    // carried.
    if (ResourceStorage* storage = WorkerStorage()) {
        storage->ClearStorage();
    }
    if (_worker) {
        _worker->RestartBehaviourRoutine();
    }
}

void IslandQuarryTutorialObjects::WarpWorkerToQuarry() {
    if (_worker && _worker->Agent()) {
        _worker->Agent()->Warp(_quarry->Transform().Position());
    }
}

void IslandQuarryTutorialObjects::TurnWorkerToQuarry() {
    if (_worker) {
        _worker->LookAt(_quarry->Transform().Position());
    }
}

ResourceType IslandQuarryTutorialObjects::WorkerResourceType() const {
    // Without a worker, the quarry's own resource type stands in.
    return _worker ? _worker->GetResourceType() : _quarry->ResoruceType();
}

int IslandQuarryTutorialObjects::WorkerStorageLimit() const {
    const ResourceStorage* storage = WorkerStorage();
    return storage != nullptr ? storage->GetResourceLimit() : 0;
}

int IslandQuarryTutorialObjects::WorkerFreePlace(ResourceType type) const {
    const ResourceStorage* storage = WorkerStorage();
    // No storage reads as no free place, the same answer as a full bag.
    return storage != nullptr ? storage->GetAvailablePlace(type) : 0;
}

void IslandQuarryTutorialObjects::AddToWorker(ResourceType type, int amount,
                                              const std::string& placement) {
    if (ResourceStorage* storage = WorkerStorage()) {
        // The amount may exceed the free place: an empty bag with a limit of 5, given the largest
        // int, ends up holding 5.
        static_cast<void>(storage->AddResource(type, amount, placement));
    }
}

int IslandQuarryTutorialObjects::StorehouseFreePlace(ResourceType type) const {
    return _storehouse->GetAvailablePlace(type);
}

void IslandQuarryTutorialObjects::RemoveFromStorehouse(ResourceType type, int amount,
                                                       const std::string& placement) {
    _storehouse->RemoveResource(type, amount, placement);
}

void IslandQuarryTutorialObjects::SetTransporterMovesOffline(bool value) {
    _transporter->SetShouldMoveOffline(value);
}

ICameraTarget* IslandQuarryTutorialObjects::ElementCameraTarget(int element) {
    Engine::Transform* view = _transporter->ElementView(element);
    // The conveyor may have no view for the element, and then there is nothing to follow.
    return view != nullptr ? FollowTarget(*view) : nullptr;
}

}  // namespace Game
