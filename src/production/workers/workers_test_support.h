#pragma once

// For the workers' tests: the factory fixture (game clock, gameplay values) on a walkable ground
// of the planar navigation backend, with workers, sources that fill a collector's bag a unit a
// blow, and storages that take what workers bring.

#include <string>
#include <vector>

#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "production/factory_test_support.h"
#include "production/resource_receiver.h"
#include "production/workers/ai_collector_targets.h"
#include "production/workers/ai_resource_collector.h"
#include "production/workers/workers_component_types.h"
#include "save/settlement_worker_container.h"

namespace Game::Testing {

// An emitter whose every blow puts one unit of its resource into the striking collector's bag.
class GivingEmitter final : public TestEmitter {
public:
    CharacterAction Collect(ResourceCollector& collector) override {
        CharacterAction done = TestEmitter::Collect(collector);
        if (resourceType && collector.GetResourceStorage()) {
            (void)collector.GetResourceStorage()->AddResource(*resourceType, 1);
        }
        return done;
    }
};

class WorkersTest : public FactoryTest {
protected:
    WorkersTest() { Begin(); }

    ~WorkersTest() override { DestroyActiveScene(); }

    // A fresh start for the next case of a table; the scene goes first with its callbacks.
    void Restart() {
        DestroyActiveScene();
        FactoryTest::Restart();
        Begin();
    }

    // An inactive worker of `type` at `position`: agent, kinematic body and sphere, its entity
    // id `id`, its bag over that id and its collector "Worker". Activate it to start it.
    static Engine::Ref<AIResourceCollector> NewInactiveWorker(
        const std::string& id, const Engine::Vector3& position,
        AIResourceCollectorType type = AIResourceCollectorType::WoodCollector,
        ResourceType resource = ResourceType::Wood) {
        auto object = Engine::SceneObject::Create("Worker " + id);
        object->SetActive(false);
        object->Transform().SetPosition(position);
        auto entity = object->AddComponent<EntityId>();
        entity->SetId(id);
        auto bag = object->AddComponent<ResourceStorage>();
        bag->SetEntityId(entity);
        auto collector = object->AddComponent<ResourceCollector>();
        collector->SetId(std::string(ResourceStorage::WorkerMask));
        collector->SetResourceStorage(bag);
        collector->SetInterval(0.25f);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto agent = object->AddComponent<Engine::NavMeshAgent>();
        auto worker = object->AddComponent<AIResourceCollector>();
        worker->SetAgent(agent);
        worker->SetEntityId(entity);
        worker->SetCollector(collector);
        worker->SetType(type);
        worker->SetResourceType(resource);
        worker->SetUpgradeType(UpgradeType::Axe);
        return worker;
    }

    static Engine::Ref<AIResourceCollector> NewWorker(const std::string& id,
                                                      const Engine::Vector3& position) {
        auto worker = NewInactiveWorker(id, position);
        worker->SceneObject()->SetActive(true);
        return worker;
    }

    // A wood source at `position`: a giving emitter with a trigger of radius 3 that admits
    // workers.
    static Engine::Ref<AIResourceSource> NewSource(const std::string& name,
                                                   const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->Transform().SetPosition(position);
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(3);
        auto emitter = object->AddComponent<GivingEmitter>();
        emitter->SetAllowCollectorMask(std::string(ResourceStorage::WorkerMask));
        auto source = object->AddComponent<AIResourceSource>();
        source->SetResourceEmitter(emitter);
        object->SetActive(true);
        return source;
    }

    // A storage over `id` at `position` whose zone (radius 2) takes what workers carry, with a
    // standing point per entry of `points`.
    static Engine::Ref<AIStorage> NewAIStorage(const std::string& id,
                                               const Engine::Vector3& position,
                                               const std::vector<Engine::Vector3>& points = {}) {
        auto storage = NewStorage(id);
        auto object = storage->SceneObject();
        object->SetActive(false);
        object->Transform().SetPosition(position);
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(2);
        auto receiver = object->AddComponent<ResourceReceiver>();
        receiver->SetAllowCollectorMask(std::string(ResourceStorage::WorkerMask));
        receiver->SetResourceStorage(storage);
        auto target = object->AddComponent<AIStorage>();
        target->SetResourceStorage(storage);
        std::vector<Engine::Ref<Engine::SceneObject>> standing;
        for (const auto& point : points) {
            auto each = Engine::SceneObject::Create("Point", object->Transform());
            each->Transform().SetPosition(point);
            standing.push_back(each);
        }
        target->SetTargetPoints(std::move(standing));
        object->SetActive(true);
        return target;
    }

    // Links the house `houseId` of the test's level (its scene) to the worker `workerId`.
    void LinkHouse(const std::string& houseId, const std::string& workerId,
                   AIResourceCollectorType type) {
        save->GetSettlementWorkerContainer(Engine::SceneManager::GetActiveScene().Name())
            .SetHouseLink(houseId, {workerId, type});
    }

    Engine::Ref<GameplayData> gameplay;

private:
    void Begin() {
        RegisterWorkersComponentTypes();
        AddGroundAndCamera();
        gameplay = AddGameplayData();
        gameplay->WorkerBagCapacity().SetValue(5);
        gameplay->WorkerPower().SetValue(1);
    }
};

}  // namespace Game::Testing
