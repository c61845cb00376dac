/*
 * Gives production tests a pickup, an emitter and a set of services that answer from plain fields
 * and write down what was asked of them, plus a fixture that installs the services. Production
 * code reaches the recorder through the current ProductionServices, and a test reads the
 * recorder's vectors afterwards. Begin runs from the constructor and again from Restart, and
 * replaces the save, the save services and the recorder, so pointers taken before a restart no
 * longer lead to what production code uses. Storages, collectors, pickups and emitters are built
 * by static helpers in the active scene, which therefore must come after Begin.
 */
#include "production/production_test_support.h"

#include <algorithm>

#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "production/collect_resource_indicator.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_component_types.h"
#include "production/resource_collector.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/save_test_support.h"

namespace Game::Testing {

TestPickup::TestPickup() = default;

TestPickup::~TestPickup() = default;

bool TestPickup::WasCollected() const {
    return collected;
}

bool TestPickup::IsReadyToCollect() const {
    return ready;
}

// Sets the flag and nothing else: no storage is credited, and `ready` keeps its value.
void TestPickup::Collect(ResourceCollector&) {
    collected = true;
}

// The first flag decides alone; the storage is asked for room when just the second one is set.
// With a base amount of 3, two free places give false and three give true.
bool TestPickup::DontWaste(ResourceCollector& collector) {
    return Runtime::HasFlag(behaviour, ResourceBehaviourType::DontWaste)
           || (Runtime::HasFlag(behaviour, ResourceBehaviourType::DontWasteAvailablePlace)
               && collector.GetTargetResourceStorage(type).GetAvailablePlace(type) >= baseAmount);
}

// An empty mask admits any collector. Otherwise the id is looked up as a substring, so the mask
// "Hero,Bot" admits "Hero" and "Bot", and also "Her".
bool TestPickup::CanCollect(const std::string& collectorId) const {
    return collectMask.empty() || collectMask.find(collectorId) != std::string::npos;
}

const std::string& TestPickup::Placement() const {
    return placement;
}

ResourceType TestPickup::Type() const {
    return type;
}

// A golden pickup with a base amount of 3 reports 15.
int TestPickup::Amount() const {
    return Runtime::HasFlag(behaviour, ResourceBehaviourType::Golden) ? baseAmount * 5 : baseAmount;
}

bool TestPickup::AlreadyCredited() const {
    return Runtime::HasFlag(behaviour, ResourceBehaviourType::AlreadyCredited);
}

bool TestPickup::IgnoreAvailablePlace() const {
    return Runtime::HasFlag(behaviour, ResourceBehaviourType::IgnoreAvailablePlace);
}

void TestPickup::InitiateCollect(ResourceCollector&, bool started) {
    initiated.push_back(started);
}

void TestPickup::CantCollect() {
    ++cantCollect;
}

TestEmitter::TestEmitter() = default;

TestEmitter::~TestEmitter() = default;

bool TestEmitter::IsReady() const {
    return true;
}

bool TestEmitter::IsVisible() const {
    return visible;
}

bool TestEmitter::IsAvailable(const ResourceCollector&) {
    return available;
}

CharacterAction TestEmitter::Collect(ResourceCollector&) {
    const double seconds = Engine::Time::TimeSinceStart();
    hits->push_back(SceneObject()->Name() + "@" + std::to_string(static_cast<int>(seconds * 100)));
    return action;
}

std::optional<ResourceType> TestEmitter::EmittedResourceType() const {
    return resourceType;
}

UpgradeType TestEmitter::GetUpgradeType() const {
    return upgradeType;
}

int TestEmitter::UpgradeLevel() const {
    return upgradeLevel;
}

bool TestEmitter::IgnoreInterval() const {
    return ignoreInterval;
}

float TestEmitter::IntervalMultiplier() const {
    return intervalMultiplier;
}

bool TestEmitter::OneActive() const {
    return oneActive;
}

RecordingProductionServices::RecordingProductionServices() = default;

RecordingProductionServices::~RecordingProductionServices() = default;

// The flight lands at once: `arrived` runs before this returns, so a caller sees the effects of
// arrival straight after the call. The log entry is written first, and names the objects whose
// poses the two holders give for this type.
void RecordingProductionServices::CreateTransfer(ResourceType type, IResourceHolder& sender,
                                                 IResourceHolder& receiver,
                                                 std::function<void(ResourceType)> arrived) {
    transfers.push_back(std::string(Runtime::EnumName(type)) + " "
                        + sender.GetPose(type).SceneObject()->Name() + " > "
                        + receiver.GetPose(type).SceneObject()->Name());
    // The callback is optional, and calling an empty std::function would throw.
    if (arrived) {
        arrived(type);
    }
}

// A required upgrade takes the place of the description key in the log; the key is recorded when
// the upgrade is None.
void RecordingProductionServices::ShowInfoBubble(const Engine::Component&,
                                                 std::string_view descriptionKey,
                                                 UpgradeType requiredUpgrade) {
    bubbles.push_back("show "
                      + (requiredUpgrade != UpgradeType::None
                             ? std::string(Runtime::EnumName(requiredUpgrade))
                             : std::string(descriptionKey)));
}

void RecordingProductionServices::HideInfoBubble(const Engine::Component&) {
    bubbles.push_back("hide");
}

void RecordingProductionServices::MultyStageBuildingCompleted(const std::string& productId) {
    completedBuildings.push_back(productId);
}

// The placement is logged in either mode. Without `holdAds` the ad closes inside this call, so the
// caller's callback runs before ShowInterstitial returns.
void RecordingProductionServices::ShowInterstitial(const std::string& placement,
                                                   std::function<void()> closed) {
    interstitials.push_back(placement);
    // An ad with nothing to run on closing is not held either, so openAds can be shorter than
    // interstitials.
    if (!closed) {
        return;
    }
    if (holdAds) {
        openAds.push_back(std::move(closed));
    } else {
        closed();
    }
}

// The list is taken out before the callbacks run, because a callback may show another interstitial
// and push to openAds, which would invalidate the loop. An ad held that way stays open until the
// next CloseAds.
void RecordingProductionServices::CloseAds() {
    auto open = std::move(openAds);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    openAds.clear();
    for (auto& closed : open) {
        closed();
    }
}

void RecordingProductionServices::TrackBuild(const std::string& id, const std::string& productId) {
    analytics.push_back("build " + id + "=" + productId);
}

void RecordingProductionServices::TrackBigMonumentStageCompleted(int stage, int iterationNumber) {
    analytics.push_back("big_moonument_stage_built part=" + std::to_string(stage)
                        + " iteration=" + std::to_string(iterationNumber));
}

// Matches come back in the order the test listed them, or an empty vector when none sells the
// product. The list holds plain pointers that are read here, so the receivers must still be alive.
std::vector<LimitedResourceReceiverBase*>
RecordingProductionServices::IslandReceivers(std::string_view productId) {
    std::vector<LimitedResourceReceiverBase*> found;
    for (LimitedResourceReceiverBase* receiver : islandReceivers) {
        if (receiver->ProductId() == productId) {
            found.push_back(receiver);
        }
    }
    return found;
}

std::optional<Engine::Vector3> RecordingProductionServices::PlayerPosition() {
    return playerPosition;
}

bool RecordingProductionServices::IsMissionCompleted(const std::string& missionId) {
    return std::find(completedMissions.begin(), completedMissions.end(), missionId)
           != completedMissions.end();
}

std::optional<std::string> RecordingProductionServices::ActiveGameEventId() {
    return activeEvent;
}

void RecordingProductionServices::AddGameEventPassPoints(int points) {
    passPoints += points;
}

bool RecordingProductionServices::IsToolBoostActive(UpgradeType type) {
    return std::find(toolBoosts.begin(), toolBoosts.end(), type) != toolBoosts.end();
}

// Forms other than Bear are inactive whatever `bear` says.
bool RecordingProductionServices::IsAnimalFormActive(PlayerAnimalFormType type) {
    return bear && type == PlayerAnimalFormType::Bear;
}

// Just the height is kept, with the six decimals of std::to_string: a y of 2 ends in "at
// 2.000000".
void RecordingProductionServices::CreateVfx(CustomVfxType type, const Engine::Vector3& position) {
    effects.push_back(Runtime::EnumName(type) + " at " + std::to_string(position.y));
}

void RecordingProductionServices::TryDropEmitterOffer(UpgradeType type, const Engine::Vector3&,
                                                      const std::string& placement) {
    offers.push_back(Runtime::EnumName(type) + " " + placement);
}

// The answer is the same for any resource type, and the question is not recorded, unlike in
// GetPickupEventResources.
std::vector<ResourceType> RecordingProductionServices::GetEmitterEventResources(ResourceType) {
    return eventResources;
}

std::vector<ResourceType>
RecordingProductionServices::GetPickupEventResources(ResourceType pickupType) {
    pickupsAsked.push_back(pickupType);
    return pickupEventResources;
}

void RecordingProductionServices::OnResourceExhausted(ResourceType type) {
    exhausted.push_back(type);
}

bool RecordingProductionServices::IsDeconstructionMode() {
    return deconstructionMode;
}

void RecordingProductionServices::UninstallConstruction(const std::string& id) {
    uninstalled.push_back(id);
}

ProductionTest::ProductionTest() {
    Begin();
}

// The current services are reached through statics and would outlast the fixture, so both are
// cleared before its members go.
ProductionTest::~ProductionTest() {
    ProductionServices::SetCurrent(nullptr);
    GameSaveServices::SetCurrent(nullptr);
}

// The base restarts first; Begin then registers the component types again and puts new services
// and a new save in place.
void ProductionTest::Restart() {
    PlayerTest::Restart();
    Begin();
}

void ProductionTest::DestroyActiveScene() {
    for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
        Engine::Object::Destroy(root.Get());
    }
    // A frame of zero length lets the requested destruction happen without moving the test's
    // clock.
    StepFrame(0);
}

// The id also names the object, so it is what shows up in the transfer log.
Engine::Ref<ResourceStorage> ProductionTest::NewStorage(const std::string& id,
                                                        Engine::Transform* parent) {
    auto object = parent != nullptr ? Engine::SceneObject::Create(id, *parent)
                                    : Engine::SceneObject::Create(id);
    auto entity = object->AddComponent<EntityId>();
    entity->SetId(id);
    auto storage = object->AddComponent<ResourceStorage>();
    storage->SetEntityId(entity);
    return storage;
}

// The object carries the storage's id as its name, not the collector's.
Engine::Ref<ResourceCollector> ProductionTest::NewCollector(const std::string& id,
                                                            const std::string& storageId) {
    auto storage = NewStorage(storageId);
    auto collector = storage->SceneObject()->AddComponent<ResourceCollector>();
    collector->SetId(id);
    collector->SetResourceStorage(storage);
    auto zone = Engine::SceneObject::Create("PickUpZone", collector->Transform());
    auto sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(1);
    zone->AddComponent<ResourceTrigger>()->SetTarget(collector);
    return collector;
}

// The collider's radius of 0.2 adds to the collector zone's radius of 1, so at normal scale the
// two touch up to 1.2 apart: a pickup 1.1 from the collector is reached, one at 1.3 is not. The
// body is kinematic so that gravity and contacts leave it where the test put it.
Engine::Ref<TestPickup> ProductionTest::NewPickup(const Engine::Vector3& position) {
    auto object = Engine::SceneObject::Create("Pickup");
    object->Transform().SetPosition(position);
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    return object->AddComponent<TestPickup>();
}

Engine::Ref<TestEmitter> ProductionTest::NewEmitter(const std::string& name,
                                                    const Engine::Vector3& position) {
    auto object = Engine::SceneObject::Create(name);
    object->Transform().SetPosition(position);
    return object->AddComponent<TestEmitter>();
}

Engine::Ref<CollectResourceCounterFactory> ProductionTest::AddCounterFactory() {
    auto templates = Engine::SceneObject::Create("Templates");
    // The inactive parent keeps the template itself out of play, while the factory stands on an
    // active object of its own.
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("Counter", templates->Transform());
    object->AddComponent<Engine::UI::RectTransform>();
    auto label = Engine::SceneObject::Create("Label", object->Transform());
    label->AddComponent<Engine::UI::RectTransform>();
    auto text = label->AddComponent<Engine::UI::UIText>();
    auto amount = label->AddComponent<Loomwork::UI::UIIntTextValue>();
    amount->SetText(text);
    amount->SetPrefix("+");
    auto counter = object->AddComponent<CollectResourceCounter>();
    counter->SetParts(text, amount);
    auto factory =
        Engine::SceneObject::Create("Factories")->AddComponent<CollectResourceCounterFactory>();
    factory->SetTemplate(counter);
    return factory;
}

// Component types are registered before a test can create objects that use them. The save is taken
// from the provider after LoadOrCreate and shared with it, so what a test writes through `save` is
// what production code reads.
void ProductionTest::Begin() {
    Engine::Physics::RegisterComponentTypes();
    RegisterProductionComponentTypes();
    saveServices = std::make_shared<RecordingServices>();
    GameSaveServices::SetCurrent(saveServices);
    auto provider = std::make_shared<RecordingProvider>();
    provider->LoadOrCreate();
    Testing::InstallSaveProvider(provider);
    save = provider->Data();
    productionServices = std::make_shared<RecordingProductionServices>();
    ProductionServices::SetCurrent(productionServices);
}

}  // namespace Game::Testing
