#include "bootstrap/island_daily_mission_services.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/upgrade_screen_trigger.h"
#include "missions/guidance/hero_level_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "production/resource_emitter.h"

namespace Game::Testing {
namespace {

using Type = DailyMission::MissionType;

// The first island with the hero at the origin; world places on the x axis.
class IslandDailyMissionServicesTest : public MissionsTest {
protected:
    IslandDailyMissionServicesTest() {
        StartHeroLevel(heroServices, "Level");
        StepFrames(3);
    }

    template <class T>
    static Engine::Ref<T> Place(const std::string& name, float x) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition({x, 0, 0});
        return object->template AddComponent<T>();
    }

    // An emitter of `resource`, ready unless `usedUp`.
    static void PlaceEmitter(const std::string& name, float x, ResourceType resource,
                             bool usedUp = false) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto emitter = object->AddComponent<ResourceEmitter>();
        emitter->SetResourceType(resource);
        BaseResourceEmitter::Setup setup{.guid = name};
        if (!usedUp) {
            BaseResourceEmitter::Part part;
            part.SetObject(Engine::SceneObject::Create(name + ".part", object->Transform()));
            setup.parts.push_back(part);
        }
        emitter->Configure(std::move(setup));
        object->SetActive(true);
    }

    std::string Target(Type type, std::vector<ResourceType> resources = {}) {
        Engine::Transform* found =
            services.FindMissionTarget(type, resources, AIAnimalType::None, AIEnemyType::None);
        return found != nullptr ? found->SceneObject()->Name() : "none";
    }

    std::shared_ptr<HeroServices> heroServices = std::make_shared<HeroServices>();
    IslandDailyMissionServices services;
};

// Each kind's hint finds its own places, the nearest first, and skips the ones that do not fit:
// another workshop, an emitter used up or of another
// resource (a mission naming none takes any); without a golden emitter the nearest fitting one
// stands in.
TEST_F(IslandDailyMissionServicesTest, AMissionsHintPointsAtTheNearestPlaceOfItsWork) {
    Place<UpgradeScreenTrigger>("TownHall", 1)->SetType(UpgradeScreenTriggerType::TownHall);
    Place<UpgradeScreenTrigger>("Blacksmith", 5)->SetType(UpgradeScreenTriggerType::Blacksmith);
    PlaceEmitter("UsedUpTree", 1, ResourceType::Wood, true);
    PlaceEmitter("Rock", 2, ResourceType::Stone);
    PlaceEmitter("Tree", 3, ResourceType::Wood);

    struct Case {
        Type type;
        std::vector<ResourceType> resources;
        const char* expected;
    };

    const Case cases[] = {
        {Type::UpgradeTool, {}, "Blacksmith"},
        {Type::CollectGoldenEmitters, {ResourceType::Wood}, "Tree"},
        {Type::CollectGoldenEmitters, {}, "UsedUpTree"},
        {Type::CollectGoldenEmitters, {ResourceType::Fish}, "none"},
        {Type::KillBosses, {}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)));
        EXPECT_EQ(Target(c.type, c.resources), c.expected);
    }
}

}  // namespace
}  // namespace Game::Testing
