/*
 * Sets up the world that worker tests share and builds workers, resource sources and storages with
 * their parts wired together. Objects are assembled while inactive and switched on at the end, so
 * that their components are first enabled with their references set. Workers, sources and storages
 * meet through one collector mask. Begin() prepares the scene, both at construction and after
 * Restart() has destroyed the old one.
 */
#include "level/workers/workers_test_support.h"

#include "level/workers/ai_collector_targets.h"
#include "level/workers/ai_resource_collector.h"
#include "level/workers/workers_component_types.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "production/resource_collector.h"
#include "production/resource_receiver.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"
#include "world/entity_id.h"
#include "world/gameplay_data.h"

namespace Game::Testing {

GivingEmitter::GivingEmitter() = default;

GivingEmitter::~GivingEmitter() = default;

// Adds one unit on top of what the base emitter does, provided a type is set and the collector has
// a storage. The result of adding is dropped, so the returned action is the base's either way.
CharacterAction GivingEmitter::Collect(ResourceCollector& collector) {
    CharacterAction done = TestEmitter::Collect(collector);
    if (resourceType && collector.GetResourceStorage()) {
        (void)collector.GetResourceStorage()->AddResource(*resourceType, 1);
    }
    return done;
}

WorkersTest::WorkersTest() {
    Begin();
}

// The scene goes while this fixture's members and its base still exist, as its objects may use
// them when they are destroyed.
WorkersTest::~WorkersTest() {
    DestroyActiveScene();
}

// The old scene must go before the base starts again, and Begin() comes last because it adds its
// objects to the new one.
void WorkersTest::Restart() {
    DestroyActiveScene();
    FactoryTest::Restart();
    Begin();
}

// Returns the worker switched off, so that a test can change it or link it to a house before it is
// first enabled.
Engine::Ref<AIResourceCollector> WorkersTest::NewInactiveWorker(const std::string& id,
                                                                const Engine::Vector3& position,
                                                                AIResourceCollectorType type,
                                                                ResourceType resource) {
    auto object = Engine::SceneObject::Create("Worker " + id);
    object->SetActive(false);
    object->Transform().SetPosition(position);
    auto entity = object->AddComponent<EntityId>();
    entity->SetId(id);
    auto bag = object->AddComponent<ResourceStorage>();
    bag->SetEntityId(entity);
    auto collector = object->AddComponent<ResourceCollector>();
    // The collector's id is the mask that NewSource() and NewAIStorage() allow; with another id
    // the worker would be turned away by both.
    collector->SetId(std::string(ResourceStorage::WorkerMask));
    collector->SetResourceStorage(bag);
    collector->SetInterval(0.25f);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    // Kinematic, so that forces and gravity do not move the body against its navigation agent.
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

Engine::Ref<AIResourceCollector> WorkersTest::NewWorker(const std::string& id,
                                                        const Engine::Vector3& position) {
    auto worker = NewInactiveWorker(id, position);
    worker->SceneObject()->SetActive(true);
    return worker;
}

Engine::Ref<AIResourceSource> WorkersTest::NewSource(const std::string& name,
                                                     const Engine::Vector3& position) {
    auto object = Engine::SceneObject::Create(name);
    object->SetActive(false);
    object->Transform().SetPosition(position);
    auto sphere = object->AddComponent<Engine::SphereCollider>();
    // A trigger, so that workers can walk into the sphere instead of being stopped at its edge.
    sphere->SetIsTrigger(true);
    sphere->SetRadius(3);
    auto emitter = object->AddComponent<GivingEmitter>();
    emitter->SetAllowCollectorMask(std::string(ResourceStorage::WorkerMask));
    auto source = object->AddComponent<AIResourceSource>();
    source->SetResourceEmitter(emitter);
    object->SetActive(true);
    return source;
}

Engine::Ref<AIStorage> WorkersTest::NewAIStorage(const std::string& id,
                                                 const Engine::Vector3& position,
                                                 const std::vector<Engine::Vector3>& points) {
    auto storage = NewStorage(id);
    auto object = storage->SceneObject();
    // Switched off again while the parts are added, because the storage comes ready-made from
    // NewStorage().
    object->SetActive(false);
    // Placed before the points are created: they are its children and would be carried along by a
    // later move.
    object->Transform().SetPosition(position);
    auto sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(2);
    auto receiver = object->AddComponent<ResourceReceiver>();
    receiver->SetAllowCollectorMask(std::string(ResourceStorage::WorkerMask));
    // The receiver and the AIStorage share one storage, so what a worker delivers arrives in the
    // storage it was sent to.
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

// The link is saved under the active scene's name, so it has to be made while the scene that holds
// the house and the worker is active.
void WorkersTest::LinkHouse(const std::string& houseId, const std::string& workerId,
                            AIResourceCollectorType type) {
    SaveArea<TradePortArea>(save)
        ->GetSettlementWorkerContainer(Engine::SceneManager::GetActiveScene().Name())
        .SetHouseLink(houseId, {workerId, type});
}

void WorkersTest::Begin() {
    RegisterWorkersComponentTypes();
    AddGroundAndCamera();
    gameplay = AddGameplayData();
    // Small fixed values keep the tests' sums simple: a bag of 5 is full after five units.
    gameplay->WorkerBagCapacity().SetValue(5);
    gameplay->WorkerPower().SetValue(1);
}

}  // namespace Game::Testing
