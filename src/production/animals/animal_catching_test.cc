/*
 * Checks how a hero catches farm animals, carries them and hands them to buildings, by moving the
 * hero and stepping simulated frames. The base fixture wires two farms, the hero, the catcher and
 * the sack; a test then adds animals and lets the hero enter and leave their spots. Results are
 * read from the catcher's list and state, the save area and the recording services. A derived
 * fixture adds a receiver whose building the test can open and close. The last three tests drive
 * buildings and an actor directly, without a catch.
 */
#include "production/animals/animal_catching.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/shader.h"
#include "production/animals/animal_receivers.h"
#include "production/animals/animals_test_support.h"
#include "production/animals/factory_companions.h"
#include "production/animals/farms.h"
#include "production/pipeline_processing_factory.h"
#include "save/core_save_area.h"
#include "save/current_save.h"

namespace Game::Testing {
namespace {

// A building that takes delivered animals while the test lets it.
class StubFillable final : public Engine::Behaviour, public IFillable {
public:
    bool CanBeFilled() const override { return canBeFilled; }

    // Read afresh on each CanBeFilled call, so a test can close or open the building in the middle
    // of a run.
    bool canBeFilled = true;
};

// Farm sizes are full extents around the center: the sheep farm spans 15 to 25 in x and z, the
// chicken farm -22 to -6 in x and -23 to -17 in z. Animals must be placed inside these boxes, and
// the receivers outside them.
class CatchingTest : public AnimalsTest {
protected:
    CatchingTest() {
        AddAnimalFactories();
        sheepFarm = NewFarm(AIAnimalType::Sheep, "Sheep_Farm", {20, 0, 20}, {10, 2, 10});
        chickenFarm = NewFarm(AIAnimalType::Chicken, "Chicken_Farm", {-14, 0, -20}, {16, 2, 6});
        auto manager =
            Engine::SceneObject::Create("FarmManager")->AddComponent<AnimalFarmManager>();
        manager->SetFarms({sheepFarm, chickenFarm});
        NewHeroWithCatcher();
    }

    // An enabled farm of `size` around `center` with one active building.
    Engine::Ref<Farm> NewFarm(AIAnimalType type, const std::string& id,
                              const Engine::Vector3& center, const Engine::Vector3& size) {
        // The farm starts inactive so that its building list is already set when it is enabled;
        // activating it has to stay the last step.
        auto farm = NewInactiveFarm<Farm>(type, id, center, size);
        farm->SetFarmProcessings({NewBuilding(0)});
        farm->SceneObject()->SetActive(true);
        return farm;
    }

    void NewHeroWithCatcher() {
        collector = NewHero();
        auto hero = collector->SceneObject();
        threat = hero->AddComponent<PlayerCharacterAnimalThreat>();
        auto zone = Engine::SceneObject::Create("Catcher", hero->Transform());
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(0.5f);
        // The zone stays off until its components have their references, and is switched on at the
        // end of this method. Anything the catcher needs when enabled must be set before that.
        zone->SetActive(false);
        catcher = zone->AddComponent<PlayerAnimalCatcher>();
        holding = zone->AddComponent<HoldingViewHandler>();
        arms = Engine::SceneObject::Create("Arms", hero->Transform());
        holding->SetParts({}, catcher, arms);
        sack = Engine::SceneObject::Create("Sack", hero->Transform());
        backpack = sack->AddComponent<PlayerChikenBackpack>();
        sackAnimator = sack->AddComponent<Engine::Animator>();
        backpackPlace = Engine::SceneObject::Create("Back", hero->Transform());
        // Offset from the hero, so that the test on roots can tell the sack's own place from the
        // hero's position.
        backpackPlace->Transform().SetLocalPosition({0, 1, -0.5f});
        backpack->SetParts(sackAnimator, backpackPlace);
        backpack->SetRoot({});
        std::vector<Engine::Ref<SackView>> places;
        // Four places, the same number as the chickens the sack accepts in the test of a full
        // sack.
        for (int i = 0; i < 4; ++i) {
            places.push_back(
                Engine::SceneObject::Create("Place", sack->Transform())->AddComponent<SackView>());
        }
        auto sackView = zone->AddComponent<SackViewHandler>();
        sackView->SetParts(catcher, places, backpack);
        sackViewHandler = sackView;
        catcher->SetParts(collector, {}, {}, {}, {});
        catcher->SetViews(holding, sackView);
        threat->SetCatcher(catcher);
        zone->SetActive(true);
        StepFrame(0.02f);
    }

    // A grown farm animal of `type` standing at `position`.
    static Engine::Ref<AIFarmAnimal> NewAnimal(AIAnimalType type, const Engine::Vector3& position) {
        auto animal = AIFarmAnimal::Create(type, position, Engine::Quaternion::Identity(), false);
        animal->TryGrow(true);
        return animal;
    }

    // The hero walks to `position` (and stays two frames), then back out to the side.
    void Visit(const Engine::Vector3& position) {
        collector->Transform().SetPosition(position);
        Run(0.1, 0.05f);
        // This point is far from both farms and from the receivers, so the visit really ends and
        // the next one counts as a new entry.
        collector->Transform().SetPosition({50, 0, 0});
        Run(0.1, 0.05f);
    }

    Engine::Ref<Farm> sheepFarm;
    Engine::Ref<Farm> chickenFarm;
    Engine::Ref<ResourceCollector> collector;
    Engine::Ref<PlayerCharacterAnimalThreat> threat;
    Engine::Ref<PlayerAnimalCatcher> catcher;
    Engine::Ref<SackViewHandler> sackViewHandler;
    Engine::Ref<HoldingViewHandler> holding;
    Engine::Ref<Engine::SceneObject> arms;
    Engine::Ref<Engine::SceneObject> sack;
    Engine::Ref<PlayerChikenBackpack> backpack;
    Engine::Ref<Engine::Animator> sackAnimator;
    Engine::Ref<Engine::SceneObject> backpackPlace;
};

// Runs the same visit twice with only the building's active state changed, so that state alone
// explains why the first visit fails and the second catches.
TEST_F(CatchingTest, AFarmWithoutAnActiveBuildingShowsTheAnimalsIconAndKeepsItsAnimal) {
    Run(0.1);
    auto building = NewBuilding(0);
    // Replaces the active building the fixture gave the farm; otherwise the farm would still have
    // somewhere to send the sheep.
    sheepFarm->SetFarmProcessings({building});
    building->SceneObject()->SetActive(false);
    auto sheep = NewAnimal(AIAnimalType::Sheep, {20, 0, 20});
    Run(0.1);
    Visit({20, 0, 20});
    // One entry, although the hero stood there for two frames: the icon is requested once per
    // visit and not once per frame.
    EXPECT_EQ(animalServices->messages, std::vector<AIAnimalType>{AIAnimalType::Sheep});
    // The hero has already left for the side, which is what hides the icon.
    EXPECT_EQ(animalServices->hidden, 1);
    EXPECT_TRUE(sheep->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(catcher->GetCatchingState(), CatchingType::None);

    building->SceneObject()->SetActive(true);
    Visit({20, 0, 20});
    EXPECT_FALSE(sheep->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(catcher->GetCatchingState(), CatchingType::SingleAnimal);
    EXPECT_TRUE(catcher->IsCharacterHoldingAnimalOfType(ResourceType::Sheep));
    // The save area must agree with the catcher as soon as the animal is taken, not only at the
    // next save.
    EXPECT_TRUE(SaveArea<CoreSaveArea>(save)->IsHoldingAnimal());
    EXPECT_EQ(animalServices->caughtFeedbacks, 1);
}

TEST_F(CatchingTest, TheSackTakesFourChickensAndRefusesAFifthAndASheep) {
    std::vector<Engine::Ref<AIFarmAnimal>> chickens;
    for (int i = 0; i < 5; ++i) {
        // The chickens stand at x = -20, -17, -14, -11 and -8, all inside the farm and 3 apart, so
        // that each visit is aimed at a single bird.
        chickens.push_back(NewAnimal(AIAnimalType::Chicken, {-20 + 3.0f * i, 0, -20}));
    }
    auto sheep = NewAnimal(AIAnimalType::Sheep, {20, 0, 20});
    Run(0.1);
    for (int i = 0; i < 5; ++i) {
        Visit(chickens[i]->Transform().Position());
    }
    // By now the sack holds four chickens, so the sheep is refused by a hero who already carries
    // something.
    Visit(sheep->Transform().Position());
    EXPECT_EQ(catcher->CoughtAnimals.size(), 4u);
    EXPECT_TRUE(catcher->IsCharacterHoldingSackOfType(ResourceType::Chicken));
    EXPECT_TRUE(chickens[4]->SceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(sheep->SceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(sack->ActiveSelf());
    // A sack of four reads 0.99 and not 1, so a full sack must not be tested for with 1.
    EXPECT_NEAR(sackViewHandler->Value(), 0.99f, 1e-4f);
    // The sack model's animator follows the fill.
    EXPECT_NEAR(sackAnimator->GetFloat(Engine::Animator::StringToHash("Value")), 0.99f, 1e-4f);
}

// An animal form moves where the sheep and the sack hang; none puts each back on the hero's
// own place.
TEST_F(CatchingTest, SetRootsMovesTheCarriedSheepAndTheSackAndNoneBringsThemBack) {
    auto sheep = NewAnimal(AIAnimalType::Sheep, {20, 0, 20});
    Run(0.1);
    Visit({20, 0, 20});
    ASSERT_EQ(catcher->CoughtAnimals.size(), 1u);
    // Keeps its own reference to the carried model, so the checks below follow one object through
    // every change of root.
    const Engine::Ref<FakeAnimal> carried = catcher->CoughtAnimals[0].fakeAnimalScript;
    ASSERT_TRUE(carried);
    const auto distance = [](const Engine::Transform& transform, const Engine::Vector3& point) {
        return (transform.Position() - point).Magnitude();
    };

    // The two roots lie 6 units apart in x, so a mix-up of the arguments would fail the distance
    // checks.
    auto sheepRoot = Engine::SceneObject::Create("FormSheep");
    sheepRoot->Transform().SetPosition({3, 2, 1});
    auto chickenRoot = Engine::SceneObject::Create("FormSack");
    chickenRoot->Transform().SetPosition({-3, 2, 1});
    catcher->SetRoots(sheepRoot, chickenRoot);
    EXPECT_EQ(holding->Root(), sheepRoot);
    // No frame runs before this check: SetRoots itself has to move the carried sheep.
    EXPECT_NEAR(distance(carried->Transform(), {3, 2, 1}), 0, 1e-4f);
    catcher->SetRoots({}, {});
    EXPECT_EQ(holding->Root(), arms);
    EXPECT_NEAR(distance(carried->Transform(), arms->Transform().Position()), 0, 1e-4f);

    // The sack follows its root while it is shown.
    backpack->SetIsActive(true);
    catcher->SetRoots({}, chickenRoot);
    // The sack is checked only after some frames, unlike the sheep, since it catches up with its
    // root during updates.
    Run(0.05);
    EXPECT_NEAR(distance(sack->Transform(), {-3, 2, 1}), 0, 1e-4f);
    catcher->SetRoots({}, {});
    Run(0.05);
    EXPECT_NEAR(distance(sack->Transform(), backpackPlace->Transform().Position()), 0, 1e-4f);
}

TEST_F(CatchingTest, StartingToCollectPutsEveryCarriedAnimalBackAtTheFarmEdgeGrownAndCoolsDown) {
    auto first = NewAnimal(AIAnimalType::Chicken, {-20, 0, -20});
    auto second = NewAnimal(AIAnimalType::Chicken, {-16, 0, -20});
    Run(0.1);
    Visit({-20, 0, -20});
    Visit({-16, 0, -20});
    ASSERT_EQ(catcher->CoughtAnimals.size(), 2u);

    // Straight out from the farm's center in x, so the nearest edge point is easy to work out: x
    // stays -14 and z = 30 is clamped to -17.
    collector->Transform().SetPosition({-14, 0, 30});
    // The drop happens inside this call, as the checks that follow run no frame first.
    collector->OnCollectingStarted.Raise();
    EXPECT_EQ(catcher->GetCatchingState(), CatchingType::None);
    EXPECT_FALSE(SaveArea<CoreSaveArea>(save)->IsHoldingAnimal());
    EXPECT_FALSE(sack->ActiveSelf());
    // Caught animals are no longer live ones, so the two found here are those the drop put out.
    auto back = LiveFarmAnimals(AIAnimalType::Chicken);
    ASSERT_EQ(back.size(), 2u);
    for (const auto& chicken : back) {
        // The edge of the farm's box (z from -23 to -17) nearest to the hero.
        EXPECT_NEAR(chicken->Transform().Position().x, -14, 0.01f);
        EXPECT_NEAR(chicken->Transform().Position().z, -17, 0.01f);
        // The animals were grown when caught and must come back grown, or the player would lose
        // the growth by dropping them.
        EXPECT_TRUE(chicken->SceneObject()->GetComponent<GrowingAnimal>()->GrowResourceOnStart());
    }
    EXPECT_EQ(productionServices->effects.size(), 2u);

    Run(0.1);
    Visit(back[0]->Transform().Position());
    EXPECT_TRUE(catcher->CoughtAnimals.empty());  // within the 5 s after a drop
    // Together with the 0.1 s run and the 0.2 s visit above, this makes 5.3 s since the drop, just
    // past the cooldown.
    Run(5);
    Visit(back[0]->Transform().Position());
    EXPECT_EQ(catcher->CoughtAnimals.size(), 2u);  // both stand on the same edge point
}

// Sampled times bracket the cooldown: it still runs after 1.5 s of steps, and is over after the
// 0.2 s visit and another 0.5 s, at about 2.2 s.
TEST_F(CatchingTest, TheCatchCooldownPulsesRedAndTheAnimalIsCaughtOnlyAfterIt) {
    auto animal = NewAnimal(AIAnimalType::Sheep, {20, 0, 20});
    Run(0.1);
    animal->Target()->ReadyToCollectCooldown();
    auto renderer = animal->SceneObject()->AddComponent<Engine::Renderer>();
    // Two materials are needed because the flash colour is read from the property block of index
    // 1, the second one.
    renderer->SetSharedMaterials(
        {Engine::Material::Create("Body"), Engine::Material::Create("Flash")});
    animal->Target()->SetMeshRenderer(renderer);
    const int property = Engine::Shader::PropertyToID(AnimalCatchTarget::FlashProperty);
    // The flags gather what was seen over all the samples, so the test needs both colours to
    // appear but does not fix the frame at which either does.
    bool red = false;
    bool resting = false;
    for (int frame = 0; frame < 30; ++frame) {
        Run(0.05);
        const Engine::Color color = renderer->GetPropertyBlock(1).GetColor(property);
        red = red || color == Engine::Color::Red();
        resting = resting || color == Engine::Color{1, 1, 1, 1};
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(resting);
    EXPECT_FALSE(animal->Target()->IsReadyToCollect());
    Visit({20, 0, 20});
    EXPECT_TRUE(catcher->CoughtAnimals.empty());

    Run(0.5);
    EXPECT_TRUE(animal->Target()->IsReadyToCollect());
    // The pulse must end on the resting colour; stopping on red would leave the animal tinted once
    // it can be caught.
    EXPECT_EQ(renderer->GetPropertyBlock(1).GetColor(property), (Engine::Color{1, 1, 1, 1}));
    Visit({20, 0, 20});
    EXPECT_EQ(catcher->CoughtAnimals.size(), 1u);
}

class DeliveryTest : public CatchingTest {
protected:
    // A receiver zone of radius 1 at (0, 0, 30) under a building that takes animals, crediting
    // sheep to "ShedIn".
    Engine::Ref<AnimalReceiver> NewAnimalReceiver() {
        auto object = Engine::SceneObject::Create("Shed");
        object->Transform().SetPosition({0, 0, 30});
        fillable = object->AddComponent<StubFillable>();
        storage = NewStorage("ShedIn", &object->Transform());
        auto zone = NewZoneObject("SheepReceiver");
        // The parent must be set before the zone is activated: the receiver searches its parents
        // for a fillable building once, in OnEnable.
        zone->Transform().SetParent(&object->Transform());
        zone->Transform().SetPosition({0, 0, 30});
        auto receiver = zone->AddComponent<AnimalReceiver>();
        receiver->SetResourceStorage(storage);
        receiver->SetResourceTypes({ResourceType::Sheep});
        zone->SetActive(true);
        return receiver;
    }

    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, so
    // the calling test would go on.
    void CatchSheep() {
        auto sheep = NewAnimal(AIAnimalType::Sheep, {20, 0, 20});
        Run(0.1);
        Visit({20, 0, 20});
        ASSERT_TRUE(catcher->IsCharacterHoldingAnimalOfType(ResourceType::Sheep));
    }

    Engine::Ref<StubFillable> fillable;
    Engine::Ref<ResourceStorage> storage;
};

TEST_F(DeliveryTest, ASingleAnimalIsTakenEveryFifthOfASecondWhileTheBuildingCanBeFilled) {
    auto receiver = NewAnimalReceiver();
    CatchSheep();
    // Closed before the hero arrives, so every attempt during the full second is refused and the
    // sheep stays in the arms.
    fillable->canBeFilled = false;
    collector->Transform().SetPosition({0, 0, 30});
    Run(1);
    EXPECT_TRUE(catcher->IsCharacterHoldingAnimalOfType(ResourceType::Sheep));

    fillable->canBeFilled = true;
    // Slightly more than one interval of 0.2 s, so a retry is sure to fall inside it. The hero has
    // not moved, which shows that no new entry is needed.
    Run(0.25);
    EXPECT_EQ(storage->GetResource(ResourceType::Sheep), 1);
    EXPECT_EQ(catcher->GetCatchingState(), CatchingType::None);
}

TEST_F(DeliveryTest, ASingleAnimalTheStorageRefusesStaysInTheArms) {
    auto receiver = NewAnimalReceiver();
    // The building still reports that it can be filled, so the refusal comes from AddResource
    // alone.
    storage->SetResourceLimit(0);
    CatchSheep();
    collector->Transform().SetPosition({0, 0, 30});
    Run(1);
    EXPECT_EQ(storage->GetResource(ResourceType::Sheep), 0);
    EXPECT_TRUE(catcher->IsCharacterHoldingAnimalOfType(ResourceType::Sheep));
}

TEST_F(DeliveryTest, ASackGoesIntoTheEmptyPacksAndKeepsTheRestAndAMixedSackIsRefused) {
    SetProductionSettings(R"({"_resourceMineSettings": [)" + MineEntry("Egg", 12) + "]}");
    auto object = Engine::SceneObject::Create("Coop");
    // The coop stays inactive until its resources and both packs are set.
    object->SetActive(false);
    object->Transform().SetPosition({0, 0, -30});
    auto coop = object->AddComponent<PipelineProcessingFactory>();
    coop->SetResources(ResourceType::Chicken, ResourceType::Egg);
    std::vector<Engine::Ref<PipelineProcessingFactoryPack>> packs;
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Pack" + std::to_string(i);
        auto pack = Engine::SceneObject::Create(name, object->Transform())
                        ->AddComponent<PipelineProcessingFactoryPack>();
        pack->SetStorages(NewStorage(name + "In", &pack->Transform()),
                          NewStorage(name + "Out", &pack->Transform()));
        packs.push_back(pack);
    }
    coop->SetPacks(packs);
    object->SetActive(true);
    auto zone = NewZoneObject("SackReceiver");
    zone->Transform().SetPosition({0, 0, -30});
    auto receiver = zone->AddComponent<AnimalSackReciever>();
    receiver->SetResourceTypes({ResourceType::Chicken});
    receiver->SetProcessing(coop);
    zone->SetActive(true);

    for (int i = 0; i < 4; ++i) {
        NewAnimal(AIAnimalType::Chicken, {-20 + 3.0f * i, 0, -20});
    }
    Run(0.1);
    for (int i = 0; i < 4; ++i) {
        Visit({-20 + 3.0f * i, 0, -20});
    }
    ASSERT_EQ(catcher->CoughtAnimals.size(), 4u);
    // One odd bird among four makes the sack mixed, and then not even the three matching chickens
    // are handed over.
    catcher->CoughtAnimals.back().resourceType = ResourceType::BlackChicken;
    Visit({0, 0, -30});
    EXPECT_EQ(catcher->CoughtAnimals.size(), 4u);
    EXPECT_EQ(coop->GetResourceCount(), 0);

    catcher->CoughtAnimals.back().resourceType = ResourceType::Chicken;
    // A second visit is needed because the sack receiver acts only on entry.
    Visit({0, 0, -30});
    // Two packs with one free place each take min(2, 4) = 2 chickens, and the other two stay in
    // the sack.
    EXPECT_EQ(catcher->CoughtAnimals.size(), 2u);
    EXPECT_EQ(coop->GetResourceCount(), 2);
    EXPECT_EQ(coop->GetAvailablePlace(), 0);
}

TEST_F(CatchingTest, EachFinishedBatchPutsOneAnimalOutAtTheFinishPoint) {
    auto object = Engine::SceneObject::Create("ShearingShed");
    object->SetActive(false);
    auto shed = object->AddComponent<StubBuilding>();
    auto finish = Engine::SceneObject::Create("Finish", object->Transform());
    finish->Transform().SetPosition({7, 0, -3});
    auto spawn = object->AddComponent<OnFactoryProcessedAnimalSpawn>();
    spawn->SetAnimalToSpawn(AIAnimalType::Sheep);
    spawn->SetFinishPoint(finish);
    object->SetActive(true);
    // No frame runs between the calls, so three batches must give three animals at once, even on
    // the same point.
    for (int i = 0; i < 3; ++i) {
        shed->InvokeFinishedProcess();
    }
    auto sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 3u);
    for (const auto& each : sheep) {
        EXPECT_NEAR(each->Transform().Position().x, 7, 0.01f);
        EXPECT_NEAR(each->Transform().Position().z, -3, 0.01f);
        // Unlike dropped animals, these come out not yet grown, so they cannot be caught straight
        // away.
        EXPECT_FALSE(each->SceneObject()->GetComponent<GrowingAnimal>()->GrowResourceOnStart());
        EXPECT_FALSE(each->Target()->IsReadyToCollect());
    }
}

TEST_F(CatchingTest, TheToggledObjectsShowFromABatchsStartToItsFinish) {
    auto object = Engine::SceneObject::Create("Shed");
    object->SetActive(false);
    auto shed = object->AddComponent<StubBuilding>();
    auto machine = Engine::SceneObject::Create("Machine", object->Transform());
    object->AddComponent<AnimationObjectsFactoryToggle>()->SetAnimationToggleObjects({machine});
    object->SetActive(true);
    // The machine was created active, so it is the toggle that hides it when the building is
    // enabled.
    EXPECT_FALSE(machine->ActiveSelf());
    shed->InvokeStartProcess();
    EXPECT_TRUE(machine->ActiveSelf());
    shed->InvokeFinishedProcess();
    EXPECT_FALSE(machine->ActiveSelf());
}

TEST_F(CatchingTest, TheActorAskedToProduceWalksToItsPosePlaysAndOnlyThenLetsTheBuildingGoOn) {
    auto object = Engine::SceneObject::Create("Fluffy");
    object->SetActive(false);
    object->Transform().SetPosition({0, 0, -30});
    auto pen = Engine::SceneObject::Create("Pen")->AddComponent<Engine::BoxCollider>();
    pen->Transform().SetPosition({0, 0, -30});
    pen->SetSize({4, 0, 4});
    auto producePose = Engine::SceneObject::Create("ProducePose");
    // Outside the pen, which ends at x = 2, so the actor can reach this pose only by walking there
    // for the action.
    producePose->Transform().SetPosition({6, 0, -30});
    auto animator = object->AddComponent<CharacterAnimator>();
    animator->SetDisableDirectionUpdate(true);
    auto model =
        Engine::SceneObject::Create("Model", object->Transform())->AddComponent<Engine::Animator>();
    animator->ReplaceAnimator(model);
    auto actor = object->AddComponent<AIFluffyFactoryActor>();
    actor->SetParts(object->AddComponent<Engine::NavMeshAgent>(), animator, {}, producePose, pen);
    object->SetActive(true);
    Run(0.5);

    bool done = false;
    auto waiter = Engine::SceneObject::Create("Building")->AddComponent<StubBuilding>();
    // The lambda captures nothing and takes all it needs as parameters, because the closure is
    // gone after this statement while the coroutine lives on. The flag is held by reference and
    // must outlive the routine.
    waiter->StartRoutine([](Engine::Routine action, bool& finished) -> Engine::Routine {
        co_yield std::move(action);
        finished = true;
    }(actor->DoAction(ResourceProcessingFactoryAction::Process), done));
    Run(3.5);  // 6 units at 2 a second, then the first of the 2 s
    EXPECT_NEAR(object->Transform().Position().x, 6, 0.01f);
    // Comparing the whole list also proves that the trigger fired once and that no other was
    // fired.
    EXPECT_EQ(model->FiredTriggers(), std::vector<int>{Engine::Animator::StringToHash("Produce")});
    EXPECT_FALSE(done);
    // Brings the total to 5.5 s, past the 3 s walk and the 2 s of playing.
    Run(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(actor->Action(), ResourceProcessingFactoryAction::StopWork);
}

}  // namespace
}  // namespace Game::Testing
