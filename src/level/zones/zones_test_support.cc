/*
 * Stands in for the world around the island zones, so that their tests need no real workers,
 * mines, screens or events. The recording services answer from public members that a test sets
 * beforehand, and write what they are asked to do into lists and text logs that it compares
 * afterwards. Workers write into the same log as the services that make them, so creation, housing
 * and return stay in one order. The fixture installs the same service and save objects at the
 * start of each run, so recordings outlive NextRun() while scene objects do not.
 */
#include "level/zones/zones_test_support.h"

#include <algorithm>

#include "level/objects/resource.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "world/entity_id.h"
#include "world/zone.h"

namespace Game::Testing {

TestZoneEmitter::TestZoneEmitter() = default;

TestZoneEmitter::~TestZoneEmitter() = default;

// The emitter keeps no used-up state: IsReady() and IsAvailable() still answer true afterwards,
// and a second call raises the event again.
void TestZoneEmitter::Exhaust(ResourceCollector& collector) {
    Collected.Raise(*this, collector);
}

bool TestZoneEmitter::IsReady() const {
    return true;
}

bool TestZoneEmitter::IsAvailable(const ResourceCollector&) {
    return true;
}

// Collecting the ordinary way gives nothing and raises no event, so the used-up event comes from
// Exhaust() alone.
CharacterAction TestZoneEmitter::Collect(ResourceCollector&) {
    return CharacterAction::Empty;
}

UpgradeType TestZoneEmitter::GetUpgradeType() const {
    return UpgradeType::Axe;
}

int TestZoneEmitter::UpgradeLevel() const {
    return 1;
}

bool TestZoneEmitter::IgnoreInterval() const {
    return false;
}

float TestZoneEmitter::IntervalMultiplier() const {
    return 1;
}

bool TestZoneEmitter::OneActive() const {
    return false;
}

TestPurchaseReceiver::TestPurchaseReceiver() = default;

TestPurchaseReceiver::~TestPurchaseReceiver() = default;

void TestPurchaseReceiver::Pay() {
    // Set before the event, so a listener that asks IsFull() already gets true. A second Pay()
    // raises Full again, as nothing checks the earlier state.
    full = true;
    Full.Raise();
}

// Counts and raises Empty even when the receiver was not full. The flag is cleared first, so
// listeners see the undone state.
void TestPurchaseReceiver::UnPurchase() {
    ++unPurchases;
    full = false;
    Empty.Raise();
}

// Listeners cannot tell a forced purchase from a paid one: both raise Full.
void TestPurchaseReceiver::ForcePurchase() {
    Pay();
}

// Leaves `full` as it is and raises nothing; a test that wants a full receiver without the event
// sets the field itself.
void TestPurchaseReceiver::MarkPurchased() {}

// Unlike UnPurchase(), this raises no Empty and has its own counter, so a test can tell a silent
// reset from an undo.
void TestPurchaseReceiver::ResetState() {
    ++resets;
    full = false;
}

bool TestPurchaseReceiver::IsFull() const {
    return full;
}

Engine::Ref<ResourceStorage> TestPurchaseReceiver::GetResourceStorage() const {
    return {};
}

int TestPurchaseReceiver::GetCount(ResourceType) const {
    return 0;
}

ResourceIndicatorType TestPurchaseReceiver::CounterType() const {
    return ResourceIndicatorType::Simple;
}

// `log` must not be null, since the methods below write through it unchecked.
TestWorker::TestWorker(std::shared_ptr<std::vector<std::string>> log, std::string id,
                       Engine::Vector3 position)
    : _log(std::move(log))
    , _id(std::move(id))
    , _position(position) {}

TestWorker::~TestWorker() = default;

std::string TestWorker::EntityId() const {
    return _id;
}

Engine::Vector3 TestWorker::Position() const {
    return _position;
}

Engine::Quaternion TestWorker::Rotation() const {
    return Engine::Quaternion::Identity();
}

// Only writes the line. EntityId() keeps its old answer, so later lines can still be matched to
// this worker.
void TestWorker::ResetEntityId() {
    _log->push_back("reset " + _id);
}

void TestWorker::ReturnToPool() {
    _log->push_back("returned " + _id);
}

// A null house means the worker leaves its house: worker_0 gives "housed worker_0" or "unhoused
// worker_0". The house itself is not kept.
void TestWorker::SetHouse(SettlementWorkersHandler* house) {
    _log->push_back(std::string(house != nullptr ? "housed " : "unhoused ") + _id);
}

// Leaves no line in the log, so a test can place a worker without changing what it compares.
void TestWorker::MoveTo(Engine::Vector3 position) {
    _position = position;
}

TestMine::TestMine(std::string id, AIResourceCollectorType kind) : id(std::move(id)), kind(kind) {}

TestMine::~TestMine() = default;

std::string TestMine::Id() const {
    return id;
}

bool TestMine::IsUnlocked() const {
    return unlocked;
}

bool TestMine::IsActive() const {
    return active;
}

// Stone whatever `kind` is; the two are independent here.
ResourceType TestMine::MinedResourceType() const {
    return ResourceType::Stone;
}

AIResourceCollectorType TestMine::CollectorType() const {
    return kind;
}

// Keeps a plain pointer without owning the house, so `house` must not be followed once that object
// is gone.
void TestMine::SetHouse(SettlementWorkersHandler* value) {
    house = value;
}

RecordingZoneServices::RecordingZoneServices() = default;

RecordingZoneServices::~RecordingZoneServices() = default;

std::string RecordingZoneServices::ActiveGameEventId() {
    return activeEvent;
}

std::optional<GameEventSpawnCondition> RecordingZoneServices::GetSpawnPointCondition(int /*tier*/) {
    // A condition counts only during an event: with `activeEvent` empty the answer is nullopt even
    // if `condition` is set. The event resources below have no such check.
    return activeEvent.empty() ? std::nullopt : condition;
}

std::vector<ResourceType> RecordingZoneServices::GetSpawnPointEventResources(int /*tier*/) {
    return eventResources;
}

bool RecordingZoneServices::CreateFarmAnimal(AIAnimalType type, const Engine::Vector3&,
                                             const Engine::Quaternion&,
                                             std::function<void()> returnedToFactory) {
    // Both lists grow together, so animalReturns[i] belongs to animals[i]. No animal is made; the
    // test calls the stored function to play its return.
    animals.push_back(type);
    animalReturns.push_back(std::move(returnedToFactory));
    return true;
}

std::shared_ptr<ISettlementWorker> RecordingZoneServices::CreateResourceCollector(
    AIResourceCollectorType kind, const Engine::Vector3& position, const Engine::Quaternion&,
    Engine::SceneObject*, const std::string& entityId, const std::string& houseId) {
    // An empty id means a new worker, numbered by the length of the list. Workers that came with
    // an id count too: after two of them the next new one is worker_2.
    std::string id = entityId.empty() ? "worker_" + std::to_string(workers.size()) : entityId;
    // The cast drops the fraction, so an x of 2.9 is written as 2. Tests should use whole
    // positions where the place matters.
    workerLog->push_back("created " + Runtime::EnumName(kind) + " " + id + " at "
                         + std::to_string(static_cast<int>(position.x)) + " for " + houseId);
    workers.push_back(std::make_shared<TestWorker>(workerLog, id, position));
    return workers.back();
}

std::vector<std::shared_ptr<ISpecialResourceMine>> RecordingZoneServices::SpecialResourceMines() {
    return mines;
}

std::vector<std::string>
RecordingZoneServices::UnlockableBlueprintsUnder(const Engine::SceneObject&) {
    return unlockableBlueprints;
}

void RecordingZoneServices::CreateBlueprintResource(const std::string& id,
                                                    const Engine::Vector3& position) {
    shown.push_back("blueprint " + id + " at " + std::to_string(static_cast<int>(position.x)));
}

void RecordingZoneServices::ShowMuseumScreen() {
    shown.emplace_back("museum");
}

CharacterPetSpawnPointId RecordingZoneServices::GetCurrentPet(PlayerCharacter&) {
    return ridden;
}

void RecordingZoneServices::SelectPet(PlayerCharacter&, CharacterPetSpawnPointId pet) {
    // GetCurrentPet() answers with this from now on. The log line holds just the type, so a test
    // compares `ridden` for the full id.
    ridden = pet;
    shown.push_back("ride " + std::to_string(static_cast<int>(pet.type)));
}

bool RecordingZoneServices::HasPetOfferController() {
    return petOffers;
}

bool RecordingZoneServices::IsPetActive(CharacterPetSpawnPointId pet) {
    return std::find(activePets.begin(), activePets.end(), pet) != activePets.end();
}

void RecordingZoneServices::ShowSwimmingToolHint(PlayerCharacter&, bool on) {
    shown.emplace_back(on ? "hint on" : "hint off");
}

std::vector<std::string> RecordingZoneServices::WaterCollectorStorageIds() {
    return waterCollectors;
}

void RecordingZoneServices::CreateWaterWorkerTimerIcon(double fullSeconds, double secondsLeft) {
    // Fractions are dropped here as well: 90 and 59.9 seconds give "icon 90 59".
    shown.push_back("icon " + std::to_string(static_cast<int>(fullSeconds)) + " "
                    + std::to_string(static_cast<int>(secondsLeft)));
}

void RecordingZoneServices::QueueCameraFocus(const Engine::Ref<Engine::SceneObject>& target) {
    // An empty target is written as "focus none", which keeps the null case visible in the log.
    shown.push_back("focus " + (target ? target->Name() : std::string("none")));
}

ZonesTest::ZonesTest()
    : services(std::make_shared<RecordingServices>())
    , zoneServices(std::make_shared<RecordingZoneServices>())
    , provider(std::make_shared<RecordingProvider>()) {
    // Runs after the initializers because it installs the three objects made there.
    StartRun();
}

ZonesTest::~ZonesTest() {
    // The scene goes first, while the services are still installed for anything that uses them
    // during teardown.
    Restart();
    GameSaveServices::SetCurrent(nullptr);
}

void ZonesTest::StartRun() {
    GameSaveServices::SetCurrent(services);
    IslandZoneServices::SetCurrent(zoneServices);
    Testing::InstallSaveProvider(provider);
    save = provider->Data();
    random = Engine::Testing::ScriptedRandom::Install();
    // This also undoes a test's own settings on NextRun(), so they have to be installed again
    // after it.
    InstallSettings("{}");  // the defaults, until a test installs its own
}

// The recording services are not replaced, so their lists still hold the lines of the earlier run.
void ZonesTest::NextRun() {
    Restart();
    StartRun();
}

void ZonesTest::Pass(float seconds) {
    // The clock moves before the frame, so code run in that frame reads the new time. The whole
    // span is one step: Pass(10) is one frame of ten seconds, not many short ones.
    services->deviceNow = services->deviceNow.AddSeconds(seconds);
    StepFrame(seconds);
}

Engine::Ref<Engine::SceneObject> ZonesTest::Object(const std::string& name,
                                                   Engine::SceneObject* parent) {
    auto object = Engine::SceneObject::Create(name);
    if (parent != nullptr) {
        object->Transform().SetParent(&parent->Transform());
    }
    return object;
}

Engine::Ref<Zone> ZonesTest::MakeZone(const std::string& id) {
    auto object = Object(id);
    auto zone = object->AddComponent<Zone>();
    zone->SetEntityId(StaticId(*object, id));
    return zone;
}

Engine::Ref<StaticEntityId> ZonesTest::StaticId(Engine::SceneObject& object,
                                                const std::string& id) {
    auto entityId = object.AddComponent<StaticEntityId>();
    entityId->SetStaticId(id);
    return entityId;
}

void ZonesTest::AddPickupTemplates(std::initializer_list<ResourceType> types) {
    // The component types are registered before the first AddComponent below that needs them.
    Engine::Physics::RegisterComponentTypes();
    RegisterWorldObjectComponentTypes();
    auto templates = Object("Templates");
    // Switched off before any template is put under it, so the templates do not take part in the
    // scene as pickups.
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
    // The factory sits on an object of its own, outside the inactive template root.
    Object("Factories")->AddComponent<ResourceFactory>()->SetTemplates(std::move(list));
}

Engine::Ref<ResourceCollector> ZonesTest::Collector() {
    // Made on first use, so tests that need no collector have none in their scene; later calls
    // share it.
    if (!_collector) {
        _collector = Object("Collector")->AddComponent<ResourceCollector>();
    }
    return _collector;
}

}  // namespace Game::Testing
