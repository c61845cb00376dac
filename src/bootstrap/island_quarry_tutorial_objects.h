#pragma once

// The quarry-with-transporter tutorial's view of the island: the quarry, the worker of the house
// the quarry answers to (looked up when the view is made), the quarry's storehouse and the
// conveyor that carries the quarry's output away. The camera follows the worker and the
// carried element through camera targets this view adds to their objects, with the distance and
// angle of the camera's target when the view was made; they go with the view.

#include <memory>
#include <string>
#include <vector>

#include "missions/actions/quarry_with_transporter_tutorial_action.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class AIResourceCollector;
class AiResourceQuarryHandler;
class CameraTarget;
class ConstructionTransportBase;
class ResourceStorage;

class IslandQuarryTutorialObjects final : public QuarryTutorialObjects {
public:
    // None unless the three objects carry a storehouse, a quarry and a conveyor.
    static std::shared_ptr<QuarryTutorialObjects>
    Create(const Engine::Ref<Engine::SceneObject>& quarryStorehouse,
           const Engine::Ref<Engine::SceneObject>& quarry,
           const Engine::Ref<Engine::SceneObject>& transporter);

    // Over `worker` (the one the quarry's house employs, when made by Create).
    IslandQuarryTutorialObjects(Engine::Ref<ResourceStorage> storehouse,
                                Engine::Ref<AiResourceQuarryHandler> quarry,
                                Engine::Ref<ConstructionTransportBase> transporter,
                                Engine::Ref<AIResourceCollector> worker);
    IslandQuarryTutorialObjects(const IslandQuarryTutorialObjects&) = delete;
    IslandQuarryTutorialObjects& operator=(const IslandQuarryTutorialObjects&) = delete;
    ~IslandQuarryTutorialObjects() override;

    // The worker the quarry's house employs now; none without one.
    static Engine::Ref<AIResourceCollector> FindWorker(const AiResourceQuarryHandler& quarry);

    bool Alive() const override;
    ICameraTarget* WorkerCameraTarget() override;
    void ResetWorker() override;
    void WarpWorkerToQuarry() override;
    void TurnWorkerToQuarry() override;
    ResourceType WorkerResourceType() const override;
    int WorkerStorageLimit() const override;
    int WorkerFreePlace(ResourceType type) const override;
    void AddToWorker(ResourceType type, int amount, const std::string& placement) override;
    int StorehouseFreePlace(ResourceType type) const override;
    void RemoveFromStorehouse(ResourceType type, int amount, const std::string& placement) override;
    void SetTransporterMovesOffline(bool value) override;
    ICameraTarget* ElementCameraTarget(int element) override;

private:
    ResourceStorage* WorkerStorage() const;
    ICameraTarget* FollowTarget(Engine::Transform& transform);

    Engine::Ref<ResourceStorage> _storehouse;
    Engine::Ref<AiResourceQuarryHandler> _quarry;
    Engine::Ref<ConstructionTransportBase> _transporter;
    Engine::Ref<AIResourceCollector> _worker;
    std::vector<Engine::Ref<CameraTarget>> _cameraTargets;
    Runtime::ScopedSubscription _spawned;
    Runtime::ScopedSubscription _transported;
};

}  // namespace Game
