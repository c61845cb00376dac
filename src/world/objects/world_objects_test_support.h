#pragma once

// For the tests of the world's pickups and objects: the production fixture (a save in memory,
// storages, collectors, manual frames) with the pickups' component types, recording world-object
// services, and a resource factory whose templates are made in code: a pickup with a kinematic
// body and a sphere collider, a model child whose renderer has a main and an outline material,
// and the landing motion a test asks for.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "production/emitters_test_support.h"
#include "production/production_test_support.h"
#include "world/location_services.h"
#include "world/objects/curved_drop_resource_behaviour.h"
#include "world/objects/resource.h"
#include "world/objects/resource_behaviour.h"
#include "world/objects/world_object_component_types.h"
#include "world/objects/world_object_services.h"

namespace Game::Testing {

class RecordingWorldObjectServices final : public WorldObjectServices {
public:
    // One line per request, in order: "no place", "cant collect", "collect Wood",
    // "stat TreasureDug 1", "ad ad_interstitial_dig_out_hole".
    std::vector<std::string> log;

    void InventoryHaveNoPlace() override { log.emplace_back("no place"); }

    void PlayCantCollect() override { log.emplace_back("cant collect"); }

    void PlayResourceCollect(ResourceType type) override {
        log.push_back("collect " + Runtime::EnumName(type));
    }

    void OnStatisticUpdated(const std::string& statistic, int value) override {
        log.push_back("stat " + statistic + " " + std::to_string(value));
    }

    void ShowInterstitial(const std::string& placement) override {
        log.push_back("ad " + placement);
    }

    // What every dug-out hole turns up; "hole drop <placement>" per drop.
    std::vector<Engine::Ref<IBaseResource>> holeDrops;

    std::vector<Engine::Ref<IBaseResource>>
    DropHoleContents(const Engine::Vector3&, const std::string& placement) override {
        log.push_back("hole drop " + placement);
        return holeDrops;
    }

    // "enemy Orc"
    void CreateEnemy(AIEnemyType type, const Engine::Vector3&, const Engine::Quaternion&,
                     bool disableDrop) override {
        log.push_back("enemy " + Runtime::EnumName(type) + (disableDrop ? " no drop" : ""));
    }

    struct Focus {
        Engine::Transform* target;
        float delay;
        float time;
        std::function<void()> arrived;
        std::function<void()> finished;
    };

    // Focuses wait for the test to run their callbacks, unless the camera is busy.
    std::vector<Focus> focuses;
    bool cameraBusy = false;

    void FocusCamera(Engine::Transform& target, float delay, float focusTime,
                     std::function<void()> arrived, std::function<void()> finished) override {
        if (cameraBusy) {
            WorldObjectServices::FocusCamera(target, delay, focusTime, std::move(arrived),
                                             std::move(finished));
            return;
        }
        focuses.push_back({&target, delay, focusTime, std::move(arrived), std::move(finished)});
    }

    // Runs the last focus's arrival and then its end.
    void CompleteFocus() {
        Focus focus = focuses.back();
        if (focus.arrived) {
            focus.arrived();
        }
        if (focus.finished) {
            focus.finished();
        }
    }

    struct QueuedFocus {
        Engine::Transform* target;
        float delay;
        float time;
    };

    std::vector<QueuedFocus> queuedFocuses;

    void QueueCameraFocus(Engine::Transform& target, float delay, float focusTime) override {
        queuedFocuses.push_back({&target, delay, focusTime});
    }

    // The markers screen opens when the test calls `markersShown`; "markers closed" once closed.
    std::function<void(std::function<void()>)> markersShown;
    int markersOpened = 0;

    void OpenMarkersScreen(std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>> targets,
                           const void*, std::function<void(std::function<void()>)> shown) override {
        ++markersOpened;
        markerTargets = std::move(targets);
        markersShown = std::move(shown);
    }

    std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>> markerTargets;

    // "show waiting button" / "hide reward button"
    class Button final : public IWorldControlButton {
    public:
        Button(RecordingWorldObjectServices& owner, std::string name)
            : _owner(owner)
            , _name(std::move(name)) {}

        void HideAndDestroy() override { _owner.log.push_back("hide " + _name + " button"); }

    private:
        RecordingWorldObjectServices& _owner;
        std::string _name;
    };

    std::shared_ptr<IWorldControlButton> CreateShipButton(ShipButton kind,
                                                         TradePortOrderContainer&) override {
        const std::string name = kind == ShipButton::Waiting ? "waiting" : "reward";
        log.push_back("show " + name + " button");
        return std::make_shared<Button>(*this, name);
    }

    std::function<void(bool)> waitingClosed;
    std::function<void(bool)> rewardClosed;
    std::function<void()> infoClosed;

    void OpenShipWaitingScreen(TradePortShipContainer&, const std::string& owner,
                               std::function<void(bool)> closed) override {
        log.push_back("waiting screen " + owner);
        waitingClosed = std::move(closed);
    }

    void OpenShipRewardScreen(TradePortShipContainer&, std::function<void(bool)> closed) override {
        log.push_back("reward screen");
        rewardClosed = std::move(closed);
    }

    void OpenTradePortInfoScreen(std::function<void()> closed) override {
        log.push_back("info screen");
        infoClosed = std::move(closed);
    }

    void TrackTradePortTradeComplete(const TolerantEnumMap<ResourceType, int>&) override {
        log.emplace_back("trade complete");
    }

    // "show lock <level>" / "hide lock button" for the fish locks.
    std::shared_ptr<IWorldControlButton> CreateFishLock(Engine::Transform&, int level) override {
        log.push_back("show lock " + std::to_string(level));
        return std::make_shared<Button>(*this, "lock");
    }

    void PlayInBoatFeedback() override { log.emplace_back("in boat feedback"); }

    // "message FishingRod 1 at <object>" / "hide message at <object>"
    void ShowUpgradeMessage(Engine::Transform& target, UpgradeType type, int level) override {
        log.push_back("message " + Runtime::EnumName(type) + " " + std::to_string(level) + " at "
                      + target.SceneObject()->Name());
    }

    void HideMessage(Engine::Transform& target) override {
        log.push_back("hide message at " + target.SceneObject()->Name());
    }

    std::vector<ResourceType> eventResources;
    std::vector<ResourceType> pastEventResources;

    std::vector<ResourceType> PortTradeEventResources() override { return eventResources; }

    bool IsPastEventResource(ResourceType type) override {
        return std::find(pastEventResources.begin(), pastEventResources.end(), type)
               != pastEventResources.end();
    }

    IBuildingSkinsSource* buildingSkins = nullptr;
    IEventPropsSource* eventProps = nullptr;

    IBuildingSkinsSource* BuildingSkins() override { return buildingSkins; }

    IEventPropsSource* EventProps() override { return eventProps; }
};

// A behaviour of no kind: the hero stand-in, or the object a test runs routines on.
class PlainBehaviour final : public Engine::Behaviour {};

// The level creates the given hero when it starts.
class HeroLocationServices final : public LocationServices {
public:
    explicit HeroLocationServices(Engine::Ref<Engine::Behaviour> hero) : _hero(std::move(hero)) {}

    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        return _hero;
    }

private:
    Engine::Ref<Engine::Behaviour> _hero;
};

enum class TestMotion {
    None,
    Bounce,
    DropDown,
    Curved
};

class WorldObjectsTest : public ProductionTest {
protected:
    WorldObjectsTest() { Begin(); }

    ~WorldObjectsTest() override {
        WorldObjectServices::SetCurrent(nullptr);
        LocationServices::SetCurrent(nullptr);
    }

    void Restart() {
        ProductionTest::Restart();
        Begin();
    }

    // A template of `type` with the motion `motion` (also its alternative motion when
    // `alternative` is not None), under the inactive "Templates" object.
    Engine::Ref<Resource> AddTemplate(ResourceType type, TestMotion motion,
                                      TestMotion alternative = TestMotion::None) {
        auto object = Engine::SceneObject::Create(Runtime::EnumName(type) + "Pickup",
                                                  Templates()->Transform());
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto collider = object->AddComponent<Engine::SphereCollider>();
        collider->SetRadius(0.2f);
        auto model = Engine::SceneObject::Create("Model", object->Transform());
        model->AddComponent<Engine::MeshFilter>();
        auto renderer = model->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials(
            {Engine::Material::Create("Wood"), Engine::Material::Create("Object_Stroke_Wood")});
        auto resource = object->AddComponent<Resource>();
        resource->SetType(type);
        resource->SetCollider(collider);
        resource->SetMeshRoot(model);
        resource->SetBehaviours(AddMotion(*object, model, motion),
                                AddMotion(*object, model, alternative));
        auto templates = factory->Templates();
        templates.push_back(resource);
        factory->SetTemplates(std::move(templates));
        return resource;
    }

    // A level whose start created a hero at `position`; the hero's object is returned.
    Engine::Ref<Engine::SceneObject> StartLevelWithHero(const Engine::Vector3& position) {
        auto hero = Engine::SceneObject::Create("Hero");
        hero->Transform().SetPosition(position);
        return StartLevelWithHero(hero);
    }

    // A level whose start made `hero` its hero.
    Engine::Ref<Engine::SceneObject> StartLevelWithHero(Engine::Ref<Engine::SceneObject> hero) {
        LocationServices::SetCurrent(
            std::make_shared<HeroLocationServices>(hero->AddComponent<PlainBehaviour>()));
        NewLevel([](Location&) {});
        StepFrames(3, 0.05f);
        return hero;
    }

    // A walkable box of `size` whose top centre is `top`, built into a navigation mesh (Recast,
    // in tiles of 32 voxels as the level builds them).
    static void AddNavigationGround(const Engine::Vector3& top, const Engine::Vector3& size) {
        auto surface =
            Engine::SceneObject::Create("Surface")->AddComponent<Engine::NavMeshSurface>();
        surface->SetOverrideTileSize(true);
        surface->SetTileSize(32);
        auto ground = Engine::SceneObject::Create("Ground", surface->Transform());
        ground->Transform().SetPosition(top - Engine::Vector3{0, size.y / 2, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize(size);
        surface->BuildNavMesh();
    }

    Engine::Ref<ResourceFactory> factory;
    std::shared_ptr<RecordingWorldObjectServices> worldServices;

private:
    static Engine::Ref<ResourceBehaviour> AddMotion(Engine::SceneObject& object,
                                                    const Engine::Ref<Engine::SceneObject>& model,
                                                    TestMotion motion) {
        Engine::Ref<ResourceBehaviour> behaviour;
        switch (motion) {
        case TestMotion::None:
            return {};
        case TestMotion::Bounce:
            behaviour = object.AddComponent<BounceResourceBehaviour>();
            break;
        case TestMotion::DropDown:
            behaviour = object.AddComponent<DropDownResourceBehaviour>();
            break;
        case TestMotion::Curved:
            behaviour = object.AddComponent<CurvedDropResourceBehaviour>();
            break;
        }
        behaviour->SetMesh(model);
        return behaviour;
    }

    Engine::Ref<Engine::SceneObject> Templates() {
        if (!_templates) {
            _templates = Engine::SceneObject::Create("Templates");
            _templates->SetActive(false);
        }
        return _templates;
    }

    void Begin() {
        RegisterWorldObjectComponentTypes();
        worldServices = std::make_shared<RecordingWorldObjectServices>();
        WorldObjectServices::SetCurrent(worldServices);
        factory = Engine::SceneObject::Create("Factories")->AddComponent<ResourceFactory>();
        _templates = {};
    }

    Engine::Ref<Engine::SceneObject> _templates;
};

// The emitters' fixture (a recording pickup maker, emitters with parts one unit apart, the device
// clock moved by hand) with recording world-object services, for the world's own emitters.
class WorldEmitterTest : public EmitterTest {
protected:
    WorldEmitterTest() { WorldObjectServices::SetCurrent(worldServices); }

    ~WorldEmitterTest() override { WorldObjectServices::SetCurrent(nullptr); }

    std::shared_ptr<RecordingWorldObjectServices> worldServices =
        std::make_shared<RecordingWorldObjectServices>();
};

}  // namespace Game::Testing
