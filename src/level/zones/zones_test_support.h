#pragma once

// For the island zone tests: a scene test with a player save in memory, the save's clocks and
// the settings under the test's control, the zone services recorded, and small world objects
// built in code.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/zones/island_zone_services.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_test_support.h"
#include "production/base_resource_emitter.h"
#include "production/limited_resource_receiver.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::Testing {
class ScriptedRandom;
}  // namespace Engine::Testing

namespace Game {
class GameSaveData;
class ResourceCollector;
class ResourceStorage;
class StaticEntityId;
class Zone;
}  // namespace Game

namespace Game::Testing {

class RecordingProvider;
class RecordingServices;

// An emitter that only carries the used-up event: `Exhaust` raises it.
class TestZoneEmitter final : public BaseResourceEmitter {
public:
    TestZoneEmitter();
    ~TestZoneEmitter() override;

    void Exhaust(ResourceCollector& collector);

    bool IsReady() const override;
    bool IsAvailable(const ResourceCollector&) override;
    CharacterAction Collect(ResourceCollector&) override;
    UpgradeType GetUpgradeType() const override;
    int UpgradeLevel() const override;
    bool IgnoreInterval() const override;
    float IntervalMultiplier() const override;
    bool OneActive() const override;
};

// A receiver paid or undone by the test; it counts its undos.
class TestPurchaseReceiver : public EndlessResourceReceiver {
public:
    TestPurchaseReceiver();
    ~TestPurchaseReceiver() override;

    bool full = false;
    int unPurchases = 0;
    int resets = 0;

    void Pay();

    void UnPurchase() override;
    void ForcePurchase() override;
    void MarkPurchased() override;
    void ResetState() override;
    bool IsFull() const override;
    Engine::Ref<ResourceStorage> GetResourceStorage() const override;
    int GetCount(ResourceType) const override;
    ResourceIndicatorType CounterType() const override;
};

// A worker that writes what happens to it into a shared log.
class TestWorker final : public ISettlementWorker {
public:
    TestWorker(std::shared_ptr<std::vector<std::string>> log, std::string id,
               Engine::Vector3 position);
    ~TestWorker() override;

    std::string EntityId() const override;
    Engine::Vector3 Position() const override;
    Engine::Quaternion Rotation() const override;
    void ResetEntityId() override;
    void ReturnToPool() override;
    void SetHouse(SettlementWorkersHandler* house) override;

    void MoveTo(Engine::Vector3 position);

private:
    std::shared_ptr<std::vector<std::string>> _log;
    std::string _id;
    Engine::Vector3 _position;
};

class TestMine final : public ISpecialResourceMine {
public:
    TestMine(std::string id, AIResourceCollectorType kind);
    ~TestMine() override;

    std::string id;
    AIResourceCollectorType kind;
    bool unlocked = true;
    bool active = true;
    SettlementWorkersHandler* house = nullptr;

    std::string Id() const override;
    bool IsUnlocked() const override;
    bool IsActive() const override;
    ResourceType MinedResourceType() const override;
    AIResourceCollectorType CollectorType() const override;
    void SetHouse(SettlementWorkersHandler* value) override;
};

// Animals made (their type) and the live event's answers.
class RecordingZoneServices : public IslandZoneServices {
public:
    RecordingZoneServices();
    ~RecordingZoneServices() override;

    std::string activeEvent;
    std::optional<GameEventSpawnCondition> condition;
    std::vector<ResourceType> eventResources;
    std::vector<AIAnimalType> animals;
    // The return of each animal made, in order.
    std::vector<std::function<void()>> animalReturns;
    // "created <kind> <id> at <x> for <house>" per worker, then what happens to the workers.
    std::shared_ptr<std::vector<std::string>> workerLog =
        std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<TestWorker>> workers;
    std::vector<std::shared_ptr<ISpecialResourceMine>> mines;
    // The blueprints the purchases below any root unlock.
    std::vector<std::string> unlockableBlueprints;
    // "museum", "blueprint <id> at <x>", "focus <object name>", "hint on", "hint off",
    // "ride <type>", "icon <full> <left>", in order.
    std::vector<std::string> shown;
    CharacterPetSpawnPointId ridden;
    std::vector<CharacterPetSpawnPointId> activePets;
    bool petOffers = true;
    std::vector<std::string> waterCollectors;

    std::string ActiveGameEventId() override;
    std::optional<GameEventSpawnCondition> GetSpawnPointCondition(int tier) override;
    std::vector<ResourceType> GetSpawnPointEventResources(int tier) override;
    bool CreateFarmAnimal(AIAnimalType type, const Engine::Vector3&, const Engine::Quaternion&,
                          std::function<void()> returnedToFactory) override;
    std::shared_ptr<ISettlementWorker>
    CreateResourceCollector(AIResourceCollectorType kind, const Engine::Vector3& position,
                            const Engine::Quaternion&, Engine::SceneObject*,
                            const std::string& entityId, const std::string& houseId) override;
    std::vector<std::shared_ptr<ISpecialResourceMine>> SpecialResourceMines() override;
    std::vector<std::string> UnlockableBlueprintsUnder(const Engine::SceneObject&) override;
    void CreateBlueprintResource(const std::string& id, const Engine::Vector3& position) override;
    void ShowMuseumScreen() override;
    CharacterPetSpawnPointId GetCurrentPet(PlayerCharacter&) override;
    void SelectPet(PlayerCharacter&, CharacterPetSpawnPointId pet) override;
    bool HasPetOfferController() override;
    bool IsPetActive(CharacterPetSpawnPointId pet) override;
    void ShowSwimmingToolHint(PlayerCharacter&, bool on) override;
    std::vector<std::string> WaterCollectorStorageIds() override;
    void CreateWaterWorkerTimerIcon(double fullSeconds, double secondsLeft) override;
    void QueueCameraFocus(const Engine::Ref<Engine::SceneObject>& target) override;
};

class ZonesTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ZonesTest();
    ~ZonesTest() override;

    // The save, the services and the random draws of a new run, over the same saved data.
    void StartRun();

    // The next run of the game in the same process: every object gone, the saved data kept.
    void NextRun();

    // `seconds` pass on the device clock and as one frame of real time.
    void Pass(float seconds);

    // An object named `name` under `parent` (at the root without one).
    static Engine::Ref<Engine::SceneObject> Object(const std::string& name,
                                                   Engine::SceneObject* parent = nullptr);

    // A zone with the entity id `id`.
    static Engine::Ref<Zone> MakeZone(const std::string& id);

    static Engine::Ref<StaticEntityId> StaticId(Engine::SceneObject& object, const std::string& id);

    // A resource factory with a plain pickup template of each type.
    static void AddPickupTemplates(std::initializer_list<ResourceType> types);

    Engine::Ref<ResourceCollector> Collector();

    std::shared_ptr<RecordingServices> services;
    std::shared_ptr<RecordingZoneServices> zoneServices;
    std::shared_ptr<RecordingProvider> provider;
    std::shared_ptr<GameSaveData> save;
    std::shared_ptr<Engine::Testing::ScriptedRandom> random;

private:
    Engine::Ref<ResourceCollector> _collector;
};

}  // namespace Game::Testing
