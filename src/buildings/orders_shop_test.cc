/*
 * Builds a shop with a single stall and checks how visitors arrive, queue, crowd, get served and
 * leave. The fixture starts the stall and unlocks its character, then each test calls NewShop,
 * which wires the stall, visitor templates and controller and switches the shop on. From there the
 * tests advance time with Run or StepFrame, fill orders with Deliver, and compare the slot's
 * queue, the crowd and the visitors found in the scene. A save change that should affect the shop
 * from its start has to come before NewShop.
 */
#include "buildings/orders_shop.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/order_stall_test_support.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/live_features_area.h"

namespace Game {
namespace {

// One fixed order without cooldown, then a cooldown of 60 s.
constexpr const char* kShopStall = R"([{"_id": "Stall",
    "_prices": [{"_price": [{"_type": "Wood", "_count": 2}]}],
    "_loopPrices": [{"_weight": 1, "_price": {"_price": [{"_type": "Wood", "_count": 2}]}}],
    "_rewardProductionTimeSeconds": 60, "_stagesWithoutCooldown": 1}])";

class OrdersShopTest : public Testing::OrderStallTest {
protected:
    OrdersShopTest() {
        StartStalls(kShopStall);
        Engine::Physics::RegisterComponentTypes();
        Engine::NavMesh::RegisterComponentTypes();
        // ClientSlot::IsCanBeUsed wants the event character unlocked. It is keyed here by the
        // stall's id "Stall", not by the "Panda" id that NewShop gives the unlocker.
        SaveArea<LiveFeaturesArea>(save)->UnlockGameEventCharacter("Stall");
    }

    // The shop over the stall "Stall", with `templates` visitor templates and a crowding zone;
    // enabled.
    void NewShop(int templates, bool crowd = true) {
        auto skip = Engine::SceneObject::Create("Skip");
        UnlimitedStageUnlockableByResource::Parts stallParts;
        skipHandler = skip->AddComponent<SkipButtonHandler>();
        // Shared between the stall and the fixture, so a test can report a closed skip screen
        // itself.
        stallParts.skipHandler = skipHandler;
        NewStall(std::move(stallParts));
        characterRoot = Engine::SceneObject::Create("Panda");
        unlocker = stall->SceneObject()->AddComponent<UnlimitedReceiverUnlocker>();
        UnlimitedReceiverUnlocker::Parts unlockerParts;
        unlockerParts.characterId = "Panda";
        unlockerParts.resourceReceiverRoot = characterRoot;
        unlockerParts.unlimitedReceiver = receiver;
        unlockerParts.unlocableByResource = stall;
        unlocker->SetParts(std::move(unlockerParts));

        auto object = Engine::SceneObject::Create("Shop");
        // Kept inactive while it is assembled, so the controller is enabled only once SetParts has
        // given it its slots and templates.
        object->SetActive(false);
        auto templatesRoot = Engine::SceneObject::Create("Templates", object->Transform());
        // Stays inactive after the shop is switched on, which keeps the templates out of
        // LiveVisitors.
        templatesRoot->SetActive(false);
        UnlimitedReceiverOrdersShopController::Parts parts;
        for (int i = 0; i < templates; ++i) {
            auto visitor = Engine::SceneObject::Create("Visitor" + std::to_string(i),
                                                       templatesRoot->Transform());
            auto agent = visitor->AddComponent<Engine::NavMeshAgent>();
            auto orderPoint = Engine::SceneObject::Create("OrderPoint", visitor->Transform());
            // A local offset, so the point moves along with its visitor.
            orderPoint->Transform().SetLocalPosition({0, 0, -1});
            auto client = visitor->AddComponent<UnlimitedReceiverShopClient>();
            client->SetParts(agent, orderPoint, nullptr, nullptr);
            parts.possibleClients.push_back(client);
        }
        spawnPoint = Engine::SceneObject::Create("SpawnPoint", object->Transform());
        spawnPoint->Transform().SetPosition({-10, 0, 0});
        parts.spawnPoint = spawnPoint;
        auto counter = Engine::SceneObject::Create("Counter");
        counter->Transform().SetPosition({0, 0, 3});
        // With no lockers listed, the default required stage of 3 holds nothing back; only the
        // character's unlock decides whether the stall can be used.
        ClientSlot slot;
        slot.receiver = unlocker;
        slot.point = counter;
        slot.runAwayPoints = {spawnPoint};
        parts.clientPoints.push_back(std::move(slot));
        if (crowd) {
            auto zone = Engine::SceneObject::Create("Crowd");
            zone->Transform().SetPosition({-5, 0, 10});
            parts.crowdingZone = zone->AddComponent<Engine::BoxCollider>();
            parts.crowdingZone->SetSize({4, 1, 4});
            parts.crowdingZone->SetIsTrigger(true);
        }
        // The upper bound is exclusive, so the range 1 to 2 always yields 1 and the delay between
        // visitors is predictable.
        parts.clientDelay = {1, 2};
        // The only slot has index 0; the default of 1 would point past it.
        parts.firstClientSlotId = 0;
        shop = object->AddComponent<UnlimitedReceiverOrdersShopController>();
        shop->SetParts(std::move(parts));
        object->SetActive(true);
    }

    // Needs NewShop first, since the slot list is empty until then.
    const ClientSlot& Slot() const { return shop->Slots().front(); }

    // Visitors of the scene that are not templates.
    int LiveVisitors() const {
        // Searches the scene rather than the controller's lists, so a visitor the shop has lost
        // track of would still be counted.
        int count = 0;
        for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
            for (const auto& visitor :
                 root->GetComponentsInChildren<UnlimitedReceiverShopClient>()) {
                count += visitor->IsActiveAndEnabled() ? 1 : 0;
            }
        }
        return count;
    }

    Engine::Ref<UnlimitedReceiverOrdersShopController> shop;
    Engine::Ref<UnlimitedReceiverUnlocker> unlocker;
    Engine::Ref<SkipButtonHandler> skipHandler;
    Engine::Ref<Engine::SceneObject> characterRoot;
    Engine::Ref<Engine::SceneObject> spawnPoint;
};

TEST_F(OrdersShopTest, OneVisitorIsServedAtTheCounterWhileAtMostSixCrowd) {
    NewShop(3);
    EXPECT_FALSE(characterRoot->ActiveSelf()) << "the shop hides the stall's character";
    // Just over the fixed delay of one second, enough for the first visitor.
    Run(1.1);
    ASSERT_EQ(Slot().clients.size(), 1u);
    // Twenty more delays of one second are far more than the six needed to fill the crowd, so the
    // limit is really tested.
    Run(20);
    EXPECT_EQ(Slot().clients.size(), 1u);
    EXPECT_EQ(shop->Crowd().size(), 6u) << "no seventh visitor crowds";
    EXPECT_EQ(LiveVisitors(), 7);

    // The visitor at the counter shows the stall's character; the filled order sends it away.
    const Engine::Ref<UnlimitedReceiverShopClient> served = Slot().clients.front();
    // It walks to the counter; arriving there (here at once) shows the stall's character.
    served->ForceSetToSlot();
    EXPECT_TRUE(served->IsReachedPosition());
    EXPECT_TRUE(characterRoot->ActiveSelf());
    int done = 0;
    auto subscription = UnlimitedReceiverShopClient::OnClientOrderDone().Add([&done] { ++done; });
    ASSERT_TRUE(OrderOpen());
    Deliver();
    // The event is static and the handler refers to the local counter, so it must be removed
    // before the test ends.
    UnlimitedReceiverShopClient::OnClientOrderDone().Remove(subscription);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(characterRoot->ActiveSelf());
    // Covers the leave delay of 1.5 s and leaves time for another arrival to refill the crowd from
    // five to six.
    Run(5);
    EXPECT_FALSE(served) << "gone after its magic";
    // The stall is free again (its first order has no cooldown): the crowd's first comes.
    EXPECT_EQ(Slot().clients.size(), 1u);
    EXPECT_EQ(shop->Crowd().size(), 6u) << "a new visitor crowds in";
}

TEST_F(OrdersShopTest, EveryTemplateComesOncePerPass) {
    NewShop(3);
    Run(10);
    std::vector<std::string> names;
    for (const auto& client : shop->SpawnedClients()) {
        names.push_back(client->SceneObject()->Name());
    }
    for (const auto& client : shop->Crowd()) {
        names.push_back(client->SceneObject()->Name());
    }
    ASSERT_GE(names.size(), 6u);
    // With three templates, names 0 to 2 form the first pass and 3 to 5 the second. A set of size
    // 3 means no repeats in a pass; the order inside it is left open.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.begin() + 3).size(), 3u);
    EXPECT_EQ(std::set<std::string>(names.begin() + 3, names.begin() + 6).size(), 3u);
}

TEST_F(OrdersShopTest, AStallWithoutItsCharacterGetsNoVisitorButTheFirstOne) {
    SaveArea<LiveFeaturesArea>(save)->TryRemoveGameEventUnlockedCharacter("Stall");
    NewShop(2, false);
    Run(5);
    EXPECT_TRUE(Slot().clients.empty());
    EXPECT_EQ(LiveVisitors(), 0) << "no crowd without a crowding zone";
    // CreateFirstClient skips the stall checks, so the missing character does not stop it.
    ASSERT_TRUE(shop->CreateFirstClient());
    EXPECT_EQ(Slot().clients.size(), 1u);
}

TEST_F(OrdersShopTest, AFullTimeSkipBringsAVisitorAtOnce) {
    // Without a crowd nobody waits nearby, so a visitor appearing later must come from the skip.
    NewShop(2, false);
    Run(1.1);
    Deliver();
    Run(1.1);
    Deliver();  // the second order: a cooldown follows, and the visitors leave
    // Long enough for the served visitor to leave, yet well inside the 60 s cooldown, so the stall
    // is still busy and its queue empty.
    Run(6);
    ASSERT_TRUE(stall->IsBusy());
    ASSERT_TRUE(Slot().clients.empty());

    stall->TimerContainer().UpdateLastIterationTime(30);
    skipHandler->OnCloseSkipScreen(false);
    EXPECT_TRUE(Slot().clients.empty()) << "a partial skip brings nobody";

    stall->TimerContainer().UpdateLastIterationTime(60);
    skipHandler->OnCloseSkipScreen(true);
    // No time runs between the skip and this check, so the visitor has to be queued and placed
    // within the call itself.
    ASSERT_EQ(Slot().clients.size(), 1u);
    EXPECT_TRUE(Slot().clients.front()->IsReachedPosition()) << "set to the counter at once";
    EXPECT_TRUE(characterRoot->ActiveSelf());
}

TEST_F(OrdersShopTest, SwitchingTheShopOffLeavesNothingBehind) {
    NewShop(3);
    Run(5);
    ASSERT_EQ(Slot().clients.size(), 1u);
    ASSERT_FALSE(shop->Crowd().empty());

    shop->SceneObject()->SetActive(false);
    // Steps a frame without advancing time, so visitors cannot have vanished merely by walking
    // off.
    StepFrame(0);
    EXPECT_EQ(LiveVisitors(), 0);
    EXPECT_TRUE(Slot().clients.empty());
    EXPECT_TRUE(shop->Crowd().empty());
    EXPECT_FALSE(characterRoot->ActiveSelf());
    int done = 0;
    auto subscription = UnlimitedReceiverShopClient::OnClientOrderDone().Add([&done] { ++done; });
    Run(1.1);
    Deliver();
    EXPECT_EQ(done, 0) << "no visitor hears the stall any more";
    UnlimitedReceiverShopClient::OnClientOrderDone().Remove(subscription);

    shop->SceneObject()->SetActive(true);
    // The one order delivered above was the one without a cooldown, so the stall is free and only
    // the spawn delay has to pass.
    Run(2.1);
    EXPECT_EQ(Slot().clients.size(), 1u) << "a new visitor comes to the stall";
}

}  // namespace
}  // namespace Game
