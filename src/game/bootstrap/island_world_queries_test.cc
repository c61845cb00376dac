/*
 * Places components on scene objects along the x axis and compares the names of the objects the
 * queries find. The fixture starts a hero level first, because distances are measured from the
 * hero at the origin. The first two tests cover choosing a target by kind, resource, distance and
 * activity; the last covers a watch on farm iterations and its end.
 */
#include "game/bootstrap/island_world_queries.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/screen_opening_triggers.h"
#include "missions/guidance/hero_level_test_support.h"
#include "missions/story/missions_test_support.h"
#include "production/animals/farms.h"
#include "production/animals/hunting_place.h"
#include "production/animals/resource_processing_farm.h"
#include "production/resource_emitter.h"
#include "production/resource_mine.h"

namespace Game::Testing {
namespace {

// The first island with the hero at the origin; world objects placed on the x axis, inactive
// unless asked (the queries see objects that are not active too).
class IslandWorldQueriesTest : public MissionsTest {
protected:
    IslandWorldQueriesTest() {
        StartHeroLevel(heroServices, "Level");
        StepFrames(3);
    }

    // The current services are process-wide, so they are cleared here rather than left for the
    // next test.
    ~IslandWorldQueriesTest() override { LocationServices::SetCurrent(nullptr); }

    // The object is switched on or off and moved before the component is added, so the component
    // never exists at the origin or in the wrong active state.
    template <class T>
    Engine::Ref<T> Place(const std::string& name, float x, bool active = false) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(active);
        object->Transform().SetPosition({x, 0, 0});
        return object->template AddComponent<T>();
    }

    // A missing target becomes the text "none", which lets a table row expect it like any other
    // name. No placed object may therefore be called "none".
    static std::string NameOf(const Engine::Transform* transform) {
        return transform != nullptr ? transform->SceneObject()->Name() : "none";
    }

    static std::string HintTarget(ResourcesHintScreenHintType hint, ResourceType resource) {
        return NameOf(IslandWorldQueries::FindHintTarget(hint, resource, ""));
    }

    std::shared_ptr<HeroServices> heroServices = std::make_shared<HeroServices>();
};

TEST_F(IslandWorldQueriesTest, HintKindsAnswerTheNearestFittingObjectOfTheScenes) {
    using Hint = ResourcesHintScreenHintType;
    // The markets stand at distances 20 and 5 on opposite sides of the hero, so an answer that
    // compared x values without taking the distance would be caught.
    Place<ShopScreenTrigger>("FarMarket", 20);
    Place<ShopScreenTrigger>("NearMarket", -5);
    // A decoy: at distance 3 it is nearer than both stone mines at 30, so the stone row passes
    // only if the resource is compared as well as the distance. "StoneRock" at 1 plays the same
    // part for the wood trees.
    Place<ResourceMine>("IronMine", 3)->SetResourceType(ResourceType::IronOre);
    Place<ResourceMine>("StoneMine", 30)->SetResourceType(ResourceType::Stone);
    Place<ResourceMine>("OtherStoneMine", -30)->SetResourceType(ResourceType::Stone);
    Place<ResourceEmitter>("NearWoodTree", 2)->SetResourceType(ResourceType::Wood);
    Place<ResourceEmitter>("FarWoodTree", 40)->SetResourceType(ResourceType::Wood);
    Place<ResourceEmitter>("StoneRock", 1)->SetResourceType(ResourceType::Stone);
    Place<BirdPoint>("Birds", 8);
    Place<AnimalPoint>("Boars", 9);

    struct Case {
        Hint hint;
        ResourceType resource;
        const char* expected;
    };

    const Case cases[] = {
        {Hint::Market, ResourceType::None, "NearMarket"},
        {Hint::Mine, ResourceType::Stone, "StoneMine"},  // equally near: the first found
        {Hint::Mine, ResourceType::Gold, "none"},
        {Hint::Emitter, ResourceType::Wood, "NearWoodTree"},
        {Hint::Emitter, ResourceType::Fish, "none"},
        {Hint::HuntPlace, ResourceType::ChickenThigh, "Birds"},
        {Hint::HuntPlace, ResourceType::Meat, "Boars"},
        {Hint::HuntPlace, ResourceType::Wood, "none"},
        {Hint::Factory, ResourceType::WoodenPlank, "none"},
        {Hint::FishingPlace, ResourceType::Fish, "none"},  // the first fish kind: pinned to none
        {Hint::Store, ResourceType::Wood, "none"},         // not a world object
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.hint)) + " "
                     + std::to_string(static_cast<int>(c.resource)));
        EXPECT_EQ(HintTarget(c.hint, c.resource), c.expected);
    }
}

TEST_F(IslandWorldQueriesTest, AnEmitterActiveInTheSceneIsPreferredOverANearerOneThatIsNot) {
    Place<ResourceEmitter>("Hidden", 1)->SetResourceType(ResourceType::Wood);
    Place<ResourceEmitter>("Shown", 25, true)->SetResourceType(ResourceType::Wood);
    EXPECT_EQ(HintTarget(ResourcesHintScreenHintType::Emitter, ResourceType::Wood), "Shown");
}

TEST_F(IslandWorldQueriesTest, AFarmWatchHearsTheFarmsOfItsKindUntilItGoes) {
    // The burrow's type is not set, so the test relies on a new farm being of the Rabbit kind.
    auto rabbits = Place<ResourceProcessingFarm>("Burrow", 5);
    auto sheep = Place<ResourceProcessingFarm>("Pen", 6);
    sheep->SetType(AIAnimalType::Sheep);
    int started = 0;
    // The callback holds a reference to `started`. The watch is declared after the counter and so
    // is destroyed before it, even if the test ends early.
    auto watch = IslandWorldQueries::WatchProcessingFarmIterations(AIAnimalType::Rabbit,
                                                                   [&started] { ++started; });
    rabbits->IterationStarted();
    // Two farms start an iteration, but the count reaches 1: the sheep farm is filtered out by its
    // type.
    sheep->IterationStarted();
    EXPECT_EQ(started, 1);
    watch.reset();
    rabbits->IterationStarted();
    EXPECT_EQ(started, 1);
    // The nearest farm of a kind counts only while active.
    EXPECT_EQ(IslandWorldQueries::NearestProcessingFarm(AIAnimalType::Rabbit), nullptr);
}

}  // namespace
}  // namespace Game::Testing
