/*
 * Supplies the fixture and the test doubles for the zone tests. ZonesTest makes its recording
 * services and its data provider the current ones, so that the code under test reaches them
 * through static access points while a test steers and reads them through the fixture's members.
 * The doubles record instead of acting: workers and zone services write text logs, the receiver
 * counts calls, and the emitter and the mines give fixed or settable answers. StartRun() prepares
 * a run and NextRun() repeats that after a restart; the recorders belong to the fixture and so
 * outlive a run.
 */
#pragma once

// For the island zone tests: a scene test with a player save in memory, the save's clocks and
// the settings under the test's control, the zone services recorded, and small world objects
// built in code.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/enum_traits.h"
#include "production/base_resource_emitter.h"
#include "production/limited_resource_receiver.h"
#include "production/resource_collector.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "world/entity_id.h"
#include "world/objects/resource.h"
#include "world/objects/world_object_component_types.h"
#include "world/zone.h"
#include "world/zones/island_zone_services.h"

namespace Game::Testing {

// An emitter that only carries the used-up event: `Exhaust` raises it.
class TestZoneEmitter final : public BaseResourceEmitter {
public:
    // Collect() raises nothing, so the test alone decides when the emitter counts as used up.
    void Exhaust(ResourceCollector& collector) { Collected.Raise(*this, collector); }

    bool IsReady() const override { return true; }

    bool IsAvailable(const ResourceCollector&) override { return true; }

    CharacterAction Collect(ResourceCollector&) override { return CharacterAction::Empty; }

    UpgradeType GetUpgradeType() const override { return UpgradeType::Axe; }

    int UpgradeLevel() const override { return 1; }

    bool IgnoreInterval() const override { return false; }

    float IntervalMultiplier() const override { return 1; }

    bool OneActive() const override { return false; }
};

// A receiver paid or undone by the test; it counts its undos.
class TestPurchaseReceiver : public EndlessResourceReceiver {
public:
    // A test may set this directly to change the state without raising an event.
    bool full = false;
    int unPurchases = 0;
    int resets = 0;

    void Pay() {
        // Set before the event is raised, so that a listener asking IsFull() already sees the paid
        // state.
        full = true;
        Full.Raise();
    }

    void UnPurchase() override {
        ++unPurchases;
        // Cleared before Empty is raised, for the same reason as in Pay().
        full = false;
        Empty.Raise();
    }

    // Raises Full each time, even when the receiver is already full.
    void ForcePurchase() override { Pay(); }

    void MarkPurchased() override {}

    // Unlike UnPurchase(), this empties the receiver without raising Empty.
    void ResetState() override {
        ++resets;
        full = false;
    }

    bool IsFull() const override { return full; }

    Engine::Ref<ResourceStorage> GetResourceStorage() const override { return {}; }

    int GetCount(ResourceType) const override { return 0; }

    ResourceIndicatorType CounterType() const override { return ResourceIndicatorType::Simple; }
};

// A worker that writes what happens to it into a shared log.
class TestWorker final : public ISettlementWorker {
public:
    // The log is shared with whoever made the worker, so the entries of several workers stand in
    // the order in which things happened.
    TestWorker(std::shared_ptr<std::vector<std::string>> log, std::string id,
               Engine::Vector3 position)
        : _log(std::move(log))
        , _id(std::move(id))
        , _position(position) {}

    std::string EntityId() const override { return _id; }

    Engine::Vector3 Position() const override { return _position; }

    Engine::Quaternion Rotation() const override { return Engine::Quaternion::Identity(); }

    // Only logged: EntityId() gives the same id afterwards.
    void ResetEntityId() override { _log->push_back("reset " + _id); }

    void ReturnToPool() override { _log->push_back("returned " + _id); }

    // The log tells whether a house was given or taken away, not which one, and the pointer is not
    // kept.
    void SetHouse(SettlementWorkersHandler* house) override {
        _log->push_back(std::string(house != nullptr ? "housed " : "unhoused ") + _id);
    }

    // Changes what Position() reports and leaves no entry in the log.
    void MoveTo(Engine::Vector3 position) { _position = position; }

private:
    std::shared_ptr<std::vector<std::string>> _log;
    std::string _id;
    Engine::Vector3 _position;
};

// A mine whose answers are public fields that a test can change at any time. It starts unlocked
// and active, and it remembers the last house it was given without owning it.
class TestMine final : public ISpecialResourceMine {
public:
    TestMine(std::string id, AIResourceCollectorType kind) : id(std::move(id)), kind(kind) {}

    std::string id;
    AIResourceCollectorType kind;
    bool unlocked = true;
    bool active = true;
    SettlementWorkersHandler* house = nullptr;

    std::string Id() const override { return id; }

    bool IsUnlocked() const override { return unlocked; }

    bool IsActive() const override { return active; }

    ResourceType MinedResourceType() const override { return ResourceType::Stone; }

    AIResourceCollectorType CollectorType() const override { return kind; }

    void SetHouse(SettlementWorkersHandler* value) override { house = value; }
};

// Animals made (their type) and the live event's answers.
class RecordingZoneServices : public IslandZoneServices {
public:
    // While this is empty no event is live, and GetSpawnPointCondition() gives nothing even if
    // `condition` is set.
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

    std::string ActiveGameEventId() override { return activeEvent; }

    std::optional<GameEventSpawnCondition> GetSpawnPointCondition(int /*tier*/) override {
        return activeEvent.empty() ? std::nullopt : condition;
    }

    // Does not look at `activeEvent`: the list is returned with or without a live event, and for
    // any tier.
    std::vector<ResourceType> GetSpawnPointEventResources(int /*tier*/) override {
        return eventResources;
    }

    bool CreateFarmAnimal(AIAnimalType type, const Engine::Vector3&, const Engine::Quaternion&,
                          std::function<void()> returnedToFactory) override {
        animals.push_back(type);
        // Kept and not called, so a test sends an animal back when it chooses; entry i belongs to
        // `animals[i]`.
        animalReturns.push_back(std::move(returnedToFactory));
        return true;
    }

    std::shared_ptr<ISettlementWorker>
    CreateResourceCollector(AIResourceCollectorType kind, const Engine::Vector3& position,
                            const Engine::Quaternion&, Engine::SceneObject*,
                            const std::string& entityId, const std::string& houseId) override {
        // A worker without a given id is named after its place in `workers`, and workers with ids
        // count too: if the first came with its own id, the next one without becomes "worker_1".
        std::string id = entityId.empty() ? "worker_" + std::to_string(workers.size()) : entityId;
        // The cast drops the fraction, so an x of 2.9 is logged as 2.
        workerLog->push_back("created " + Runtime::EnumName(kind) + " " + id + " at "
                             + std::to_string(static_cast<int>(position.x)) + " for " + houseId);
        // The worker stays in this list after ReturnToPool(), which only writes to the log, so a
        // test can still inspect it.
        workers.push_back(std::make_shared<TestWorker>(workerLog, id, position));
        return workers.back();
    }

    std::vector<std::shared_ptr<ISpecialResourceMine>> SpecialResourceMines() override {
        return mines;
    }

    std::vector<std::string> UnlockableBlueprintsUnder(const Engine::SceneObject&) override {
        return unlockableBlueprints;
    }

    void CreateBlueprintResource(const std::string& id, const Engine::Vector3& position) override {
        shown.push_back("blueprint " + id + " at " + std::to_string(static_cast<int>(position.x)));
    }

    void ShowMuseumScreen() override { shown.emplace_back("museum"); }

    CharacterPetSpawnPointId GetCurrentPet(PlayerCharacter&) override { return ridden; }

    void SelectPet(PlayerCharacter&, CharacterPetSpawnPointId pet) override {
        // GetCurrentPet() returns this from now on, whichever player asks.
        ridden = pet;
        shown.push_back("ride " + std::to_string(static_cast<int>(pet.type)));
    }

    bool HasPetOfferController() override { return petOffers; }

    bool IsPetActive(CharacterPetSpawnPointId pet) override {
        return std::find(activePets.begin(), activePets.end(), pet) != activePets.end();
    }

    void ShowSwimmingToolHint(PlayerCharacter&, bool on) override {
        shown.emplace_back(on ? "hint on" : "hint off");
    }

    std::vector<std::string> WaterCollectorStorageIds() override { return waterCollectors; }

    // Both times are cut to whole seconds: 90.7 and 30.2 are logged as "icon 90 30".
    void CreateWaterWorkerTimerIcon(double fullSeconds, double secondsLeft) override {
        shown.push_back("icon " + std::to_string(static_cast<int>(fullSeconds)) + " "
                        + std::to_string(static_cast<int>(secondsLeft)));
    }

    void QueueCameraFocus(const Engine::Ref<Engine::SceneObject>& target) override {
        // An empty target is logged as "focus none".
        shown.push_back("focus " + (target ? target->Name() : std::string("none")));
    }
};

class ZonesTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // Member initialisers run before this body, so StartRun() finds the recorders and the provider
    // already made.
    ZonesTest() { StartRun(); }

    ~ZonesTest() override {
        // The scene is torn down while the save services are still current, so objects that use
        // them on their way out can still reach them.
        Restart();
        GameSaveServices::SetCurrent(nullptr);
    }

    // The save, the services and the random draws of a new run, over the same saved data.
    void StartRun() {
        GameSaveServices::SetCurrent(services);
        IslandZoneServices::SetCurrent(zoneServices);
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
        // Fetched anew for each run, so that `save` follows what the provider holds now.
        save = provider->Data();
        // Replaced on each run, so scripted draws have to be queued after NextRun(), not before
        // it.
        random = Engine::Testing::ScriptedRandom::Install();
        InstallSettings("{}");  // the defaults, until a test installs its own
    }

    // The next run of the game in the same process: every object gone, the saved data kept.
    void NextRun() {
        // The old objects are gone before the new run's state is installed, so none of them can
        // act on it.
        Restart();
        StartRun();
    }

    // `seconds` pass on the device clock and as one frame of real time.
    void Pass(float seconds) {
        // The clock moves first, so that updates run by the step already read the later time.
        // However long the time, it is a single step: Pass(60) is one frame of 60 s.
        services->deviceNow = services->deviceNow.AddSeconds(seconds);
        StepFrame(seconds);
    }

    // An object named `name` under `parent` (at the root without one).
    static Engine::Ref<Engine::SceneObject> Object(const std::string& name,
                                                   Engine::SceneObject* parent = nullptr) {
        auto object = Engine::SceneObject::Create(name);
        if (parent != nullptr) {
            object->Transform().SetParent(&parent->Transform());
        }
        return object;
    }

    // A zone with the entity id `id`.
    static Engine::Ref<Zone> MakeZone(const std::string& id) {
        // The id also serves as the object's name, and the id component sits on the same object as
        // the zone.
        auto object = Object(id);
        auto zone = object->AddComponent<Zone>();
        zone->SetEntityId(StaticId(*object, id));
        return zone;
    }

    static Engine::Ref<StaticEntityId> StaticId(Engine::SceneObject& object,
                                                const std::string& id) {
        auto entityId = object.AddComponent<StaticEntityId>();
        entityId->SetStaticId(id);
        return entityId;
    }

    // A resource factory with a plain pickup template of each type.
    static void AddPickupTemplates(std::initializer_list<ResourceType> types) {
        Engine::Physics::RegisterComponentTypes();
        RegisterWorldObjectComponentTypes();
        auto templates = Object("Templates");
        // The templates are made below an inactive parent, so they do not act as pickups in the
        // scene themselves.
        templates->SetActive(false);
        std::vector<Engine::Ref<Resource>> list;
        for (ResourceType type : types) {
            auto object = Object(Runtime::EnumName(type), templates.Get());
            auto collider = object->AddComponent<Engine::SphereCollider>();
            object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
                {Engine::Material::Create("Pickup"), Engine::Material::Create("Object_Stroke")});
            auto resource = object->AddComponent<Resource>();
            resource->SetType(type);
            resource->SetCollider(collider);
            list.push_back(resource);
        }
        Object("Factories")->AddComponent<ResourceFactory>()->SetTemplates(std::move(list));
    }

    // Made on first use and then shared. The reference turns empty when its object is destroyed,
    // so the first call after NextRun() makes a new collector.
    Engine::Ref<ResourceCollector> Collector() {
        if (!_collector) {
            _collector = Object("Collector")->AddComponent<ResourceCollector>();
        }
        return _collector;
    }

    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
    std::shared_ptr<RecordingZoneServices> zoneServices = std::make_shared<RecordingZoneServices>();
    std::shared_ptr<RecordingProvider> provider = std::make_shared<RecordingProvider>();
    std::shared_ptr<GameSaveData> save;
    std::shared_ptr<Engine::Testing::ScriptedRandom> random;

private:
    Engine::Ref<ResourceCollector> _collector;
};

}  // namespace Game::Testing
