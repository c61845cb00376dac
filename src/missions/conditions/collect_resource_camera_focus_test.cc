#include <string>

#include <gtest/gtest.h>

#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/guidance/hero_level_test_support.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "production/resource_emitter.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

// Where a resource mission points, with the hero at the origin of `Level()`; emitters on the x
// axis, listed in the island's catalogue.
class CollectResourceCameraFocusTest : public MissionsTest {
protected:
    void StartLevel(const std::string& level) {
        InstallSettings(R"({"_resourceCollectorSettings": {"_quarryResourceSettings": [
                {"_resorceType": "CoalOre", "_secondsToFullBag": 10}]},
            "_resourceEmitterParameters": {"_resourceEmitterSettings": [
                {"_resourceType": "Wood"}, {"_resourceType": "Tulip"}]}})");
        StartHeroLevel(heroServices, level);
        StepFrames(3);
        island = AddIsland(level, {});
    }

    ~CollectResourceCameraFocusTest() override { LocationSetupServices::SetCurrent(nullptr); }

    // An emitter of `type` at `x`: ready unless `usedUp` (it then has no part left to break).
    Engine::Ref<ResourceEmitter> AddEmitter(const std::string& name, ResourceType type, float x,
                                            bool usedUp = false, bool active = true) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto emitter = object->AddComponent<ResourceEmitter>();
        BaseResourceEmitter::Setup setup{.guid = name};
        if (!usedUp) {
            BaseResourceEmitter::Part part;
            part.SetObject(Engine::SceneObject::Create(name + ".part", object->Transform()));
            setup.parts.push_back(part);
        }
        emitter->Configure(std::move(setup));
        emitter->SetResourceType(type);
        object->SetActive(active);
        auto listed = island->ResourceEmitters();
        listed.push_back(object);
        island->SetResourceEmitters(std::move(listed));
        return emitter;
    }

    MissionCondition& StartCollecting(const std::string& id, const std::string& type,
                                      bool includeNonReady = false) {
        return StartConditionMission(id, "Game.CollectResourceMissionCondition",
                                     R"({"_targetValue": 50, "_resourceType": ")" + type
                                         + R"(", "_includeNonReadyEmitters": )"
                                         + (includeNonReady ? "true" : "false") + "}");
    }

    static std::string NameOf(const Engine::Transform* transform) {
        return transform != nullptr ? transform->SceneObject()->Name() : "none";
    }

    std::shared_ptr<HeroServices> heroServices = std::make_shared<HeroServices>();
    Engine::Ref<IslandMissionsSet> island;
};

// The ladder for a plain resource: a default target that is no emitter, the default target's
// emitter while ready, the nearest ready emitter, the nearest of all, a factory, a farm, the
// default target.
TEST_F(CollectResourceCameraFocusTest, APlainResourceGoesDownTheLadderToItsNearestSource) {
    StartLevel("Level");
    using Hint = ResourcesHintScreenHintType;
    auto sign = Engine::SceneObject::Create("Sign");
    auto nearWood = AddEmitter("NearWood", ResourceType::Wood, 5);
    auto farWood = AddEmitter("FarWood", ResourceType::Wood, 20);
    auto usedUpWood = AddEmitter("UsedUpWood", ResourceType::Wood, 2, true);
    AddEmitter("Stone", ResourceType::Stone, 1);

    struct Case {
        const char* name;
        const char* resource;
        Engine::Transform* defaultTarget;
        std::function<void()> before;
        const char* expected;
    };

    const Case cases[] = {
        {"a default target that is no emitter", "Wood", &sign->Transform(), [] {}, "Sign"},
        {"the default target's emitter while ready", "Wood", &farWood->Transform(), [] {},
         "FarWood"},
        {"the default target's emitter used up: the nearest ready one", "Wood",
         &usedUpWood->Transform(), [] {}, "NearWood"},
        {"no default target: the nearest ready one", "Wood", nullptr, [] {}, "NearWood"},
        {"none ready: the nearest of all", "Wood", nullptr,
         [&] {
             nearWood->SceneObject()->SetActive(false);
             farWood->SceneObject()->SetActive(false);
         },
         "UsedUpWood"},
        {"no emitter: a factory", "WoodenPlank", nullptr,
         [&] { services->hintTargets[Hint::Factory] = Engine::SceneObject::Create("Sawmill"); },
         "Sawmill"},
        {"no factory: a farm", "Wool", nullptr,
         [&] {
             services->hintTargets.erase(Hint::Factory);
             services->hintTargets[Hint::RabbitHole] = Engine::SceneObject::Create("SheepFarm");
         },
         "SheepFarm"},
        {"nothing: the default target", "Gold", nullptr, [&] { services->hintTargets.clear(); },
         "none"},
        {"a quarry resource: the unlocked quarry", "CoalOre", nullptr,
         [&] {
             services->quarryResource = ResourceType::CoalOre;
             services->quarry = &Engine::SceneObject::Create("Quarry")->Transform();
         },
         "Quarry"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        MissionCondition& condition =
            StartCollecting("Focus" + std::to_string(++index), c.resource);
        EXPECT_EQ(NameOf(condition.GetCameraFocus(c.defaultTarget)), c.expected);
        DestroyConditionMission();
    }
}

// Including emitters that are not ready holds for the first default search only.
TEST_F(CollectResourceCameraFocusTest, NonReadyEmittersCountForTheFirstSearchOnly) {
    StartLevel("Level");
    AddEmitter("UsedUpWood", ResourceType::Wood, 2, true);
    AddEmitter("Wood", ResourceType::Wood, 5);
    MissionCondition& condition = StartCollecting("Wood", "Wood", true);
    EXPECT_EQ(NameOf(condition.GetCameraFocus(nullptr)), "UsedUpWood");
    EXPECT_EQ(NameOf(condition.GetCameraFocus(nullptr)), "Wood");
    DestroyConditionMission();
}

// Fish and oysters have their own places on the fishing island only (an oyster point counts
// only while its pickup lies there); tulips always go to the nearest tulip.
TEST_F(CollectResourceCameraFocusTest, FishAndOystersUseTheirPlacesOnTheFishingIslandOnly) {
    StartLevel(CollectResourceMissionCondition::kFishingLevel);
    services->specialFishingPlace = &Engine::SceneObject::Create("SpecialPlace")->Transform();
    AddEmitter("Tulip", ResourceType::Tulip, 4);
    auto sign = Engine::SceneObject::Create("Sign");

    EXPECT_EQ(NameOf(StartCollecting("Crab", "Crab").GetCameraFocus(nullptr)), "SpecialPlace");
    DestroyConditionMission();
    // No oyster point holds its pickup: the default target.
    EXPECT_EQ(NameOf(StartCollecting("Oyster", "Oyster").GetCameraFocus(nullptr)), "none");
    DestroyConditionMission();
    EXPECT_EQ(NameOf(StartCollecting("Tulip", "Tulip").GetCameraFocus(nullptr)), "Tulip");
    DestroyConditionMission();
    // A given default target that is no emitter still wins.
    EXPECT_EQ(NameOf(StartCollecting("Crab2", "Crab").GetCameraFocus(&sign->Transform())), "Sign");
    DestroyConditionMission();
}

TEST_F(CollectResourceCameraFocusTest, FishElsewhereTakeTheDefaultSearch) {
    StartLevel("Level");
    services->specialFishingPlace = &Engine::SceneObject::Create("SpecialPlace")->Transform();
    EXPECT_EQ(NameOf(StartCollecting("Crab", "Crab").GetCameraFocus(nullptr)), "none");
    DestroyConditionMission();
}

}  // namespace
}  // namespace Game::Testing
