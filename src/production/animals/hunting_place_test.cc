/*
 * Checks how a hunting place fills its points with birds and boars, and how a hit bird flees, all
 * in simulated time. The fixture sets up the settings and the factories, then each test lays out
 * its points and advances the clock with Run before it checks counts and positions. The expected
 * values follow from the fixture's 2 s pause and flying speed of 10.
 */
#include "production/animals/hunting_place.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "production/animals/animals_test_support.h"
#include "production/animals/farms.h"

namespace Game::Testing {
namespace {

class HuntingPlaceTest : public AnimalsTest {
protected:
    // Birds fly at 10 a second; a spawned bird or boar is followed by a pause of 2 s.
    HuntingPlaceTest() {
        ApplySettings(R"({"_animalSettings": {"_wildAnimalRespawnTimeout": 2, "_animals": [
            {"_type": "WildBoar", "_walkingSpeed": 0, "_runingSpeed": 3, "_arealRadius": 0,
             "_health": 10, "_threatRadius": 4}]}})");
        AddAnimalFactories();
        auto templates = Engine::SceneObject::Create("BirdTemplates");
        // The template sits under an inactive parent, so it is not active in the hierarchy and
        // does not act as a bird itself.
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("Bird", templates->Transform());
        auto bird = object->AddComponent<Bird>();
        auto health = object->AddComponent<CharacterHealth>();
        health->SetActiveInDeath(true);
        bird->SetParts(health, {}, {});
        bird->SetSpeed(10);
        Engine::SceneObject::Create("BirdFactory")
            ->AddComponent<BirdFactory>()
            ->SetTemplates({bird});
    }

    static std::vector<Engine::Ref<BirdPoint>> NewBirdPoints(int count) {
        std::vector<Engine::Ref<BirdPoint>> points;
        for (int i = 0; i < count; ++i) {
            auto object = Engine::SceneObject::Create("BirdPoint" + std::to_string(i));
            object->Transform().SetPosition({5.0f * i, 3, 0});
            points.push_back(object->AddComponent<BirdPoint>());
        }
        return points;
    }

    static Engine::Ref<HuntingPlace> NewHuntingPlace(int birds, int boars) {
        auto place = Engine::SceneObject::Create("HuntingPlace")->AddComponent<HuntingPlace>();
        place->SetBirdCount(birds);
        place->SetAnimalCount(boars);
        return place;
    }
};

TEST_F(HuntingPlaceTest, BirdsFillTheFreePointsWithAPauseAfterEachSpawn) {
    NewBirdPoints(4);
    auto place = NewHuntingPlace(3, 0);
    // The first bird comes at once and the pause holds the next back until about 2 s, so one is
    // out after 1 s and two after 3 s.
    Run(1);
    EXPECT_EQ(place->Birds().size(), 1u);
    Run(2);
    EXPECT_EQ(place->Birds().size(), 2u);
    Run(10);
    // The third would leave fewer free points than wanted birds.
    EXPECT_EQ(place->Birds().size(), 2u);
}

TEST_F(HuntingPlaceTest, BoarsFillTheWildBoarPointsAndAKilledOneComesBackAfterThePause) {
    for (float x : {-10.0f, 10.0f}) {
        auto object = Engine::SceneObject::Create("BoarPoint");
        // Inactive until its type is set, so that the point is first enabled as a WildBoar point.
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, -10});
        object->AddComponent<AnimalPoint>()->SetType(AIAnimalType::WildBoar);
        object->SetActive(true);
    }
    auto place = NewHuntingPlace(0, 3);
    // Three boars are wanted, but two points allow only two. They come at about 0 s and 2 s, and
    // the second pause ends at about 4 s.
    Run(5);
    ASSERT_EQ(place->Animals().size(), 2u);

    auto hunter = Engine::SceneObject::Create("Hunter")->AddComponent<DamageSource>();
    Engine::Ref<AIBaseAnimal> killed = place->Animals()[0];
    killed->Health()->TakeDamage(hunter, DamageSourceType::Melee, 100, false);
    EXPECT_EQ(place->Animals().size(), 1u);
    EXPECT_FALSE(killed->SceneObject()->ActiveInHierarchy());
    // Half a second is enough because the pause runs from the last spawn, not from the death, and
    // it ended during the five seconds above.
    Run(0.5);
    EXPECT_EQ(place->Animals().size(), 2u);
}

TEST_F(HuntingPlaceTest, AHitBirdFliesToFreePointsOnlyForgettingOneAttackerAFlight) {
    auto points = NewBirdPoints(3);
    // The points stand at x 0, 5 and 10. This bird holds the middle one, which leaves the hit bird
    // only the point at 10.
    auto sitting = Bird::Create(BirdType::Default, *points[1]);
    auto bird = Bird::Create(BirdType::Default, *points[0]);
    ASSERT_TRUE(bird);
    Run(0.1);
    auto hunter = Engine::SceneObject::Create("Hunter")->AddComponent<DamageSource>();
    auto health = bird->SceneObject()->GetComponent<CharacterHealth>();
    health->TakeDamage(hunter, DamageSourceType::Ranged, 1, false);
    health->TakeDamage(hunter, DamageSourceType::Ranged, 1, false);
    ASSERT_EQ(bird->Threats().size(), 2u);

    std::vector<BirdPoint*> visited;
    BirdPoint* last = bird->CurrentPoint().Get();
    // Each flight covers 10 units at speed 10, so two take about 2 s of the 3 s allowed; the cap
    // ends the loop if a threat is never forgotten.
    for (int frame = 0; frame < 60 && !bird->Threats().empty(); ++frame) {
        Run(0.05);
        if (bird->CurrentPoint().Get() != last) {
            last = bird->CurrentPoint().Get();
            visited.push_back(last);
        }
    }
    // Away from its point to the only free one, then back to the one it left.
    EXPECT_EQ(visited, (std::vector<BirdPoint*>{points[2].Get(), points[0].Get()}));
    EXPECT_TRUE(bird->Threats().empty());
    EXPECT_EQ(points[1]->CurrentBird(), sitting.Get());
    EXPECT_NEAR(bird->Transform().Position().x, 0, 0.01f);
}

}  // namespace
}  // namespace Game::Testing
