/*
 * Runs each receiver condition on a small island with fake receivers whose full state the tests
 * set by hand. A test places its receivers, starts a mission on the link "Buy", fills receivers,
 * and checks the value together with the side effects: the tutorial lock, the purchase record and
 * the locked experience product. Receivers have to be placed before the mission starts, because
 * the conditions bind them at that moment; the free-standing purchase is instead handed its
 * receiver.
 */
#include "missions/conditions/receiver_purchase_mission_conditions.h"

#include <string>

#include <gtest/gtest.h>

#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/resource_receiver.h"
#include "save/resource_storage_area.h"

namespace Game::Testing {
namespace {

// What the save records of a receiver a mission asked the player to buy.
class RecordedReceiver final : public IResourceReceiver {
public:
    const std::string& Id() const override { return id; }

    // The same string serves as id and product id, since the test only needs a record to exist.
    const std::string& ProductId() const override { return id; }

    bool IsPriceVisible() const override { return true; }

    void ForcePurchase(bool) override {}

    void UnPurchase() override {}

    std::string id = "House";
};

// An island whose link "Buy" has receivers on its interactable objects.
class ReceiverPurchaseMissionConditionsTest : public MissionsTest {
protected:
    ReceiverPurchaseMissionConditionsTest() { island = AddIsland("Level", {"Buy"}); }

    // The name serves as object name, id and product id alike. SetObjects gets the whole list each
    // time, so receivers added earlier stay on the link. Passing `full` sets the state without
    // raising the event, as if the receiver had been bought before the mission.
    Engine::Ref<FakeIslandReceiver> AddLinkReceiver(const std::string& name, bool full = false) {
        auto object = Engine::SceneObject::Create(name, island->Transform());
        auto receiver = object->AddComponent<FakeIslandReceiver>();
        receiver->id = name;
        receiver->productId = name;
        receiver->full = full;
        interactables.push_back(object);
        island->GetLink("Buy")->SetObjects({}, interactables, {}, {});
        return receiver;
    }

    // The mission id is the same "Buy" that names the island's link.
    MissionCondition& StartMission(const std::string& type, const std::string& fields) {
        return StartConditionMission("Buy", type, fields);
    }

    // The state changes before the event is raised, because a handler may ask IsFull: the multiple
    // purchase recounts its receivers and would miss this one in the other order.
    static void Fill(FakeIslandReceiver& receiver) {
        receiver.full = true;
        receiver.Full.Raise();
    }

    Engine::Ref<IslandMissionsSet> island;
    IslandMissionLink::ObjectList interactables;
};

TEST_F(ReceiverPurchaseMissionConditionsTest, APurchaseLocksItsReceiverAndDropsThePurchaseRecord) {
    auto receiver = AddLinkReceiver("House");
    // Puts a record under the mission's id, so that the failed lookup after the fill shows a
    // removal and not a record that never existed.
    static_cast<void>(
        SaveArea<MissionsArea>(save)->UpdateMissionPurchaseInfo("Buy", RecordedReceiver{}));
    MissionCondition& condition = StartMission("Game.PurchaseMissionCondition", "{}");
    EXPECT_TRUE(receiver->IsLockedByTutorial());
    // With a null default, a non-null result can only be the condition's own receiver.
    EXPECT_EQ(condition.GetCameraFocus(nullptr), &receiver->Transform());

    Fill(*receiver);
    EXPECT_TRUE(condition.WasPerformed());
    MissionsArea::MissionPurchaseInfo info;
    EXPECT_FALSE(SaveArea<MissionsArea>(save)->TryGetMissionPurchaseInfo("Buy", info));
    // The lock ends with de-initialization, not with the purchase, so it is checked after this
    // call.
    condition.DeInitialize();
    EXPECT_FALSE(receiver->IsLockedByTutorial());
}

TEST_F(ReceiverPurchaseMissionConditionsTest, AnXPUnlockHoldsTheLockedProductUntilBought) {
    auto receiver = AddLinkReceiver("Gate");
    MissionCondition& condition =
        StartMission("Game.PurchaseXPUnlockMissionCondition", R"({"_productId": "Level_Gate"})");
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->LockXPProduct(),
              std::optional<std::string>("Level_Gate"));
    Fill(*receiver);
    EXPECT_TRUE(condition.WasPerformed());
    // The condition is still initialized here, so it was the purchase itself that cleared the
    // product.
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->LockXPProduct(), std::nullopt);
}

TEST_F(ReceiverPurchaseMissionConditionsTest, AFreeStandingPurchaseFollowsTheReceiverItIsGiven) {
    auto object = Engine::SceneObject::Create("Event");
    // A component added directly, with no mission behind it: its mission id is empty, and
    // completing it skips the purchase record.
    auto condition = object->AddComponent<PurchaseMissionCondition>();
    auto receiver = AddLinkReceiver("Order");
    condition->SetReceiver(*receiver);
    EXPECT_FALSE(receiver->IsLockedByTutorial());  // no mission, no link to lock it
    Fill(*receiver);
    EXPECT_TRUE(condition->WasPerformed());
    EXPECT_EQ(condition->MissionId(), "");

    // Full from the start and with no event raised, so only the check made while binding can
    // complete the condition.
    auto next = AddLinkReceiver("NextOrder", true);
    condition->RemoveReceiver();
    EXPECT_EQ(condition->Receiver(), nullptr);
    receiver->Full.Raise();         // no longer heard
    condition->SetReceiver(*next);  // already full: done at once
    EXPECT_EQ(condition->CurrentValue(), 1);
}

TEST_F(ReceiverPurchaseMissionConditionsTest,
       AMultiPurchaseCountsFullReceiversUpToTheReceiversItHas) {
    // Full before the mission starts, which is why the value is already 1 before any event.
    auto first = AddLinkReceiver("Cell1", true);
    auto second = AddLinkReceiver("Cell2");
    // The designer asked for three, the link has two.
    MissionCondition& condition =
        StartMission("Game.MultyPurchaseMissionCondition", R"({"_targetValue": 3})");
    EXPECT_EQ(condition.CurrentValue(), 1);
    // The designed 3 is capped at the two receivers on the link, so filling the second one
    // completes the mission at 2 of 2.
    EXPECT_EQ(condition.TargetValue(), 2);
    EXPECT_TRUE(second->IsLockedByTutorial());
    Fill(*second);
    EXPECT_EQ(condition.CurrentValue(), 2);
    EXPECT_TRUE(condition.WasPerformed());
}

TEST_F(ReceiverPurchaseMissionConditionsTest, EachReceiverOfTheProductThatFillsCountsOnce) {
    // These receivers are found by product, "Field", and are not added to the link's interactable
    // objects.
    auto a = AddReceiver(*island, "FieldA", "Field");
    auto b = AddReceiver(*island, "FieldB", "Field");
    auto other = AddReceiver(*island, "Well", "Well");
    MissionCondition& condition = StartMission("Game.UnlockResourceReceiverMissionCondition",
                                               R"({"_targetValue": 2, "_productId": "Field"})");
    // A different product fills first and must leave the value at 0.
    Fill(*other);
    EXPECT_EQ(condition.CurrentValue(), 0);
    Fill(*a);
    Fill(*b);
    EXPECT_TRUE(condition.WasPerformed());
    condition.DeInitialize();
    // Were the condition still listening, this event would take the value from 2 to 3.
    a->Full.Raise();
    EXPECT_EQ(condition.CurrentValue(), 2);
}

TEST_F(ReceiverPurchaseMissionConditionsTest, APortalStoneCountsOnceItsReceiverHoldsOne) {
    auto receiver = AddLinkReceiver("StoneAltar");
    MissionCondition& condition = StartMission("Game.SetPortalStoneMissionCondition",
                                               R"({"_resourceType": "PortalStoneRed"})");
    EXPECT_EQ(condition.CurrentValue(), 0);
    // A blue stone goes into the right receiver, so the update concerns the id the condition
    // follows and only the type check can turn it away. The red stone below passes both.
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "StoneAltar", ResourceType::PortalStoneBlue, 1, ""));
    EXPECT_EQ(condition.CurrentValue(), 0);
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "StoneAltar", ResourceType::PortalStoneRed, 1, ""));
    EXPECT_TRUE(condition.WasPerformed());
}

}  // namespace
}  // namespace Game::Testing
