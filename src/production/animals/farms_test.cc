#include "production/animals/farms.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "production/animals/animals_test_support.h"

namespace Game::Testing {
namespace {

class FarmsTest : public AnimalsTest {
protected:
    FarmsTest() { AddAnimalFactories(); }

    // A sheep farm "Sheep_Farm" of 10 x 2 x 6 around (10, 0, 0), holding `inside` animals in its
    // one building, with `saved` animals bought; inactive.
    Engine::Ref<Farm> NewSheepFarm(int saved, int inside) {
        save->SetAnimalCount("Sheep_Farm", saved);
        auto farm =
            NewInactiveFarm<Farm>(AIAnimalType::Sheep, "Sheep_Farm", {10, 0, 0}, {10, 2, 6});
        building = NewBuilding(inside);
        farm->SetFarmProcessings({building});
        return farm;
    }

    static bool GrowsAtStart(const Engine::Ref<AIFarmAnimal>& animal) {
        return animal->SceneObject()->GetComponent<GrowingAnimal>()->GrowResourceOnStart();
    }

    Engine::Ref<StubBuilding> building;
};

TEST_F(FarmsTest, SpawnsTheSavedCountLessTheAnimalsInsideItsBuildingsAndEachPurchaseOfItsOwn) {
    auto farm = NewSheepFarm(5, 2);
    farm->SceneObject()->SetActive(true);
    EXPECT_EQ(building->offline, 1);
    auto sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 3u);
    for (const auto& each : sheep) {
        EXPECT_FALSE(GrowsAtStart(each));  // the first spawn grows its resource
        EXPECT_NEAR(each->Transform().Position().x, 10, 0.01f);
    }

    save->SetAnimalCount("Other_Farm", 9);
    EXPECT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 3u);

    save->SetAnimalCount("Sheep_Farm", 6);
    sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 4u);
    EXPECT_TRUE(GrowsAtStart(sheep.back()));  // a bought animal comes grown
}

TEST_F(FarmsTest, ADependentReceiverNotFullHoldsTheSpawnUntilItIsFull) {
    auto farm = NewSheepFarm(2, 0);
    auto house = Engine::SceneObject::Create("House")->AddComponent<StubReceiver>();
    house->full = false;
    farm->SetDependantRecievers({house});
    farm->SceneObject()->SetActive(true);
    EXPECT_FALSE(farm->AllDependneciesSatisfied());
    EXPECT_TRUE(LiveFarmAnimals(AIAnimalType::Sheep).empty());

    house->InvokeFull();  // raised early: still not full
    EXPECT_TRUE(LiveFarmAnimals(AIAnimalType::Sheep).empty());
    house->full = true;
    house->InvokeFull();
    EXPECT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 2u);
}

TEST_F(FarmsTest, AFarmSwitchedOffAndOnAgainStillSpawnsABoughtAnimal) {
    auto farm = NewSheepFarm(5, 2);
    farm->SceneObject()->SetActive(true);
    ASSERT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 3u);
    farm->SceneObject()->SetActive(false);
    farm->SceneObject()->SetActive(true);
    EXPECT_EQ(farm->Spawned(), 5);
    EXPECT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 3u);

    save->SetAnimalCount("Sheep_Farm", 6);
    EXPECT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 4u);
}

TEST_F(FarmsTest, AWildFarmRestocksItsPointsAndBoughtAnimalsOneAFrame) {
    save->SetAnimalCount("Wild_Farm", 1);
    auto farm = NewInactiveFarm<WildFarm>(AIAnimalType::Sheep, "Wild_Farm", {0, 0, 0}, {20, 2, 20});
    auto newPoint = Engine::SceneObject::Create("NewAnimalPoint");
    newPoint->Transform().SetPosition({-6, 0, 0});
    farm->SetNewAnimalSpawnPoint(newPoint);
    farm->SceneObject()->SetActive(true);
    StepFrame(0.02f);
    EXPECT_TRUE(LiveFarmAnimals(AIAnimalType::Sheep).empty());  // no point of its type yet

    for (float x : {3.0f, 5.0f}) {
        auto object = Engine::SceneObject::Create("Point");
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        object->AddComponent<AnimalPoint>()->SetType(AIAnimalType::Sheep);
        object->SetActive(true);
    }
    StepFrame(0.02f);
    EXPECT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 1u);
    for (int frame = 0; frame < 5; ++frame) {
        StepFrame(0.02f);
    }
    auto sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 3u);  // two points and one bought
    EXPECT_NEAR(sheep.back()->Transform().Position().x, 3, 0.01f);
    EXPECT_TRUE(productionServices->effects.empty());

    save->SetAnimalCount("Wild_Farm", 3);
    StepFrame(0.02f);
    StepFrame(0.02f);
    sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 5u);
    EXPECT_NEAR(sheep[3]->Transform().Position().x, -6, 0.01f);  // the first after the purchase
    EXPECT_NEAR(sheep[4]->Transform().Position().x, 3, 0.01f);
    EXPECT_EQ(productionServices->effects, std::vector<std::string>{"FxFirePoof at 0.000000"});
}

TEST_F(FarmsTest, TheManagerAnswersWithTheFarmsBoxOrLenientlyWithoutFarms) {
    auto farm = NewSheepFarm(0, 0);
    farm->SceneObject()->SetActive(true);
    auto manager = Engine::SceneObject::Create("FarmManager")->AddComponent<AnimalFarmManager>();
    manager->Transform().SetPosition({-1, 0, -2});
    const Engine::Vector3 far{20, 5, -9};

    EXPECT_TRUE(manager->IsInsideFarm(AIAnimalType::Sheep, far));
    EXPECT_EQ(manager->ClampInFarmBounds(AIAnimalType::Sheep, far), far);
    EXPECT_EQ(manager->ClosestPointToFarm(AIAnimalType::Sheep, far), (Engine::Vector3{-1, 0, -2}));
    EXPECT_EQ(manager->GetRandomPointInsideFarmBounds(AIAnimalType::Sheep),
              (Engine::Vector3{-1, 0, -2}));

    manager->SetFarms({farm});
    random->share = 0;
    EXPECT_FALSE(manager->IsInsideFarm(AIAnimalType::Sheep, far));
    EXPECT_TRUE(manager->IsInsideFarm(AIAnimalType::Sheep, {12, 0, 2}));
    EXPECT_EQ(manager->ClampInFarmBounds(AIAnimalType::Sheep, far), (Engine::Vector3{15, 5, -3}));
    EXPECT_EQ(manager->ClosestPointToFarm(AIAnimalType::Sheep, far), (Engine::Vector3{15, 1, -3}));
    // Half the extents (5, 1, 3) around the centre, each axis at its low end.
    EXPECT_EQ(manager->GetRandomPointInsideFarmBounds(AIAnimalType::Sheep),
              (Engine::Vector3{7.5f, -0.5f, -1.5f}));
}

TEST_F(FarmsTest, FarmAnimalsGrowTheirResourceOverTheGrowingTimeAndAreCatchableAfter) {
    auto farm = NewSheepFarm(1, 0);
    farm->SceneObject()->SetActive(true);
    auto sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 1u);
    const auto& target = sheep[0]->Target();
    Run(9.5, 0.1f);
    EXPECT_FALSE(target->IsReadyToCollect());
    Run(0.7, 0.1f);
    EXPECT_TRUE(target->IsReadyToCollect());

    save->SetAnimalCount("Sheep_Farm", 2);  // bought: shown at once, catchable from its next frame
    sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 2u);
    EXPECT_FALSE(sheep[1]->Target()->IsReadyToCollect());
    StepFrame(0.02f);
    EXPECT_TRUE(sheep[1]->Target()->IsReadyToCollect());
}

}  // namespace
}  // namespace Game::Testing
