/*
 * Tests multi-stage buildings from payment to reaction. The fixture installs a three-stage price
 * list and wires a tower with a receiver on a child object and an action that records the stages
 * it hears. Some tests drive that tower through frames and payments; others call parts, worker
 * sets and actions directly with chosen stage numbers. Results are read from the save, the
 * recording services and the objects' active flags.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "production/emitters_test_support.h"
#include "production/multy_stage_building_actions.h"
#include "production/multy_stage_unlockable_by_resource.h"
#include "production/production_test_support.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Testing::InstallSettings;
using Testing::ProductionTest;

// Each stage has its own price: 2 wood, 3 wood, then 4 stone. The id has to match the product id
// that NewTower gives the receiver.
constexpr const char* kSettings = R"({
  "_productsSettings": {
    "_multyStagePriceDescriptors": [
      {"_id": "Tower", "_prices": [
        {"_price": [{"_type": "Wood", "_count": 2}]},
        {"_price": [{"_type": "Wood", "_count": 3}]},
        {"_price": [{"_type": "Stone", "_count": 4}]}]}
    ]
  }
})";

class MultyStageBuildingTest : public ProductionTest {
protected:
    // The prices have to be in place before a receiver looks them up, because it remembers what it
    // found.
    MultyStageBuildingTest() { InstallSettings(kSettings); }

    // Removes the recording pickups a test may have installed, so that the next test does not drop
    // into them.
    ~MultyStageBuildingTest() override { ResourcePickups::SetCurrent(nullptr); }

    // The tower's building, its receiver on a child, with `parts` and `actions` made by the test.
    Engine::Ref<MultyStageUnlockableByResource> NewTower() {
        auto building = Engine::SceneObject::Create("Tower");
        // Kept inactive while it is wired; each test activates it once the receiver, the actions
        // and any extra component are set.
        building->SetActive(false);
        // Stage counts are saved under this storage's name, TowerSite, while prices are looked up
        // under the product id Tower. The two names differ so that a mix-up would show.
        auto storage = NewStorage("TowerSite", &building->Transform());
        receiver = storage->SceneObject()->AddComponent<MultyStageResourceReceiver>();
        receiver->SetProductId("Tower");
        receiver->SetResourceStorage(storage);
        auto tower = building->AddComponent<MultyStageUnlockableByResource>();
        tower->SetReceiver(receiver);
        stages = std::make_shared<std::vector<int>>();
        auto action = building->AddComponent<RecordingAction>();
        action->stages = stages;
        tower->SetActions({action});
        return tower;
    }

    // Pays the receiver's current stage as a delivery would.
    void PayStage() {
        receiver->Unlock();
        receiver->Purchase();
    }

    // Writes down each stage number in order. The list is shared with the fixture, so the test can
    // read it without holding the action.
    class RecordingAction final : public MultyStageBuildingAction {
    public:
        std::shared_ptr<std::vector<int>> stages;

        void StageCompleted(int stage) override { stages->push_back(stage); }
    };

    Engine::Ref<MultyStageResourceReceiver> receiver;
    std::shared_ptr<std::vector<int>> stages;
};

TEST_F(MultyStageBuildingTest, StagesArePaidInTurnAndTheLastOneIsReportedOnce) {
    auto tower = NewTower();
    tower->SceneObject()->SetActive(true);
    EXPECT_FALSE(receiver->SceneObject()->ActiveSelf()) << "hidden for the delay";
    // Five steps of 0.25 make 1.25 seconds, enough to outlast the delay before the receiver
    // appears.
    StepFrames(5, 0.25f);
    EXPECT_TRUE(receiver->SceneObject()->ActiveSelf());
    EXPECT_EQ(receiver->ResourcesRequired(), 2);

    std::vector<int> required;
    for (int stage = 0; stage < 3; ++stage) {
        // Read before paying, since the payment moves the receiver on to the next stage's price.
        required.push_back(receiver->ResourcesRequired());
        PayStage();
        StepFrames(5, 0.25f);
    }
    EXPECT_EQ(required, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(*stages, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->GetMultyStageProductPurchasesCount("TowerSite"), 3);
    EXPECT_FALSE(receiver->SceneObject()->ActiveSelf()) << "a finished building hides its receiver";
    EXPECT_EQ(tower->PurchasedStages(), 3);
    // A single entry after three payments: the building is reported at its last stage, not at each
    // one.
    EXPECT_EQ(productionServices->completedBuildings, (std::vector<std::string>{"Tower"}));

    // A later visit resumes at the saved stage.
    tower->SceneObject()->SetActive(false);
    tower->SceneObject()->SetActive(true);
    // The steps outlast the delay again; without them the receiver would be hidden whether or not
    // the building was finished.
    StepFrames(5, 0.25f);
    EXPECT_FALSE(receiver->SceneObject()->ActiveSelf());
}

TEST_F(MultyStageBuildingTest, PartsAuthoredForFewerStagesAreRemappedOnce) {
    struct Case {
        int reference;
        int total;
        int show;
        int hide;
        int expectedShow;
        int expectedHide;
    };

    // Going from 10 stages to 19 moves the last index from 9 to 18, so the numbers double: 5
    // becomes 10, 9 becomes 18 and 3 becomes 6. With a reference of 1 there is no such ratio; the
    // expected show stage is the last index, 18, and the hide stage stays 4.
    const std::vector<Case> cases{
        {10, 19, 5, 9, 10, 18},
        {10, 19, 0, 3, 0, 6},
        {1, 19, 0, 4, 18, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reference) + " -> " + std::to_string(c.total));
        auto part = Engine::SceneObject::Create("Part")->AddComponent<MultyStageProductPart>();
        part->SetStages(c.show, c.hide);
        part->ValidateStep(c.reference, c.total);
        // The second call must change nothing; doubling again would turn a show stage of 5 into 20
        // instead of 10.
        part->ValidateStep(c.reference, c.total);
        EXPECT_EQ(part->ShowStage(), c.expectedShow);
        EXPECT_EQ(part->HideStage(), c.expectedHide);
    }
}

TEST_F(MultyStageBuildingTest, PartsShowByStageAndDelivery) {
    auto part = Engine::SceneObject::Create("Part")->AddComponent<MultyStageProductPart>();
    part->SetStages(1, 3);
    auto layer =
        Engine::SceneObject::Create("Layer")->AddComponent<MultyStageProductConstructionPart>();
    layer->Set(1, 4, 10);

    struct Case {
        int stage;
        int delivered;
        bool expectedPart;
        bool expectedLayer;
    };

    // The part is on from stage 1 and off again at 3. The layer is still off at 1, on at 2 and 3,
    // and off at 5 with nothing delivered; 11 units delivered at that same stage bring it back.
    const std::vector<Case> cases{
        {0, 0, false, false}, {1, 0, true, false},  {2, 0, true, true},
        {3, 0, false, true},  {5, 0, false, false}, {5, 11, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.delivered));
        part->UpdateVisibility(c.stage, c.delivered);
        layer->UpdateVisibility(c.stage, c.delivered);
        EXPECT_EQ(part->SceneObject()->ActiveSelf(), c.expectedPart);
        EXPECT_EQ(layer->SceneObject()->ActiveSelf(), c.expectedLayer);
    }
}

TEST_F(MultyStageBuildingTest, OnlyTheLastTwoQualifyingWorkersWork) {
    auto set = Engine::SceneObject::Create("Workers")->AddComponent<MultyStageWorkerSet>();
    std::vector<MultyStageWorkerSet::Worker> workers;
    for (int i = 0; i < 6; ++i) {
        // Worker i qualifies once the stage is above i, as the expected names show: at stage 3
        // workers 0, 1 and 2 qualify and the last two, W1 and W2, work.
        workers.push_back({i, 2147483647, Engine::SceneObject::Create("W" + std::to_string(i))});
    }
    set->SetWorkers(workers);
    const auto active = [&] {
        std::string names;
        for (const auto& worker : workers) {
            names += worker.object->ActiveSelf() ? worker.object->Name() : "";
        }
        return names;
    };
    set->UpdateVisibility(0, 0);
    // No worker has a number below 0, so none works at stage 0.
    EXPECT_EQ(active(), "");
    set->UpdateVisibility(23, 0);
    EXPECT_EQ(active(), "W1W2") << "stage 23 counts as 3";
    set->UpdateVisibility(5, 0);
    // Workers 0 to 4 qualify now, so W1 and W2 have to be switched off again as W3 and W4 take
    // over.
    EXPECT_EQ(active(), "W3W4");
}

TEST_F(MultyStageBuildingTest, StageActionsReportTheMonumentAndDropEveryRewardOfTheStage) {
    auto object = Engine::SceneObject::Create("Monument");
    auto analytics = object->AddComponent<BigMonumentAnalyticsHandler>();
    // The edges of a 20-part iteration: stage 20 gives s = 19, still part 20 of iteration 1, and
    // stage 21 gives s = 20, which opens iteration 2.
    for (int stage : {1, 20, 21}) {
        analytics->StageCompleted(stage);
    }
    EXPECT_EQ(productionServices->analytics,
              (std::vector<std::string>{"big_moonument_stage_built part=1 iteration=1",
                                        "big_moonument_stage_built part=20 iteration=1",
                                        "big_moonument_stage_built part=1 iteration=2"}));

    // The reward action drops at the hero, so without a position the list of drops would stay
    // empty.
    productionServices->playerPosition = Engine::Vector3{1, 0, 1};
    auto pickups = std::make_shared<Testing::RecordingPickups>();
    ResourcePickups::SetCurrent(pickups);
    auto rewards = object->AddComponent<MultiStageUnlimitedRewardAction>();
    // Two rewards share stage 2, which shows that the search does not stop at the first match; the
    // money belongs to stage 3 and must not drop.
    rewards->SetRewards({{ResourceSet::Create(ResourceType::Wood, 3), 2},
                         {ResourceSet::Create(ResourceType::Stone, 1), 2},
                         {ResourceSet::Create(ResourceType::Money, 9), 3}});
    rewards->StageCompleted(2);
    std::vector<std::string> drops;
    for (const Testing::RecordingPickups::Drop& drop : pickups->drops) {
        drops.push_back(Runtime::EnumName(drop.type) + " " + std::to_string(drop.amount) + " "
                        + drop.placement);
    }
    EXPECT_EQ(drops, (std::vector<std::string>{"Wood 3 multy_stage_build_reward",
                                               "Stone 1 multy_stage_build_reward"}));
}

TEST_F(MultyStageBuildingTest, DeliveriesBecomePassPointsOfItsEventOnly) {
    auto tower = NewTower();
    auto bridge = tower->SceneObject()->AddComponent<MultiStageUnlockableEventPassBridge>();
    // Set before the activation below, because the bridge subscribes to the receiver when it is
    // enabled.
    bridge->Set(tower, "christmas", false);
    tower->SceneObject()->SetActive(true);
    for (const char* event : {"", "easter", "christmas"}) {
        productionServices->activeEvent =
            std::string(event).empty() ? std::nullopt : std::optional<std::string>(event);
        // Raised directly, so no stage is paid. All three raises reach the bridge, but just the
        // one during christmas counts, giving 2 points rather than 6.
        receiver->ResourceReceived.Raise(2);
    }
    EXPECT_EQ(productionServices->passPoints, 2);
}

}  // namespace
}  // namespace Game
