#pragma once

// For the tests of resource production: the player fixture (manual time, scene layer, tweens,
// the built-in settings, recording player services) with the physics and production component
// types, a save in memory, storages over entity ids, and a pickup and an emitter that stand for
// the world's and record what collectors asked of them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "player/player_test_support.h"
#include "production/base_resource.h"
#include "production/base_resource_emitter.h"
#include "production/production_services.h"
#include "production/resource_behaviour_type.h"
#include "world/location.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {
class CollectResourceCounterFactory;
class GameSaveData;
class IResourceHolder;
class LimitedResourceReceiverBase;
class ResourceCollector;
class ResourceStorage;
}  // namespace Game

namespace Game::Testing {

class RecordingProvider;
class RecordingServices;

// A resource pickup: worth its base amount (five times when golden), ready once `ready`.
class TestPickup : public IResource {
public:
    TestPickup();
    ~TestPickup() override;

    ResourceType type = ResourceType::Wood;
    int baseAmount = 1;
    ResourceBehaviourType behaviour = ResourceBehaviourType::Default;
    std::string placement = "collect_drop";
    std::string collectMask;
    bool ready = true;
    bool collected = false;
    int cantCollect = 0;
    // true / false per InitiateCollect call.
    std::vector<bool> initiated;

    bool WasCollected() const override;
    bool IsReadyToCollect() const override;
    void Collect(ResourceCollector&) override;
    bool DontWaste(ResourceCollector& collector) override;
    bool CanCollect(const std::string& collectorId) const override;
    const std::string& Placement() const override;
    ResourceType Type() const override;
    int Amount() const override;
    bool AlreadyCredited() const override;
    bool IgnoreAvailablePlace() const override;
    void InitiateCollect(ResourceCollector&, bool started) override;
    void CantCollect() override;
};

// An emitter that is always ready and answers what a test sets; it counts the blows.
class TestEmitter : public BaseResourceEmitter {
public:
    TestEmitter();
    ~TestEmitter() override;

    bool available = true;
    CharacterAction action = CharacterAction::UseAxe;
    std::optional<ResourceType> resourceType = ResourceType::Wood;
    UpgradeType upgradeType = UpgradeType::Axe;
    int upgradeLevel = 1;
    bool ignoreInterval = false;
    float intervalMultiplier = 1;
    bool oneActive = false;
    bool visible = true;
    // "<object name>@<seconds since start>" per blow, shared by the emitters of a test.
    std::shared_ptr<std::vector<std::string>> hits = std::make_shared<std::vector<std::string>>();

    bool IsReady() const override;
    bool IsVisible() const override;
    bool IsAvailable(const ResourceCollector&) override;
    CharacterAction Collect(ResourceCollector&) override;
    std::optional<ResourceType> EmittedResourceType() const override;
    UpgradeType GetUpgradeType() const override;
    int UpgradeLevel() const override;
    bool IgnoreInterval() const override;
    float IntervalMultiplier() const override;
    bool OneActive() const override;
};

class RecordingProductionServices final : public ProductionServices {
public:
    RecordingProductionServices();
    ~RecordingProductionServices() override;

    std::vector<UpgradeType> toolBoosts;
    bool bear = false;
    std::vector<std::string> interstitials;
    // "<type> <sender object> > <receiver object>" per flight.
    std::vector<std::string> transfers;
    // "show <key or upgrade>" and "hide" per bubble call.
    std::vector<std::string> bubbles;

    void CreateTransfer(ResourceType type, IResourceHolder& sender, IResourceHolder& receiver,
                        std::function<void(ResourceType)> arrived) override;
    void ShowInfoBubble(const Engine::Component&, std::string_view descriptionKey,
                        UpgradeType requiredUpgrade) override;
    void HideInfoBubble(const Engine::Component&) override;

    // Analytics events ("name k=v k=v"), in order.
    std::vector<std::string> analytics;
    // With `holdAds`, interstitials stay open until the test closes them (CloseAds).
    bool holdAds = false;
    std::vector<std::function<void()>> openAds;
    std::vector<LimitedResourceReceiverBase*> islandReceivers;
    std::optional<Engine::Vector3> playerPosition;
    std::vector<std::string> completedMissions;
    std::optional<std::string> activeEvent;
    int passPoints = 0;
    std::vector<std::string> completedBuildings;

    void MultyStageBuildingCompleted(const std::string& productId) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
    void CloseAds();
    void TrackBuild(const std::string& id, const std::string& productId) override;
    void TrackBigMonumentStageCompleted(int stage, int iterationNumber) override;
    std::vector<LimitedResourceReceiverBase*> IslandReceivers(std::string_view productId) override;
    std::optional<Engine::Vector3> PlayerPosition() override;
    bool IsMissionCompleted(const std::string& missionId) override;
    std::optional<std::string> ActiveGameEventId() override;
    void AddGameEventPassPoints(int points) override;
    bool IsToolBoostActive(UpgradeType type) override;
    bool IsAnimalFormActive(PlayerAnimalFormType type) override;

    // "<effect> at <height>" per effect made.
    std::vector<std::string> effects;
    std::vector<ResourceType> exhausted;
    // "<tool> <placement>" per offer asked for.
    std::vector<std::string> offers;
    // What the live events drop from emitters now.
    std::vector<ResourceType> eventResources;
    // What they add to a collected pickup, and the pickup types asked about.
    std::vector<ResourceType> pickupEventResources;
    std::vector<ResourceType> pickupsAsked;

    void CreateVfx(CustomVfxType type, const Engine::Vector3& position) override;
    void TryDropEmitterOffer(UpgradeType type, const Engine::Vector3&,
                             const std::string& placement) override;
    std::vector<ResourceType> GetEmitterEventResources(ResourceType) override;
    std::vector<ResourceType> GetPickupEventResources(ResourceType pickupType) override;
    void OnResourceExhausted(ResourceType type) override;

    bool deconstructionMode = false;
    std::vector<std::string> uninstalled;

    bool IsDeconstructionMode() override;
    void UninstallConstruction(const std::string& id) override;
};

class ProductionTest : public PlayerTest {
protected:
    ProductionTest();
    ~ProductionTest() override;

    void Restart();

    // Destroys the active scene's objects with their callbacks. Receivers, their counters and the
    // collectors they hold point at each other and let go only when destroyed, which the process
    // reset does not do.
    void DestroyActiveScene();

    // A storage over the entity id `id` on a new object.
    static Engine::Ref<ResourceStorage> NewStorage(const std::string& id,
                                                   Engine::Transform* parent = nullptr);

    // A collector with id `id` at the origin facing +z, its storage over `storageId` on its
    // object, and a pick-up zone of radius 1 on a child.
    static Engine::Ref<ResourceCollector> NewCollector(const std::string& id,
                                                       const std::string& storageId);

    // A pickup with a kinematic body at `position`.
    static Engine::Ref<TestPickup> NewPickup(const Engine::Vector3& position);

    // An emitter at `position`; it hands a collector nothing itself (tests call BeginCollect).
    static Engine::Ref<TestEmitter> NewEmitter(const std::string& name,
                                               const Engine::Vector3& position);

    // The loaded level, with its flags set by `setUp`.
    template <class SetUp>
    static Engine::Ref<Location> NewLevel(const SetUp& setUp) {
        auto object = Engine::SceneObject::Create("Level");
        object->SetActive(false);
        auto level = object->AddComponent<Location>();
        setUp(*level);
        object->SetActive(true);
        return level;
    }

    // The collect-counter factory with a template: a counter whose label shows "+<value>".
    static Engine::Ref<CollectResourceCounterFactory> AddCounterFactory();

    std::shared_ptr<GameSaveData> save;
    std::shared_ptr<RecordingServices> saveServices;
    std::shared_ptr<RecordingProductionServices> productionServices;

private:
    void Begin();
};

}  // namespace Game::Testing
