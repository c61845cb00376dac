/*
 * Drives farms, animal points, the farm manager and farm animals through simulated frames and
 * checks which animals result. A test writes an animal count into the save, builds an inactive
 * farm, wires it and only then activates it, since enabling is what makes a farm count its animals
 * and spawn. Later writes of the same farm's count act as purchases and reach the running farm as
 * events. Animals are made from templates, so a test that wants threat sounds changes the template
 * before it creates a sheep.
 */
#include "production/animals/farms.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "production/animals/ai_animal.h"
#include "production/animals/animals_test_support.h"
#include "production/animals/farm_animal.h"
#include "save/current_save.h"
#include "save/production_area.h"

namespace Game::Testing {
namespace {

// Each test starts with the animal factories in its scene, as both the farms and
// AIFarmAnimal::Create make their animals through them.
class FarmsTest : public AnimalsTest {
protected:
    FarmsTest() { AddAnimalFactories(); }

    // A sheep farm "Sheep_Farm" of 10 x 2 x 6 around (10, 0, 0), holding `inside` animals in its
    // one building, with `saved` animals bought; inactive.
    Engine::Ref<Farm> NewSheepFarm(int saved, int inside) {
        // Written before the farm is enabled, so this count is the starting stock and not a
        // purchase, whose animals would come grown.
        SaveArea<ProductionArea>(save)->SetAnimalCount("Sheep_Farm", saved);
        auto farm =
            NewInactiveFarm<Farm>(AIAnimalType::Sheep, "Sheep_Farm", {10, 0, 0}, {10, 2, 6});
        building = NewBuilding(inside);
        // Wired while the farm is inactive, because enabling it reads the buildings to count the
        // animals inside.
        farm->SetFarmProcessings({building});
        return farm;
    }

    static bool GrowsAtStart(const Engine::Ref<AIFarmAnimal>& animal) {
        return animal->SceneObject()->GetComponent<GrowingAnimal>()->GrowResourceOnStart();
    }

    // The factory's template of `type`.
    static Engine::Ref<AIFarmAnimal> FarmAnimalTemplate(AIAnimalType type) {
        // Inactive children are searched too. Without the factories in the scene the result is
        // empty, so AddAnimalFactories has to come first.
        for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
            if (root->Name() != "AnimalTemplates") {
                continue;
            }
            for (const auto& animal : root->GetComponentsInChildren<AIFarmAnimal>(true)) {
                if (animal->Type() == type) {
                    return animal;
                }
            }
        }
        return {};
    }

    // A threat zone on the sheep template (3 units, its descriptor's radius) and an audio source
    // with `clips`.
    static Engine::Ref<Engine::AudioSource>
    GiveSheepThreatSounds(std::vector<Engine::Ref<Engine::AudioClip>> clips) {
        // This changes the template, so the call has to come before the sheep is created. The
        // source returned is the template's own; to hear a live sheep, fetch the component from
        // that sheep.
        auto sheep = FarmAnimalTemplate(AIAnimalType::Sheep);
        auto zone = Engine::SceneObject::Create("Warning", sheep->Transform());
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        auto trigger = zone->AddComponent<AIAnimalThreatTrigger>();
        trigger->SetTrigger(sphere);
        sheep->SetWarningTrigger(trigger);
        auto source = sheep->SceneObject()->AddComponent<Engine::AudioSource>();
        sheep->SetThreatSounds(source, std::move(clips));
        return source;
    }

    static Engine::Ref<Engine::SceneObject> NewThreat(const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create("Hero");
        object->Transform().SetPosition(position);
        // The body lets the sphere set off trigger zones; being kinematic, it stays where the test
        // puts it.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        object->AddComponent<AIAnimalThreat>();
        return object;
    }

    // Empty until NewSheepFarm sets it; a second call replaces it.
    Engine::Ref<StubBuilding> building;
};

// A farm animal that starts to flee sounds one of its threat clips, but not over one that still
// sounds; one without clips has its source switched off.
TEST_F(FarmsTest, AFleeingFarmAnimalSoundsAThreatClipUnlessOneStillSounds) {
    // The clip's length of 3 outlasts the second flight below, which comes at most 0.2 + 1.5 + 0.2
    // = 1.9 seconds after the first sound.
    Engine::Ref<Engine::AudioClip> baa{Engine::AudioClip::Create("Baa", 3)};
    GiveSheepThreatSounds({baa});
    auto sheep =
        AIFarmAnimal::Create(AIAnimalType::Sheep, {0, 0, 0}, Engine::Quaternion::Identity(), false);
    ASSERT_TRUE(sheep);
    auto source = sheep->SceneObject()->GetComponent<Engine::AudioSource>();
    Run(0.2);
    EXPECT_TRUE(source->Enabled());
    EXPECT_TRUE(source->OneShots().empty());

    auto threat = NewThreat({1, 0, 0});
    Run(0.2);
    ASSERT_EQ(source->OneShots().size(), 1u);
    EXPECT_EQ(source->OneShots()[0], baa);
    threat->Transform().SetPosition({40, 0, 40});
    Run(1.5);  // the flight ends a second after the threat went
    threat->Transform().SetPosition(sheep->Transform().Position() + Engine::Vector3{1, 0, 0});
    Run(0.2);  // a new flight while the clip still sounds: nothing more
    EXPECT_EQ(source->OneShots().size(), 1u);
    sheep->Destroy();

    // The case without clips needs an unchanged template, so the scene starts over and the
    // factories, which the constructor added for the first half, are added again.
    Restart();
    AddAnimalFactories();
    GiveSheepThreatSounds({});
    auto quiet =
        AIFarmAnimal::Create(AIAnimalType::Sheep, {0, 0, 0}, Engine::Quaternion::Identity(), false);
    Run(0.2);
    EXPECT_FALSE(quiet->SceneObject()->GetComponent<Engine::AudioSource>()->Enabled());
}

TEST_F(FarmsTest, SpawnsTheSavedCountLessTheAnimalsInsideItsBuildingsAndEachPurchaseOfItsOwn) {
    // 5 bought less 2 in the building leaves 3 to spawn.
    auto farm = NewSheepFarm(5, 2);
    farm->SceneObject()->SetActive(true);
    EXPECT_EQ(building->offline, 1);
    auto sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 3u);
    for (const auto& each : sheep) {
        EXPECT_FALSE(GrowsAtStart(each));  // the first spawn grows its resource
        EXPECT_NEAR(each->Transform().Position().x, 10, 0.01f);
    }

    // Another farm's id must change nothing here, although 9 is more than the 5 animals this farm
    // counts.
    SaveArea<ProductionArea>(save)->SetAnimalCount("Other_Farm", 9);
    EXPECT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 3u);

    SaveArea<ProductionArea>(save)->SetAnimalCount("Sheep_Farm", 6);
    sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 4u);
    EXPECT_TRUE(GrowsAtStart(sheep.back()));  // a bought animal comes grown
}

TEST_F(FarmsTest, ADependentReceiverNotFullHoldsTheSpawnUntilItIsFull) {
    auto farm = NewSheepFarm(2, 0);
    auto house = Engine::SceneObject::Create("House")->AddComponent<StubReceiver>();
    house->full = false;
    // Given before activation: a farm without receivers counts as satisfied and would spawn at
    // once.
    farm->SetDependantRecievers({house});
    farm->SceneObject()->SetActive(true);
    EXPECT_FALSE(farm->AllDependneciesSatisfied());
    EXPECT_TRUE(LiveFarmAnimals(AIAnimalType::Sheep).empty());

    house->InvokeFull();  // raised early: still not full
    EXPECT_TRUE(LiveFarmAnimals(AIAnimalType::Sheep).empty());
    // The farm asks its receivers again on each event instead of relying on the event alone, so
    // the state has to change before the event is raised.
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
    // Counted anew as 3 live sheep plus 2 in the building. Were these added to the earlier 5, the
    // farm would stand at 10 and the purchase of a sixth animal would spawn nothing.
    EXPECT_EQ(farm->Spawned(), 5);
    EXPECT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 3u);

    SaveArea<ProductionArea>(save)->SetAnimalCount("Sheep_Farm", 6);
    EXPECT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 4u);
}

TEST_F(FarmsTest, AWildFarmRestocksItsPointsAndBoughtAnimalsOneAFrame) {
    SaveArea<ProductionArea>(save)->SetAnimalCount("Wild_Farm", 1);
    auto farm = NewInactiveFarm<WildFarm>(AIAnimalType::Sheep, "Wild_Farm", {0, 0, 0}, {20, 2, 20});
    auto newPoint = Engine::SceneObject::Create("NewAnimalPoint");
    newPoint->Transform().SetPosition({-6, 0, 0});
    farm->SetNewAnimalSpawnPoint(newPoint);
    farm->SceneObject()->SetActive(true);
    StepFrame(0.02f);
    EXPECT_TRUE(LiveFarmAnimals(AIAnimalType::Sheep).empty());  // no point of its type yet

    for (float x : {3.0f, 5.0f}) {
        auto object = Engine::SceneObject::Create("Point");
        // Inactive until its type is set, so that the point is enabled with the right type already
        // in place.
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        object->AddComponent<AnimalPoint>()->SetType(AIAnimalType::Sheep);
        object->SetActive(true);
    }
    StepFrame(0.02f);
    EXPECT_EQ(LiveFarmAnimals(AIAnimalType::Sheep).size(), 1u);
    // Two more frames are enough to reach 3; the others show that the farm then stops.
    for (int frame = 0; frame < 5; ++frame) {
        StepFrame(0.02f);
    }
    auto sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 3u);  // two points and one bought
    EXPECT_NEAR(sheep.back()->Transform().Position().x, 3, 0.01f);
    EXPECT_TRUE(productionServices->effects.empty());

    // The target rises to 2 points + 3 bought = 5, so two frames bring the missing two. The
    // new-animal point and its puff serve the first of them, and the second appears at an animal
    // point again.
    SaveArea<ProductionArea>(save)->SetAnimalCount("Wild_Farm", 3);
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

    // With no farms listed a position passes as inside and stays unclamped, while the two
    // questions that must name a place answer with the manager's own position.
    EXPECT_TRUE(manager->IsInsideFarm(AIAnimalType::Sheep, far));
    EXPECT_EQ(manager->ClampInFarmBounds(AIAnimalType::Sheep, far), far);
    EXPECT_EQ(manager->ClosestPointToFarm(AIAnimalType::Sheep, far), (Engine::Vector3{-1, 0, -2}));
    EXPECT_EQ(manager->GetRandomPointInsideFarmBounds(AIAnimalType::Sheep),
              (Engine::Vector3{-1, 0, -2}));

    manager->SetFarms({farm});
    // A share of 0 puts each draw at the low end of its range, which fixes the random point
    // checked last.
    random->share = 0;
    EXPECT_FALSE(manager->IsInsideFarm(AIAnimalType::Sheep, far));
    EXPECT_TRUE(manager->IsInsideFarm(AIAnimalType::Sheep, {12, 0, 2}));
    // The box spans x 5 to 15, y -1 to 1 and z -3 to 3. Clamping leaves y at 5, while the closest
    // point is bound on all three axes and gets y 1.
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
    // 9.5 + 0.7 = 10.2 seconds in all, so the growing time ends between the two checks.
    Run(0.7, 0.1f);
    EXPECT_TRUE(target->IsReadyToCollect());

    SaveArea<ProductionArea>(save)->SetAnimalCount(
        "Sheep_Farm", 2);  // bought: shown at once, catchable from its next frame
    sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 2u);
    EXPECT_FALSE(sheep[1]->Target()->IsReadyToCollect());
    StepFrame(0.02f);
    EXPECT_TRUE(sheep[1]->Target()->IsReadyToCollect());
}

// The zones' spawn points get farm animals without a catch cooldown and hear of their return to
// the pool once; a later use of the pooled animal by someone else is not told.
TEST_F(FarmsTest, AFarmAnimalTellsOfItsFirstReturnToThePoolOnce) {
    int returned = 0;
    const auto told = [&returned] {
        ++returned;
    };
    EXPECT_FALSE(AIFarmAnimal::Create(AIAnimalType::WildBoar, {3, 0, 4},
                                      Engine::Quaternion::Identity(), false, told))
        << "not a farm animal";
    auto sheep = AIFarmAnimal::Create(AIAnimalType::Sheep, {3, 0, 4},
                                      Engine::Quaternion::Identity(), false, told);
    ASSERT_TRUE(sheep);
    EXPECT_NEAR((sheep->Transform().Position() - Engine::Vector3{3, 0, 4}).Magnitude(), 0, 1e-4f);
    // Grown at once, so that growing time cannot be what holds back readiness in the check below.
    sheep->TryGrow(true);
    Run(0.1);
    EXPECT_TRUE(sheep->Target()->IsReadyToCollect()) << "no cooldown";
    EXPECT_EQ(returned, 0);

    sheep->Destroy();
    EXPECT_EQ(returned, 1);
    // Created without a callback: one left over on a reused sheep would raise the count to 2 when
    // it is destroyed.
    auto again =
        AIFarmAnimal::Create(AIAnimalType::Sheep, {0, 0, 0}, Engine::Quaternion::Identity(), false);
    ASSERT_TRUE(again);
    again->Destroy();
    EXPECT_EQ(returned, 1);
}

}  // namespace
}  // namespace Game::Testing
