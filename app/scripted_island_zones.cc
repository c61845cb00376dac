#include "app/scripted_island_zones.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/runner_frame.h"
#include "bootstrap/island_game_zone_services.h"
#include "level/objects/world_object_component_types.h"
#include "level/zones/island_zone_services.h"
#include "level/zones/resource_spawn_points.h"
#include "level/zones/settlement_workers_handler.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "save/game_save_data.h"
#include "settings/game_settings.h"
#include "world/entity_id.h"
#include "world/location.h"
#include "world/zone.h"

namespace Game {

namespace {

constexpr int kSpawnPoints = 2;

// A settlement worker of the run: only its id, the one it was given or a new one.
class ScriptedWorker final : public ISettlementWorker {
public:
    ScriptedWorker(std::string id, Engine::Vector3 position)
        : _id(std::move(id))
        , _position(position) {}

    std::string EntityId() const override { return _id; }

    Engine::Vector3 Position() const override { return _position; }

    Engine::Quaternion Rotation() const override { return Engine::Quaternion::Identity(); }

    // Leaves the id empty; no new one is made here, so EntityId() returns an empty string from
    // then on.
    void ResetEntityId() override { _id.clear(); }

    // There is no pool: the worker lives as long as something holds its shared pointer.
    void ReturnToPool() override {}

    // The house is not kept, so the worker never holds a pointer that could outlive it.
    void SetHouse(SettlementWorkersHandler* /*house*/) override {}

private:
    std::string _id;
    Engine::Vector3 _position;
};

// The island game's zone services with a stand-in worker factory: the run's level places no
// worker templates.
class ScriptedZoneServices final : public IslandGameZoneServices {
public:
    std::shared_ptr<ISettlementWorker>
    CreateResourceCollector(AIResourceCollectorType /*kind*/, const Engine::Vector3& position,
                            const Engine::Quaternion& /*rotation*/, Engine::SceneObject* /*parent*/,
                            const std::string& entityId, const std::string& /*houseId*/) override {
        // An id that is passed in is kept as it is, so a known worker stays the same one. Only an
        // empty id takes a new number, and the counter is raised before use: the first new worker
        // is "SettlementWorker_1", the next "SettlementWorker_2".
        return std::make_shared<ScriptedWorker>(
            entityId.empty() ? "SettlementWorker_" + std::to_string(++_made) : entityId, position);
    }

private:
    // Counts only the ids made here; a worker that brings its own id leaves it unchanged.
    int _made = 0;
};

Engine::Ref<Engine::SceneObject> Place(const std::string& name, Engine::Scene scene,
                                       Engine::SceneObject* parent = nullptr) {
    auto object = Engine::SceneObject::Create(name, scene);
    if (parent != nullptr) {
        object->Transform().SetParent(&parent->Transform());
    }
    return object;
}

void PlayBeach(Engine::Scene level) {
    auto beach = Place("Beach", level);
    // Inactive while the zone and its points are added, so that none of them starts before its id
    // is set.
    beach->SetActive(false);
    auto zoneId = beach->AddComponent<StaticEntityId>();
    zoneId->SetStaticId("Beach");
    beach->AddComponent<Zone>()->SetEntityId(zoneId);
    std::vector<Engine::Ref<ResourceSpawnPoint>> points;
    for (int i = 1; i <= kSpawnPoints; ++i) {
        auto object = Place("Shell_" + std::to_string(i), level, beach.Get());
        // The points lie in a row: i = 1 gives x = 3 and i = 2 gives x = 6, both at z = 8.
        object->Transform().SetPosition({static_cast<float>(3 * i), 0, 8});
        auto id = object->AddComponent<StaticEntityId>();
        // The id is the object's name, such as "Shell_1", and so is the same in every run.
        id->SetStaticId(object->Name());
        auto point = object->AddComponent<ResourceSpawnPoint>();
        point->SetEntityId(id);
        points.push_back(point);
    }
    beach->SetActive(true);
    // Added after the beach is active, so the spawn points are already there when the manager
    // starts.
    Place("ResourceSpawnPointManager", level)->AddComponent<ResourceSpawnPointManager>();
    // The condition is never true, so exactly two frames run, in which the points can be filled.
    Engine::FrameLoop::RunUntil([] { return false; }, 2, kFrameSeconds);

    // Only the first point with a pickup is played. If "Shell_1" is empty and "Shell_2" is not,
    // the second is taken and the function returns.
    for (const auto& point : points) {
        if (!point->Pickup()) {
            continue;
        }
        // Printed before the pickup is collected, while the point still holds it and its type can
        // be read.
        Runtime::Console::Log("Island zones: a " + Runtime::EnumName(point->Pickup()->Type())
                              + " lies on the beach at '" + point->SceneObject()->Name() + "'.");
        const Engine::Ref<Location>& location = Location::Instance();
        Engine::Ref<ResourceCollector> collector =
            location && location->PlayerCharacter()
                ? location->PlayerCharacter()->SceneObject()->GetComponent<ResourceCollector>()
                : nullptr;
        // Without a hero or its collector the shell stays where it is and only the line above is
        // printed.
        if (collector) {
            point->Pickup()->Collect(*collector);
            Runtime::Console::Log("Island zones: the hero takes it; the beach stays empty for "
                                  + std::to_string(static_cast<int>(
                                      GameSettings::Get().ResourceSpawnPointRespawnTime()))
                                  + " s.");
        }
        return;
    }
    // Reached only when no point holds a pickup. The cast below drops the fraction, so a wait of
    // 59.8 is printed as 59 s.
    double wait = GameSaveData::Instance()->ResourceSpawnPointUpdate().TimeToUpdate(
        GameSettings::Get().ResourceSpawnPointRespawnTime());
    Runtime::Console::Log("Island zones: the beach is empty; its shells come back in "
                          + std::to_string(static_cast<int>(wait)) + " s.");
}

void PlaySettlement(Engine::Scene level) {
    auto settlement = Place("Settlement", level);
    auto object = Place("House_1", level, settlement.Get());
    // The id, worker types and spawn point are all set before the house is activated; it would
    // otherwise start without them.
    object->SetActive(false);
    auto id = object->AddComponent<StaticEntityId>();
    id->SetStaticId("House_1");
    auto spawnPoint = Place("WorkerSpawnPoint", level, object.Get());
    auto house = object->AddComponent<SettlementWorkersHandler>();
    house->SetEntityId(id);
    house->SetDefaultResourceCollector(AIResourceCollectorType::WoodCollector);
    house->SetSupportedWorkerTypes(
        {AIResourceCollectorType::WoodCollector, AIResourceCollectorType::StoneCollector});
    house->SetWorkerSpawnPoint(spawnPoint);
    object->SetActive(true);
    // No frame runs between the activation and this read, so the line shows what the house did
    // while it was being activated. Without a worker it prints "none".
    const auto& worker = house->ResourceCollector();
    Runtime::Console::Log("Settlement: the house '" + object->Name() + "' employs a "
                          + Runtime::EnumName(house->ActiveResourceCollectorType()) + ", worker '"
                          + (worker ? worker->EntityId() : std::string("none")) + "'.");
}

}  // namespace

void InstallScriptedIslandZones() {
    RegisterWorldObjectComponentTypes();
    IslandZoneServices::SetCurrent(std::make_shared<ScriptedZoneServices>());
}

bool PlayScriptedIslandZones() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;  // another level: its zones are its own
    }
    // PlayBeach uses the save without a check of its own, so this has to come before it.
    if (!GameSaveData::Instance()) {
        Runtime::Console::LogError("The island's zones found no save.");
        return false;
    }
    PlayBeach(level);
    PlaySettlement(level);
    return true;
}

}  // namespace Game
