#pragma once

// For the tests of the world's pickups and objects: the production fixture (a save in memory,
// storages, collectors, manual frames) with the pickups' component types, recording world-object
// services, and a resource factory whose templates are made in code: a pickup with a kinematic
// body and a sphere collider, a model child whose renderer has a main and an outline material,
// and the landing motion a test asks for.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/objects/resource.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "production/emitters_test_support.h"
#include "production/production_test_support.h"
#include "world/location_setup_services.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {
class ResourceBehaviour;
}  // namespace Game

namespace Game::Testing {

class RecordingWorldObjectServices final : public WorldObjectServices {
public:
    RecordingWorldObjectServices();
    ~RecordingWorldObjectServices() override;

    // One line per request, in order: "no place", "cant collect", "collect Wood",
    // "stat TreasureDug 1", "ad ad_interstitial_dig_out_hole".
    std::vector<std::string> log;

    void InventoryHaveNoPlace() override;
    void PlayCantCollect() override;
    void PlayResourceCollect(ResourceType type) override;
    void OnStatisticUpdated(const std::string& statistic, int value) override;
    void ShowInterstitial(const std::string& placement) override;

    // What every dug-out hole turns up; "hole drop <placement>" per drop.
    std::vector<Engine::Ref<IBaseResource>> holeDrops;

    std::vector<Engine::Ref<IBaseResource>> DropHoleContents(const Engine::Vector3&,
                                                             const std::string& placement) override;

    // "enemy Orc"
    void CreateEnemy(AIEnemyType type, const Engine::Vector3&, const Engine::Quaternion&,
                     bool disableDrop,
                     std::function<void(Engine::Ref<CharacterHealth>)> created) override;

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
                     std::function<void()> arrived, std::function<void()> finished) override;

    // Runs the last focus's arrival and then its end.
    void CompleteFocus();

    struct QueuedFocus {
        Engine::Transform* target;
        float delay;
        float time;
    };

    std::vector<QueuedFocus> queuedFocuses;

    void QueueCameraFocus(Engine::Transform& target, float delay, float focusTime) override;

    // The markers screen opens when the test calls `markersShown`; "markers closed" once closed.
    std::function<void(std::function<void()>)> markersShown;
    int markersOpened = 0;

    void OpenMarkersScreen(std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>> targets,
                           const void*, std::function<void(std::function<void()>)> shown) override;

    std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>> markerTargets;

    // "show waiting button" / "hide reward button"
    class Button final : public IWorldControlButton {
    public:
        Button(RecordingWorldObjectServices& owner, std::string name);
        ~Button() override;

        void HideAndDestroy() override;

    private:
        RecordingWorldObjectServices& _owner;
        std::string _name;
    };

    std::shared_ptr<IWorldControlButton> CreateShipButton(ShipButton kind,
                                                          TradePortOrderContainer&) override;

    std::function<void(bool)> waitingClosed;
    std::function<void(bool)> rewardClosed;
    std::function<void()> infoClosed;

    void OpenShipWaitingScreen(TradePortShipContainer&, const std::string& owner,
                               std::function<void(bool)> closed) override;
    void OpenShipRewardScreen(TradePortShipContainer&, std::function<void(bool)> closed) override;
    void OpenTradePortInfoScreen(std::function<void()> closed) override;
    void TrackTradePortTradeComplete(const TolerantEnumMap<ResourceType, int>&) override;

    // "show lock <level>" / "hide lock button" for the fish locks.
    std::shared_ptr<IWorldControlButton> CreateFishLock(Engine::Transform&, int level) override;

    void PlayInBoatFeedback() override;

    // "message FishingRod 1 at <object>" / "hide message at <object>"
    void ShowUpgradeMessage(Engine::Transform& target, UpgradeType type, int level) override;
    void HideMessage(Engine::Transform& target) override;

    std::vector<ResourceType> eventResources;
    std::vector<ResourceType> pastEventResources;

    std::vector<ResourceType> PortTradeEventResources() override;
    bool IsPastEventResource(ResourceType type) override;

    IBuildingSkinsSource* buildingSkins = nullptr;
    IEventPropsSource* eventProps = nullptr;

    IBuildingSkinsSource* BuildingSkins() override;
    IEventPropsSource* EventProps() override;
};

// A behaviour of no kind: the hero stand-in, or the object a test runs routines on.
class PlainBehaviour final : public Engine::Behaviour {
public:
    PlainBehaviour();
    ~PlainBehaviour() override;
};

// The level creates the given hero when it starts.
class HeroLocationServices final : public LocationSetupServices {
public:
    explicit HeroLocationServices(Engine::Ref<Engine::Behaviour> hero);
    ~HeroLocationServices() override;

    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override;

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
    WorldObjectsTest();
    ~WorldObjectsTest() override;

    void Restart();

    // A template of `type` with the motion `motion` (also its alternative motion when
    // `alternative` is not None), under the inactive "Templates" object.
    Engine::Ref<Resource> AddTemplate(ResourceType type, TestMotion motion,
                                      TestMotion alternative = TestMotion::None);

    // The fake-pickup factory with an experience template without a motion.
    static void AddXPFactory();

    // A level whose start created a hero at `position`; the hero's object is returned.
    Engine::Ref<Engine::SceneObject> StartLevelWithHero(const Engine::Vector3& position);

    // A level whose start made `hero` its hero.
    Engine::Ref<Engine::SceneObject> StartLevelWithHero(Engine::Ref<Engine::SceneObject> hero);

    // A walkable box of `size` whose top centre is `top`, built into a navigation mesh (Recast,
    // in tiles of 32 voxels as the level builds them).
    static void AddNavigationGround(const Engine::Vector3& top, const Engine::Vector3& size);

    Engine::Ref<ResourceFactory> factory;
    std::shared_ptr<RecordingWorldObjectServices> worldServices;

private:
    static Engine::Ref<ResourceBehaviour> AddMotion(Engine::SceneObject& object,
                                                    const Engine::Ref<Engine::SceneObject>& model,
                                                    TestMotion motion);

    Engine::Ref<Engine::SceneObject> Templates();

    void Begin();

    Engine::Ref<Engine::SceneObject> _templates;
};

// The emitters' fixture (a recording pickup maker, emitters with parts one unit apart, the device
// clock moved by hand) with recording world-object services, for the world's own emitters.
class WorldEmitterTest : public EmitterTest {
protected:
    WorldEmitterTest();
    ~WorldEmitterTest() override;

    std::shared_ptr<RecordingWorldObjectServices> worldServices =
        std::make_shared<RecordingWorldObjectServices>();
};

}  // namespace Game::Testing
