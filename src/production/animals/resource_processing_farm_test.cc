#include "production/animals/resource_processing_farm.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/mesh.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "production/animals/animals_test_support.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/resource_storage_area.h"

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

    ResourceProcessingFarmContainer& Record() {
        return SaveArea<ProductionArea>(save)->GetRabbitHoleContainer("Burrow");
    }

    struct Widgets {
        Engine::Ref<Loomwork::UI::SimpleProgressBar> bar;
        Engine::Ref<Engine::UI::CanvasGroup> barGroup;
        Engine::Ref<ResourceReviveTimer> dial;
        Engine::Ref<Engine::UI::UIText> dialText;
        Engine::Ref<ResourceIndicator> feed;
        Engine::Ref<Engine::SceneObject> skip;
    };

    // The burrow's progress bar (on a canvas group), cooldown dial and text, feed indicator and
    // skip button handler "SkipZone", given to an inactive burrow.
    static Widgets AddWidgets(ResourceProcessingFarm& farm) {
        Widgets widgets;
        auto bar = Engine::SceneObject::Create("Bar", farm.Transform());
        widgets.barGroup = bar->AddComponent<Engine::UI::CanvasGroup>();
        widgets.bar = bar->AddComponent<Loomwork::UI::SimpleProgressBar>();
        widgets.bar->Configure({widgets.barGroup, {}, {}});
        auto dial = Engine::SceneObject::Create("Dial", farm.Transform());
        widgets.dial = dial->AddComponent<ResourceReviveTimer>();
        widgets.dial->SetParts(dial->AddComponent<Engine::UI::CanvasGroup>(),
                               dial->AddComponent<Engine::UI::Image>(), false);
        widgets.dialText = Engine::SceneObject::Create("DialText", farm.Transform())
                               ->AddComponent<Engine::UI::UIText>();
        widgets.feed = Engine::SceneObject::Create("Feed", farm.Transform())
                           ->AddComponent<ResourceIndicator>();
        widgets.skip = Engine::SceneObject::Create("SkipZone", farm.Transform());
        farm.SetWidgets(widgets.bar, widgets.dial, widgets.dialText, widgets.feed, widgets.skip);
        return widgets;
    }

    // Feeds `count` vegetables.
    void Feed(int count) {
        (void)SaveArea<ResourceStorageArea>(save)->AddResource("Burrow", ResourceType::Vegetable,
                                                               count, "test", false);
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
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Burrow", ResourceType::Vegetable),
              0);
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
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Burrow", ResourceType::Vegetable),
              2);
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

// The widgets over one iteration: the dial counts the cooldown down with its text while the
// skip button holds the farm's own record; a skip that moves the record on ends the cooldown on
// the next frame and lets the button go; the bar fades in once the animal works, follows the
// portion produced, and fades out when it is done.
TEST_F(ProcessingFarmTest, TheWidgetsFollowTheCooldownAndTheWork) {
    auto farm = NewInactiveBurrow();
    const Widgets widgets = AddWidgets(*farm);
    Record().UpdateLastIterationTime(0);  // an iteration just ended
    farm->SceneObject()->SetActive(true);
    EXPECT_EQ(widgets.feed->GetResourceType(), ResourceType::Vegetable);
    EXPECT_EQ(widgets.feed->Count(), 2);
    EXPECT_FALSE(farm->IsProgressBarShown());

    Feed(2);
    EXPECT_TRUE(farm->IsCooldownShown());
    EXPECT_EQ(animalServices->skipCalls, std::vector<std::string>{"initialize SkipZone"});
    EXPECT_EQ(animalServices->skipTimer, &Record());
    EXPECT_EQ(widgets.dialText->Text(), "00:02:00");
    Run(30);
    EXPECT_EQ(widgets.dialText->Text(), "00:01:30");
    EXPECT_NEAR(widgets.dial->Progress(), 0.25f, 0.01f);
    EXPECT_NEAR(farm->CooldownTime(), 90, 0.1);
    EXPECT_EQ(farm->GetSkipPrice(), 3);

    Record().UpdateLastIterationTime(120);  // the skip screen took the rest
    Run(0.05);
    EXPECT_FALSE(farm->IsCooldownShown());
    EXPECT_EQ(animalServices->skipCalls,
              (std::vector<std::string>{"initialize SkipZone", "release SkipZone"}));
    EXPECT_EQ(farm->CooldownTime(), 0);
    EXPECT_EQ(Record().ResourcesToProduce(), 3);

    Run(2.1);  // the start animation and the delay before production
    EXPECT_TRUE(farm->IsProgressBarShown());
    Run(0.25);
    EXPECT_FLOAT_EQ(widgets.barGroup->Alpha(), 1);
    EXPECT_EQ(widgets.bar->Value(), 0);  // nothing frightens the animal
    auto threat = NewThreat();
    Run(1.5);
    EXPECT_NEAR(widgets.bar->Value(), farm->Progress(), 1e-6);
    EXPECT_GT(widgets.bar->Value(), 1.0f / 3);
    Run(2.5);
    EXPECT_EQ(Record().ResourcesToProduce(), 0);
    EXPECT_FALSE(farm->IsProgressBarShown());
    Run(0.25);
    EXPECT_FLOAT_EQ(widgets.barGroup->Alpha(), 0);
}

// Feed for one portion once the cooldown is long over starts at once: no dial, no skip offer.
TEST_F(ProcessingFarmTest, AnIterationWithoutCooldownLeftShowsNoDial) {
    auto farm = NewInactiveBurrow();
    AddWidgets(*farm);
    farm->SceneObject()->SetActive(true);
    Feed(2);
    EXPECT_EQ(Record().ResourcesToProduce(), 3);
    EXPECT_FALSE(farm->IsCooldownShown());
    EXPECT_TRUE(animalServices->skipCalls.empty());
}

// Switched off mid-cooldown, the farm takes its timer back from the skip button.
TEST_F(ProcessingFarmTest, AFarmSwitchedOffInItsCooldownReleasesTheSkipButton) {
    auto farm = NewInactiveBurrow();
    AddWidgets(*farm);
    Record().UpdateLastIterationTime(0);
    farm->SceneObject()->SetActive(true);
    Feed(2);
    farm->SceneObject()->SetActive(false);
    EXPECT_EQ(animalServices->skipCalls,
              (std::vector<std::string>{"initialize SkipZone", "release SkipZone"}));
    EXPECT_EQ(animalServices->skipTimer, nullptr);
    EXPECT_FALSE(farm->IsCooldownShown());
}

// Working animals wear the looks of their list in turn, across animals and farms: the index is
// shared and wraps.
TEST_F(ProcessingFarmTest, ConsecutiveWorkingAnimalsWearConsecutiveLooks) {
    std::vector<Engine::Ref<Engine::Mesh>> looks;
    for (int i = 0; i < 2; ++i) {
        looks.push_back(Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>()));
    }
    Engine::Ref<AIResourceProcessingFarmAnimal> rabbitTemplate;
    for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
        for (const auto& each :
             root->GetComponentsInChildren<AIResourceProcessingFarmAnimal>(true)) {
            rabbitTemplate = each;
        }
    }
    ASSERT_TRUE(rabbitTemplate);
    rabbitTemplate->SetSkins(
        looks, rabbitTemplate->SceneObject()->AddComponent<Engine::SkinnedMeshRenderer>());
    const int first = AIResourceProcessingFarmAnimal::NextSkinIndex();
    auto farm = NewBurrow();

    std::vector<Engine::Ref<Engine::Mesh>> worn;
    for (int i = 0; i < 3; ++i) {
        auto rabbit = AIResourceProcessingFarmAnimal::Create(*farm);
        ASSERT_TRUE(rabbit);
        worn.push_back(
            rabbit->SceneObject()->GetComponent<Engine::SkinnedMeshRenderer>()->SharedMesh());
        rabbit->Destroy();
    }
    EXPECT_EQ(worn[0], looks[first % 2]);
    EXPECT_EQ(worn[1], looks[(first + 1) % 2]);
    EXPECT_EQ(worn[2], looks[first % 2]);
}

// The area around the burrow switches the hero's ring on at the rabbit's threat radius (30) while
// the hero is inside, and off when it leaves.
TEST_F(ProcessingFarmTest, TheAreaShowsTheHerosRingAtTheAnimalsThreatRadius) {
    auto farm = NewBurrow();
    auto zone = Engine::SceneObject::Create("Areal");
    zone->SetActive(false);
    zone->Transform().SetPosition({0, 0, 20});
    auto sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(5);
    auto areal = zone->AddComponent<ResourceProcessingFarmAreal>();
    areal->SetFarm(farm);
    zone->SetActive(true);

    auto heroObject = Engine::SceneObject::Create("Hero");
    heroObject->SetActive(false);
    heroObject->Transform().SetPosition({0, 0, -20});
    heroObject->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    heroObject->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    heroObject->AddComponent<PlayerCharacterTarget>();
    auto hero = heroObject->AddComponent<PlayerCharacter>();
    auto ring = Engine::SceneObject::Create("Ring", heroObject->Transform());
    ring->SetActive(false);
    hero->SetCustomTriggerBound(ring->AddComponent<TriggerBound>());
    heroObject->SetActive(true);
    Run(0.1);
    EXPECT_FLOAT_EQ(areal->Radius(), 30);
    EXPECT_FALSE(ring->ActiveSelf());

    heroObject->Transform().SetPosition({0, 0, 19});
    Run(0.1);
    EXPECT_TRUE(ring->ActiveSelf());
    EXPECT_FLOAT_EQ(ring->Transform().LocalScale().x, 60);
    heroObject->Transform().SetPosition({0, 0, -20});
    Run(0.1);
    EXPECT_FALSE(ring->ActiveSelf());
}

}  // namespace
}  // namespace Game::Testing
