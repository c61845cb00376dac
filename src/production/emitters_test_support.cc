/*
 * Gives emitter tests recorders in place of the game's pickup and boost services, and control over
 * the device clock. The fixture registers its pickup recorder globally when it is built, so each
 * drop request ends up as a plain record that a test can compare, usually along with a test
 * pickup. Boosts come in only when a test installs the gameplay values. The destructor empties
 * both global slots. Time can move with frames or without them.
 */
#include "production/emitters_test_support.h"

#include <cmath>

#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/gameplay_data.h"

namespace Game::Testing {

RecordingPickups::RecordingPickups() = default;

RecordingPickups::~RecordingPickups() = default;

std::vector<Engine::Ref<IResource>>
RecordingPickups::CreateSet(ResourceType type, const Engine::Vector3& position, int amount,
                            ResourceBehaviourType behaviourType, const std::string& placement) {
    // The rounded height is the part index: with the emitter's root at height 0, a drop at y
    // 1.9999 records part 2. Moving the root up would shift every recorded index.
    drops.push_back(
        {type, amount, behaviourType, placement, static_cast<int>(std::lround(position.y))});
    // One pickup carries the whole amount: a set of 5 is a single pickup with a base amount of 5.
    return {NewPickup(type, amount, behaviourType, placement)};
}

Engine::Ref<IResource> RecordingPickups::CreateDrop(ResourceType type,
                                                    const Engine::Vector3& position, int amount,
                                                    ResourceBehaviourType behaviourType,
                                                    const std::string& placement) {
    drops.push_back(
        {type, amount, behaviourType, placement, static_cast<int>(std::lround(position.y))});
    return NewPickup(type, amount, behaviourType, placement);
}

void RecordingPickups::SetCollectMask(IResource& pickup, std::vector<std::string> ids) {
    // The cast is unchecked, so only a pickup that really is a TestPickup may be passed here.
    std::string& mask = static_cast<TestPickup&>(pickup).collectMask;
    mask.clear();
    for (const std::string& id : ids) {
        // The ids are joined by single spaces, so "a" and "b" give "a b"; an empty list leaves the
        // mask empty.
        mask += (mask.empty() ? "" : " ") + id;
    }
}

void RecordingPickups::SetPlacement(IBaseResource& pickup, const std::string& placement) {
    static_cast<TestPickup&>(pickup).placement = placement;
}

Engine::Ref<IBaseResource> RecordingPickups::CreateEquipment(const std::string& itemId,
                                                             const Engine::Vector3& /*position*/,
                                                             const std::string& placement,
                                                             ResourceBehaviourType behaviourType) {
    // These requests go to `others` as text, so they never disturb the counts or order in `drops`
    // and `Parts()`.
    others.push_back("equipment " + itemId + " " + placement);
    return OtherPickup(behaviourType, placement);
}

Engine::Ref<IBaseResource> RecordingPickups::CreateHealth(const Engine::Vector3& /*position*/) {
    others.emplace_back("health");
    return OtherPickup(ResourceBehaviourType::Default, "");
}

Engine::Ref<IBaseResource> RecordingPickups::CreateBlueprint(const std::string& productId,
                                                             BlueprintLook /*look*/,
                                                             const Engine::Vector3& /*position*/) {
    others.push_back("blueprint " + productId);
    return OtherPickup(ResourceBehaviourType::Default, "");
}

Engine::Routine RecordingPickups::CreateDistributedSet(ResourceType type, Engine::Vector3 position,
                                                       int amount,
                                                       ResourceBehaviourType behaviourType,
                                                       std::string placement, float /*period*/,
                                                       int /*maxAmountToSpawn*/) {
    // The arguments are taken by value because a coroutine can outlive the caller's temporaries.
    // No pickup is made here, so `pickups` stays as it was.
    drops.push_back(
        {type, amount, behaviourType, placement, static_cast<int>(std::lround(position.y))});
    co_return;
}

// Repeats are kept: a part that dropped twice is listed twice.
std::vector<int> RecordingPickups::Parts() const {
    std::vector<int> parts;
    for (const Drop& drop : drops) {
        parts.push_back(drop.part);
    }
    return parts;
}

Engine::Ref<TestPickup> RecordingPickups::OtherPickup(ResourceBehaviourType flags,
                                                      const std::string& placement) {
    auto pickup = Engine::SceneObject::Create("Other")->AddComponent<TestPickup>();
    pickup->type = ResourceType::None;
    pickup->behaviour = flags;
    pickup->placement = placement;
    return pickup;
}

Engine::Ref<TestPickup> RecordingPickups::NewPickup(ResourceType type, int amount,
                                                    ResourceBehaviourType flags,
                                                    const std::string& placement) {
    auto pickup = Engine::SceneObject::Create("Drop")->AddComponent<TestPickup>();
    pickup->type = type;
    pickup->baseAmount = amount;
    pickup->behaviour = flags;
    pickup->placement = placement;
    // Kept in order of creation, so a test can look at the flags, placement and mask of a pickup
    // after the emitter has handled it.
    pickups.push_back(pickup);
    return pickup;
}

BoostServices::BoostServices() = default;

BoostServices::~BoostServices() = default;

float BoostServices::ApplyBoostStats(StatType stat, float value, float decrement) {
    // Indexing the map adds a zero for a stat without a bonus, so such a stat gets only the
    // decrement. With value 10, bonus 5 and decrement 2 the result is 13.
    return value + bonus[stat] - decrement;
}

EmitterTest::EmitterTest() {
    ResourcePickups::SetCurrent(pickups);
}

EmitterTest::~EmitterTest() {
    // Both slots are global and would otherwise carry this test's recorders into the next one. The
    // gameplay slot is cleared even if the test never filled it.
    ResourcePickups::SetCurrent(nullptr);
    GameplayDataServices::SetCurrent(nullptr);
}

void EmitterTest::InstallEmitterSettings(const std::string& more) {
    // `more` is pasted straight before the fixed settings array, so the empty default still gives
    // valid JSON, while a missing last comma would break it.
    InstallSettings(R"({"_resourceEmitterParameters": {)" + more + R"("_resourceEmitterSettings": [
            {"_resourceType": "Wood", "_reviveTime": 60, "_maxCollectorAngle": 45},
            {"_resourceType": "Stone", "_reviveTime": 60, "_maxCollectorAngle": 45},
            {"_resourceType": "Cotton", "_reviveTime": 100, "_maxCollectorAngle": 45}]}})");
}

void EmitterTest::InstallGameplayValues(std::map<StatType, float> bonus) {
    auto services = std::make_shared<BoostServices>();
    services->bonus = std::move(bonus);
    // Registered before the table is initialised, so anything Initialize asks of the services
    // already sees the bonuses.
    GameplayDataServices::SetCurrent(services);
    Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>()->Initialize();
}

Engine::Ref<ResourceCollector> EmitterTest::NewHero(int power) {
    auto hero = NewCollector(std::string(ResourceStorage::PlayerMask), "PlayerStorage");
    hero->SetPower(UpgradeType::Axe, power);
    hero->SetPower(UpgradeType::Pickaxe, power);
    return hero;
}

void EmitterTest::Advance(float seconds, float step) {
    // The device clock jumps the whole span before the first frame, so every frame sees the end
    // time rather than a gradual advance.
    saveServices->deviceNow = saveServices->deviceNow.AddSeconds(seconds);
    // Rounding keeps a quotient just under a whole number from losing a frame: 1 s in steps of 0.1
    // gives 10 frames. A span under half a step moves the clock but runs no frame.
    const int frames = static_cast<int>(std::lround(seconds / step));
    StepFrames(frames, step);
}

void EmitterTest::AdvanceClock(float seconds) {
    saveServices->deviceNow = saveServices->deviceNow.AddSeconds(seconds);
}

float EmitterTest::SavedTimeLeft(const BaseResourceEmitter& emitter) {
    // Starts at -1, so a lookup that leaves the output untouched can be told from a real remaining
    // time.
    float seconds = -1;
    SaveArea<ResourceStorageArea>(save)->TryGetTimeLeftOfResourceEmitter(emitter.StaticObjectId(),
                                                                         1e9f, false, seconds);
    return seconds;
}

}  // namespace Game::Testing
