/*
 * Reports what offline mining credited, then sends one wood worker to harvest trees and deliver to
 * the island's storage. The two public functions share a static watch: WatchOfflineMining
 * subscribes to the storages and adds up their wood, and PlayScriptedWorkers prints and clears
 * those sums before it builds its trees, yard and worker. The watch has to start before the credit
 * is given, because it counts changes and not amounts already stored. The worker takes its ids
 * from the save's house links, and delivery is measured as the growth of the storage while frames
 * step.
 */
#include "app/scripted_workers.h"

#include <memory>
#include <vector>

#include "app/runner_frame.h"
#include "level/workers/ai_collector_targets.h"
#include "level/workers/ai_resource_collector.h"
#include "level/workers/offline_location_behaviours.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_emitter.h"
#include "production/resource_receiver.h"
#include "save/game_save_data.h"
#include "save/settlement_worker_container.h"
#include "world/entity_id.h"

namespace Game {

namespace {

// 3600 frames, which is one minute at 60 frames per second.
constexpr int kMaxFrames = 60 * 60;
// Also the storage id of this worker's bag, so each run that falls back to it finds the same bag
// in the save.
const char* const kFreeWorkerId = "Level_WoodWorker";
// The common storage of "Level" (assets/scenes/Level.json).
const char* const kLevelStorage = "LevelStorage";

// What "offline_mining" credited to one storage since WatchOfflineMining.
struct Credited {
    std::string storage;
    int wood = 0;
};

// The two lists run in parallel: subscriptions[i] belongs to the storage named in credits[i].
// Listen adds to both, and StopWatching relies on the match.
struct OfflineMiningWatch {
    std::shared_ptr<GameSaveData> save;
    // Held by pointer because the handlers keep the address of their entry, which must not move
    // when the list grows.
    std::vector<std::unique_ptr<Credited>> credits;
    std::vector<Runtime::EventSubscription> subscriptions;
};

// Created on first use and kept for the whole run, so the sums survive from WatchOfflineMining to
// PlayScriptedWorkers.
OfflineMiningWatch& Watch() {
    static OfflineMiningWatch watch;
    return watch;
}

void Listen(GameSaveData& save, const std::string& storage) {
    auto& credit = Watch().credits.emplace_back(std::make_unique<Credited>(Credited{storage}));
    // The handler captures this pointer and not `credit`, which refers to a slot in the vector and
    // would dangle once a later call makes it grow.
    Credited* target = credit.get();
    Watch().subscriptions.push_back(save.GetStorage(storage).ResourceUpdated.Add(
        [target](ResourceType type, int amount, int previous, const std::string& placement) {
            if (type == ResourceType::Wood && placement == OfflineMiningPlacement) {
                // Adds the change and not the new amount: going from 40 to 55 wood adds 15. Wood
                // that arrives under another placement is left out.
                target->wood += amount - previous;
            }
        }));
}

void StopWatching() {
    OfflineMiningWatch& watch = Watch();
    // With no save there is nothing to remove, so this may be called before any watch has begun.
    for (std::size_t i = 0; watch.save && i < watch.credits.size(); ++i) {
        watch.save->GetStorage(watch.credits[i]->storage)
            .ResourceUpdated.Remove(watch.subscriptions[i]);
    }
    // Clearing frees the entries the handlers point to, so it has to come after they are removed.
    // It also leaves the watch empty for the next start.
    watch = {};
}

// The house link of the level's wood worker as (house id, worker id); a free worker without one.
std::pair<std::string, std::string> WoodWorker(GameSaveData& save) {
    // The first wood collector in the order of the links is taken; further ones are passed over.
    for (const auto& [house, worker] : save.GetSettlementWorkerContainer("Level").GetHouseLinks()) {
        if (worker.type == AIResourceCollectorType::WoodCollector) {
            return {house, worker.id};
        }
    }
    return {{}, kFreeWorkerId};
}

// The id decides which stored amounts the object works with, so it is set on the entity before the
// storage receives it.
Engine::Ref<ResourceStorage> NewStorage(const std::string& id, Engine::SceneObject& object) {
    auto entity = object.AddComponent<EntityId>();
    entity->SetId(id);
    auto storage = object.AddComponent<ResourceStorage>();
    storage->SetEntityId(entity);
    return storage;
}

// Returned switched off so that the caller can add and set up components first; each caller has to
// switch the object on when done.
Engine::Ref<Engine::SceneObject> Place(const std::string& name, Engine::Scene level,
                                       const Engine::Vector3& position) {
    auto object = Engine::SceneObject::Create(name, level);
    object->SetActive(false);
    object->Transform().SetPosition(position);
    return object;
}

void AddTrigger(Engine::SceneObject& object, float radius) {
    auto sphere = object.AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(radius);
}

// A tree of four parts that workers may harvest, four wood in all.
void PlaceTree(Engine::Scene level, const std::string& name, const Engine::Vector3& position) {
    auto object = Place(name, level, position);
    AddTrigger(*object, 3);
    auto tree = object->AddComponent<ResourceEmitter>();
    BaseResourceEmitter::Setup setup;
    setup.guid = name;
    // The parts are stacked one unit apart, at local heights 0, 1, 2 and 3.
    for (int i = 0; i < 4; ++i) {
        auto part = Engine::SceneObject::Create("Part" + std::to_string(i), object->Transform());
        part->Transform().SetLocalPosition({0, static_cast<float>(i), 0});
        BaseResourceEmitter::Part piece;
        piece.SetObject(part);
        setup.parts.push_back(piece);
    }
    tree->Configure(std::move(setup));
    tree->SetResourceType(ResourceType::Wood);
    // The same mask is the collector's id in PlaceWorker and the filter of the yard's receiver;
    // the three have to agree for wood to pass from tree to worker to yard.
    tree->SetAllowCollectorMask(std::string(ResourceStorage::WorkerMask));
    // PlaceWorker is given neither trees nor a yard. They are offered to the worker through this
    // component and through the AIStorage in PlaceYard.
    object->AddComponent<AIResourceSource>()->SetResourceEmitter(tree);
    object->SetActive(true);
}

// The yard where workers hand the island's storage what they carry.
Engine::Ref<ResourceStorage> PlaceYard(Engine::Scene level, const std::string& storageId) {
    auto object = Place("WorkersYard", level, {-8, 0, -2});
    AddTrigger(*object, 2);
    auto storage = NewStorage(storageId, *object);
    auto receiver = object->AddComponent<ResourceReceiver>();
    receiver->SetAllowCollectorMask(std::string(ResourceStorage::WorkerMask));
    // The receiver, the AIStorage and the caller share one storage, so the amount the caller reads
    // is the one the worker delivers to.
    receiver->SetResourceStorage(storage);
    object->AddComponent<AIStorage>()->SetResourceStorage(storage);
    object->SetActive(true);
    return storage;
}

Engine::Ref<AIResourceCollector> PlaceWorker(Engine::Scene level, const std::string& houseId,
                                             const std::string& workerId) {
    auto object = Place("WoodWorker", level, {-2, 0, 4});
    // The bag takes the worker's id, which is also the id WatchOfflineMining listens to for a
    // house worker.
    auto bag = NewStorage(workerId, *object);
    auto collector = object->AddComponent<ResourceCollector>();
    collector->SetId(std::string(ResourceStorage::WorkerMask));
    collector->SetResourceStorage(bag);
    // A child object, so the wide pick-up trigger moves along with the worker and stays apart from
    // its solid body of radius 0.5.
    auto zone = Engine::SceneObject::Create("PickUpZone", object->Transform());
    AddTrigger(*zone, 3);
    zone->AddComponent<ResourceTrigger>()->SetTarget(collector);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    // Kinematic, so the navigation agent moves the worker and physics forces do not push it
    // around.
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto worker = object->AddComponent<AIResourceCollector>();
    worker->SetAgent(object->AddComponent<Engine::NavMeshAgent>());
    worker->SetEntityId(bag->GetEntityId());
    worker->SetCollector(collector);
    worker->SetType(AIResourceCollectorType::WoodCollector);
    worker->SetResourceType(ResourceType::Wood);
    worker->SetUpgradeType(UpgradeType::Axe);
    // Called after the setters and before the object is switched on. The worker id comes before
    // the house id here, the reverse of this function's own parameters; both are strings, so a
    // swap would still compile.
    worker->Initialize(object->Transform().Position(), {}, true, workerId, houseId);
    object->SetActive(true);
    return worker;
}

}  // namespace

void WatchOfflineMining(const std::string& level) {
    // Runs ahead of the checks, so even a call for another level ends the previous watch and drops
    // its sums.
    StopWatching();
    auto save = GameSaveData::Instance();
    const Engine::Scene scene = Engine::SceneManager::GetSceneByName(level);
    if (!save || level != "Level" || !scene.IsLoaded()) {
        return;
    }
    Watch().save = save;
    Listen(*save, kLevelStorage);
    // Every house worker's bag is watched, not only the wood worker's. A free worker has no house
    // link, so its bag is not among them.
    for (const auto& [house, worker] : save->GetSettlementWorkerContainer(level).GetHouseLinks()) {
        Listen(*save, worker.id);
    }
}

bool PlayScriptedWorkers() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    auto save = GameSaveData::Instance();
    if (!level.IsLoaded()) {
        return false;
    }
    if (!save) {
        Runtime::Console::LogError("The island's workers found no save.");
        return false;
    }
    const auto [houseId, workerId] = WoodWorker(*save);
    for (const auto& credit : Watch().credits) {
        Runtime::Console::Log("Workers: the time away credited " + std::to_string(credit->wood)
                              + " Wood (offline_mining) to '" + credit->storage + "'.");
    }
    // The listeners go before the worker starts, so the printed sums cover only the time away.
    StopWatching();
    // A bag of the house's worker holds more than a tree gives: three trees fill it.
    PlaceTree(level, "WorkersTree_1", {-8, 0, 10});
    PlaceTree(level, "WorkersTree_2", {-12, 0, 8});
    PlaceTree(level, "WorkersTree_3", {-4, 0, 12});
    auto storage = PlaceYard(level, kLevelStorage);
    auto worker = PlaceWorker(level, houseId, workerId);
    // The storage may already hold wood from earlier runs, so delivery is measured against this
    // amount.
    const int before = storage->GetResource(ResourceType::Wood);
    // With no room nothing could be delivered and the wait would use up all its frames. A full
    // storage is therefore a valid outcome and returns true.
    if (storage->GetAvailablePlace(ResourceType::Wood) <= 0) {
        Runtime::Console::Log(
            "Workers: '" + storage->Id() + "' is full; the wood worker '" + workerId
            + "' keeps its "
            + std::to_string(worker->CollectorResourceStorage()->GetResource(ResourceType::Wood))
            + " Wood.");
        return true;
    }
    Runtime::Console::Log("Workers: the wood worker '" + workerId + "' goes to work, its bag holds "
                          + std::to_string(worker->CollectorResourceStorage()->GetResourceLimit())
                          + " Wood.");
    // Ends at the first increase, which may be only part of the bag, or when the frames run out.
    Engine::FrameLoop::RunUntil([&] { return storage->GetResource(ResourceType::Wood) > before; },
                                kMaxFrames, kFrameSeconds);
    // The rest of the bag follows within the next frames.
    Engine::FrameLoop::RunUntil([] { return false; }, 60, kFrameSeconds);
    // If the storage held 40, the wait ends at 41, and 52 after the extra 60 frames means 12
    // delivered.
    const int delivered = storage->GetResource(ResourceType::Wood) - before;
    Runtime::Console::Log("Workers: the wood worker delivered " + std::to_string(delivered)
                          + " Wood to '" + storage->Id() + "'.");
    if (delivered <= 0) {
        Runtime::Console::LogError("The wood worker delivered nothing within its frames.");
        return false;
    }
    return true;
}

}  // namespace Game
