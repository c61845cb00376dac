#pragma once

// For the tests of resource production: the player fixture (manual time, scene layer, tweens,
// the built-in settings, recording player services) with the physics and production component
// types, a save in memory, storages over entity ids, and a pickup and an emitter that stand for
// the world's and record what collectors asked of them.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_test_support.h"
#include "production/base_resource.h"
#include "production/base_resource_emitter.h"
#include "production/collect_resource_indicator.h"
#include "production/limited_resource_receiver_base.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "production/resource_behaviour_type.h"
#include "production/resource_collector.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_storage.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game::Testing {

// A resource pickup: worth its base amount (five times when golden), ready once `ready`.
class TestPickup : public IResource {
public:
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

    bool WasCollected() const override { return collected; }

    bool IsReadyToCollect() const override { return ready; }

    void Collect(ResourceCollector&) override { collected = true; }

    bool DontWaste(ResourceCollector& collector) override {
        return Runtime::HasFlag(behaviour, ResourceBehaviourType::DontWaste)
               || (Runtime::HasFlag(behaviour, ResourceBehaviourType::DontWasteAvailablePlace)
                   && collector.GetTargetResourceStorage(type).GetAvailablePlace(type)
                          >= baseAmount);
    }

    bool CanCollect(const std::string& collectorId) const override {
        return collectMask.empty() || collectMask.find(collectorId) != std::string::npos;
    }

    const std::string& Placement() const override { return placement; }

    ResourceType Type() const override { return type; }

    int Amount() const override {
        return Runtime::HasFlag(behaviour, ResourceBehaviourType::Golden) ? baseAmount * 5
                                                                          : baseAmount;
    }

    bool AlreadyCredited() const override {
        return Runtime::HasFlag(behaviour, ResourceBehaviourType::AlreadyCredited);
    }

    bool IgnoreAvailablePlace() const override {
        return Runtime::HasFlag(behaviour, ResourceBehaviourType::IgnoreAvailablePlace);
    }

    void InitiateCollect(ResourceCollector&, bool started) override {
        initiated.push_back(started);
    }

    void CantCollect() override { ++cantCollect; }
};

// An emitter that is always ready and answers what a test sets; it counts the blows.
class TestEmitter : public BaseResourceEmitter {
public:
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

    bool IsReady() const override { return true; }

    bool IsVisible() const override { return visible; }

    bool IsAvailable(const ResourceCollector&) override { return available; }

    CharacterAction Collect(ResourceCollector&) override;

    std::optional<ResourceType> EmittedResourceType() const override { return resourceType; }

    UpgradeType GetUpgradeType() const override { return upgradeType; }

    int UpgradeLevel() const override { return upgradeLevel; }

    bool IgnoreInterval() const override { return ignoreInterval; }

    float IntervalMultiplier() const override { return intervalMultiplier; }

    bool OneActive() const override { return oneActive; }
};

class RecordingProductionServices final : public ProductionServices {
public:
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
                        UpgradeType requiredUpgrade) override {
        bubbles.push_back("show "
                          + (requiredUpgrade != UpgradeType::None
                                 ? std::string(Runtime::EnumName(requiredUpgrade))
                                 : std::string(descriptionKey)));
    }

    void HideInfoBubble(const Engine::Component&) override { bubbles.push_back("hide"); }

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

    void MultyStageBuildingCompleted(const std::string& productId) override {
        completedBuildings.push_back(productId);
    }

    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override {
        interstitials.push_back(placement);
        if (!closed) {
            return;
        }
        if (holdAds) {
            openAds.push_back(std::move(closed));
        } else {
            closed();
        }
    }

    void CloseAds() {
        auto open = std::move(openAds);
        openAds.clear();
        for (auto& closed : open) {
            closed();
        }
    }

    void ReportAnalytics(const std::string& eventName,
                         const AnalyticsParameters& parameters) override {
        std::string line = eventName;
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + value;
        }
        analytics.push_back(line);
    }

    std::vector<LimitedResourceReceiverBase*> IslandReceivers(std::string_view productId) override;

    std::optional<Engine::Vector3> PlayerPosition() override { return playerPosition; }

    bool IsMissionCompleted(const std::string& missionId) override {
        return std::find(completedMissions.begin(), completedMissions.end(), missionId)
               != completedMissions.end();
    }

    std::optional<std::string> ActiveGameEventId() override { return activeEvent; }

    void AddGameEventPassPoints(int points) override { passPoints += points; }

    bool IsToolBoostActive(UpgradeType type) override {
        return std::find(toolBoosts.begin(), toolBoosts.end(), type) != toolBoosts.end();
    }

    bool IsAnimalFormActive(PlayerAnimalFormType type) override {
        return bear && type == PlayerAnimalFormType::Bear;
    }

    // "<effect> at <height>" per effect made.
    std::vector<std::string> effects;
    std::vector<ResourceType> exhausted;
    // "<tool> <placement>" per offer asked for.
    std::vector<std::string> offers;
    // What the live events drop from emitters now.
    std::vector<ResourceType> eventResources;

    void CreateVfx(CustomVfxType type, const Engine::Vector3& position) override {
        effects.push_back(Runtime::EnumName(type) + " at " + std::to_string(position.y));
    }

    void TryDropEmitterOffer(UpgradeType type, const Engine::Vector3&,
                             const std::string& placement) override {
        offers.push_back(Runtime::EnumName(type) + " " + placement);
    }

    std::vector<ResourceType> GetEmitterEventResources(ResourceType) override {
        return eventResources;
    }

    void OnResourceExhausted(ResourceType type) override { exhausted.push_back(type); }

    bool deconstructionMode = false;
    std::vector<std::string> uninstalled;

    bool IsDeconstructionMode() override { return deconstructionMode; }

    void UninstallConstruction(const std::string& id) override { uninstalled.push_back(id); }
};

class ProductionTest : public PlayerTest {
protected:
    ProductionTest() { Begin(); }

    ~ProductionTest() override {
        ProductionServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    void Restart() {
        PlayerTest::Restart();
        Begin();
    }

    // Destroys the active scene's objects with their callbacks. Receivers, their counters and the
    // collectors they hold point at each other and let go only when destroyed, which the process
    // reset does not do.
    void DestroyActiveScene() {
        for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
            Engine::Object::Destroy(root.Get());
        }
        StepFrame(0);
    }

    // A storage over the entity id `id` on a new object.
    static Engine::Ref<ResourceStorage> NewStorage(const std::string& id,
                                                   Engine::Transform* parent = nullptr) {
        auto object = parent != nullptr ? Engine::SceneObject::Create(id, *parent)
                                        : Engine::SceneObject::Create(id);
        auto entity = object->AddComponent<EntityId>();
        entity->SetId(id);
        auto storage = object->AddComponent<ResourceStorage>();
        storage->SetEntityId(entity);
        return storage;
    }

    // A collector with id `id` at the origin facing +z, its storage over `storageId` on its
    // object, and a pick-up zone of radius 1 on a child.
    static Engine::Ref<ResourceCollector> NewCollector(const std::string& id,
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

    // A pickup with a kinematic body at `position`.
    static Engine::Ref<TestPickup> NewPickup(const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create("Pickup");
        object->Transform().SetPosition(position);
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        return object->AddComponent<TestPickup>();
    }

    // An emitter at `position`; it hands a collector nothing itself (tests call BeginCollect).
    static Engine::Ref<TestEmitter> NewEmitter(const std::string& name,
                                               const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition(position);
        return object->AddComponent<TestEmitter>();
    }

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
    static Engine::Ref<CollectResourceCounterFactory> AddCounterFactory() {
        auto templates = Engine::SceneObject::Create("Templates");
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

    std::shared_ptr<GameSaveData> save;
    std::shared_ptr<RecordingServices> saveServices;
    std::shared_ptr<RecordingProductionServices> productionServices;

private:
    void Begin() {
        Engine::Physics::RegisterComponentTypes();
        RegisterProductionComponentTypes();
        saveServices = std::make_shared<RecordingServices>();
        GameSaveServices::SetCurrent(saveServices);
        auto provider = std::make_shared<RecordingProvider>();
        provider->LoadOrCreate();
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
        save = provider->Data();
        productionServices = std::make_shared<RecordingProductionServices>();
        ProductionServices::SetCurrent(productionServices);
    }
};

inline void RecordingProductionServices::CreateTransfer(ResourceType type, IResourceHolder& sender,
                                                        IResourceHolder& receiver,
                                                        std::function<void(ResourceType)> arrived) {
    transfers.push_back(std::string(Runtime::EnumName(type)) + " "
                        + sender.GetPose(type).SceneObject()->Name() + " > "
                        + receiver.GetPose(type).SceneObject()->Name());
    if (arrived) {
        arrived(type);
    }
}

inline std::vector<LimitedResourceReceiverBase*>
RecordingProductionServices::IslandReceivers(std::string_view productId) {
    std::vector<LimitedResourceReceiverBase*> found;
    for (LimitedResourceReceiverBase* receiver : islandReceivers) {
        if (receiver->ProductId() == productId) {
            found.push_back(receiver);
        }
    }
    return found;
}

inline CharacterAction TestEmitter::Collect(ResourceCollector&) {
    const double seconds = Engine::Time::TimeSinceStart();
    hits->push_back(SceneObject()->Name() + "@" + std::to_string(static_cast<int>(seconds * 100)));
    return action;
}

}  // namespace Game::Testing
