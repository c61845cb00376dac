#include "production/animals/resource_processing_farm.h"

#include <gtest/gtest.h>

#include "production/animals/animals_test_support.h"

namespace Game::Testing {
namespace {

class ProcessingFarmTest : public AnimalsTest {
protected:
    // Two vegetables feed one portion of three fruit, a unit per second of running, two
    // minutes of cooldown, a minute skipped for two diamonds.
    ProcessingFarmTest() {
        AddAnimalFactories();
        SetProductionSettings(R"({"_resourceProcessingFarmDescriptors": [{"_type": "Rabbit",
            "_inputSet": {"_type": "Vegetable", "_count": 2},
            "_outputSet": {"_type": "Fruit", "_count": 3}, "_resourceLimit": 10,
            "_productionPeriod": 1, "_productionCooldown": 120, "_startProductionDelay": 0.5,
            "_skipMinuteCooldownPrice": {"_type": "Diamond", "_count": 2}}]})");
    }

    // A burrow over "Burrow" at (0, 0, 20) with an area of 8 x 2 x 8; inactive.
    static Engine::Ref<ResourceProcessingFarm> NewInactiveBurrow() {
        auto object = Engine::SceneObject::Create("Burrow");
        object->SetActive(false);
        object->Transform().SetPosition({0, 0, 20});
        auto area = object->AddComponent<Engine::BoxCollider>();
        area->SetSize({8, 2, 8});
        auto spawn = Engine::SceneObject::Create("Spawn", object->Transform());
        spawn->Transform().SetPosition({0, 0, 20});
        auto farm = object->AddComponent<ResourceProcessingFarm>();
        farm->SetType(AIAnimalType::Rabbit);
        farm->SetParts(NewStorage("Burrow", &object->Transform()), spawn, area);
        return farm;
    }

    static Engine::Ref<ResourceProcessingFarm> NewBurrow() {
        auto farm = NewInactiveBurrow();
        farm->SceneObject()->SetActive(true);
        return farm;
    }

    ResourceProcessingFarmContainer& Record() { return save->GetRabbitHoleContainer("Burrow"); }

    // Feeds `count` vegetables.
    void Feed(int count) {
        (void)save->AddResource("Burrow", ResourceType::Vegetable, count, "test", false);
    }

    // A threat next to the burrow's spawn point.
    static Engine::Ref<Engine::SceneObject> NewThreat() {
        auto object = Engine::SceneObject::Create("Hero");
        object->Transform().SetPosition({1, 0, 20});
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        object->AddComponent<AIAnimalThreat>();
        return object;
    }
};

TEST_F(ProcessingFarmTest, FeedForOnePortionStartsAnIterationAtOnceOnceTheCooldownIsOver) {
    auto farm = NewBurrow();
    int started = 0;
    farm->IterationStarted.Add([&] { ++started; });
    Feed(1);
    EXPECT_EQ(started, 0);
    Feed(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(farm->CooldownTime(), 0);
    EXPECT_EQ(Record().ResourcesToProduce(), 3);
    EXPECT_EQ(save->GetResource("Burrow", ResourceType::Vegetable), 0);
}

TEST_F(ProcessingFarmTest, TheAnimalProducesOnlyWhileScaredAndTheCooldownFollows) {
    auto farm = NewBurrow();
    Feed(2);
    Run(3);
    ASSERT_TRUE(farm->Animal());
    EXPECT_EQ(Record().ResourcesToProduce(), 3);
    EXPECT_EQ(farm->Progress(), 0);  // nothing frightens it

    auto threat = NewThreat();
    Run(1.5);
    EXPECT_TRUE(farm->Animal()->IsScared());
    EXPECT_EQ(Record().ResourcesToProduce(), 2);
    Run(2.5);
    EXPECT_EQ(Record().ResourcesToProduce(), 0);
    EXPECT_EQ(Record().ResourcesDropped(), 3);
    ASSERT_EQ(pickups->sets.size(), 3u);
    EXPECT_EQ(pickups->sets[0].type, ResourceType::Fruit);
    EXPECT_EQ(pickups->sets[0].placement, "rabbit_hole");
    EXPECT_FALSE(farm->Animal()->IsWorking());

    Feed(2);  // the next portion waits for the cooldown
    Run(0.1);
    EXPECT_GT(farm->CooldownTime(), 117);  // from the last unit's drop
    EXPECT_LE(farm->CooldownTime(), 120);
    EXPECT_EQ(save->GetResource("Burrow", ResourceType::Vegetable), 2);
}

TEST_F(ProcessingFarmTest, OutputLeftLyingReappearsAfterALoadAndACollectionLowersTheCount) {
    Record().SetResourcesDropped(3);
    auto farm = NewBurrow();
    ASSERT_EQ(pickups->sets.size(), 3u);
    for (const auto& set : pickups->sets) {
        EXPECT_EQ(set.amount, 1);
        EXPECT_LE(std::abs(set.position.x), 4);
        EXPECT_LE(std::abs(set.position.z - 20), 4);
    }
    auto hero = NewHero();
    pickups->made[0]->Collected.Raise(*pickups->made[0], *hero);
    EXPECT_EQ(Record().ResourcesDropped(), 2);

    farm->SceneObject()->SetActive(false);
    farm->SceneObject()->SetActive(true);  // the other two still lie here
    EXPECT_EQ(pickups->sets.size(), 3u);
}

TEST_F(ProcessingFarmTest, TheSkipPriceIsTheMinutesLeftTimesThePriceNeverBelowOne) {
    auto farm = NewBurrow();
    Record().UpdateLastIterationTime(0);
    Feed(2);

    struct Case {
        double elapsed;
        int price;
    };

    // About 90 s and about 10 s left.
    for (const Case& each : {Case{29, 3}, Case{110, 1}}) {
        Record().UpdateLastIterationTime(each.elapsed);
        Run(0.05);
        EXPECT_TRUE(farm->IsSkipTimeAvailable());
        EXPECT_EQ(farm->GetSkipResource(), ResourceType::Diamond);
        EXPECT_EQ(farm->GetSkipPrice(), each.price) << each.elapsed;
    }
}

}  // namespace
}  // namespace Game::Testing
