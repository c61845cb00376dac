/*
 * Checks how a bridge shows, hides and unlocks things when its receiver is full on load, gets
 * paid, is reverted or is bypassed by the scene message. Each test builds a receiver and a bridge
 * on inactive objects, sets the save and the flags, and only then activates them, because the
 * first enable binds the bridge. The fixture counts Purchased, and the tests compare that count
 * with the scene objects, the save and the recorded calls.
 */
#include "buildings/unlockable_by_resource.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "buildings/upgrade_controller.h"
#include "platform/engine/component_messages.h"
#include "platform/engine/scene_object.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "world/entity_id.h"

namespace Game {
namespace {

// Only "Bridge" has a purchase message here; the scene message test expects this key in the
// handler.
const std::string kSettings = R"({
    "_productsSettings": {"_productTextDescriptors": [
        {"_id": "Bridge", "_purchaseMessage": "bridge_bought_key"}]}})";

// A receiver whose fullness the test sets; its purchase is the save's, as a real one's.
class TestReceiver final : public LimitedResourceReceiverBase {
public:
    bool IsFull() const override { return full; }

    // Saved under Id(), the same id the action executer looks up when it wakes.
    void MarkPurchased() override {
        CurrentSaveArea<PurchasesArea>()->PurchaseProduct(Id(), false);
    }

    const std::vector<std::string>& LockedProducts() const override { return lockedProducts; }

    // The player paid the last of the price.
    void Fill() {
        // The flag changes before the event, so a handler that asks IsFull sees the new state.
        full = true;
        Full.Raise();
    }

    bool full = false;
    std::vector<std::string> lockedProducts;
};

// Keeps the last message and anchor it was given and counts the times it was shown; hasTask is set
// by the test to silence the bridge.
class RecordingMessageHandler final : public MessageHandler {
public:
    void SetMessage(const std::string& text, Engine::Ref<Engine::SceneObject> anchor) override {
        message = text;
        messageAnchor = std::move(anchor);
    }

    const std::string& Message() const override { return message; }

    bool HasTask() const override { return hasTask; }

    void ShowMessage() override { ++shown; }

    std::string message;
    Engine::Ref<Engine::SceneObject> messageAnchor;
    bool hasTask = false;
    int shown = 0;
};

// Counts its runs.
class CountingAction final : public BaseAction {
public:
    void Execute() override { ++runs; }

    int runs = 0;
};

// Holds the parts of the bridge made last: a further NewBridge call replaces thing, placeholder
// and purchased, while purchases keeps counting across bridges.
class UnlockableByResourceTest : public Testing::BuildingsTest {
protected:
    UnlockableByResourceTest() {
        Start(kSettings);
        // Purchase reaches the controller through UpgradeController::Instance(), so one has to
        // exist before a bridge unlocks upgrades.
        controller = Engine::SceneObject::Create("Upgrades")->AddComponent<UpgradeController>();
        controller->Initialize();
    }

    // A receiver selling `product` from the storage of the same id.
    Engine::Ref<TestReceiver> NewReceiver(const std::string& product) {
        auto object = Engine::SceneObject::Create(product + "Receiver");
        // The object stays inactive while its id, storage and product are wired, so nothing is
        // enabled half set up. The test activates it when ready.
        object->SetActive(false);
        auto id = object->AddComponent<EntityId>();
        id->SetId(product);
        auto storage = object->AddComponent<ResourceStorage>();
        storage->SetEntityId(id);
        auto receiver = object->AddComponent<TestReceiver>();
        receiver->SetProductId(product);
        receiver->SetResourceStorage(storage);
        return receiver;
    }

    // The bridge over `receiver`, inactive until the test enables it.
    Engine::Ref<UnlockableByResource> NewBridge(Engine::Ref<TestReceiver> receiver,
                                                UnlockableByResource::Parts parts = {}) {
        auto object = Engine::SceneObject::Create("Bridge");
        object->SetActive(false);
        thing = Engine::SceneObject::Create("BridgeModel", object->Transform());
        placeholder = Engine::SceneObject::Create("BridgeRuins", object->Transform());
        // These three replace whatever the caller put in parts, so tests fill in only the other
        // fields.
        parts.resourceReceiver = std::move(receiver);
        parts.object = thing;
        parts.placeholder = placeholder;
        auto bridge = object->AddComponent<UnlockableByResource>();
        bridge->SetParts(std::move(parts));
        // Added before the bridge is enabled, so a purchase made inside the first enable counts
        // too.
        purchased = bridge->Purchased.Add([this] { ++purchases; });
        return bridge;
    }

    // Activating the object at the end wakes the executer, which then decides from the save
    // whether to subscribe. A test that needs the product already bought must save it before this
    // call.
    Engine::Ref<CountingAction> NewExecuter(const Engine::Ref<UnlockableByResource>& bridge) {
        auto object = Engine::SceneObject::Create("OnBridgeBought");
        object->SetActive(false);
        auto action = object->AddComponent<CountingAction>();
        object->AddComponent<UnlockByResourceActionExecuter>()->Set(bridge, {action});
        object->SetActive(true);
        return action;
    }

    Engine::Ref<UpgradeController> controller;
    Engine::Ref<Engine::SceneObject> thing;
    Engine::Ref<Engine::SceneObject> placeholder;
    Runtime::EventSubscription purchased{};
    int purchases = 0;
};

// Covers a load after an earlier purchase: the receiver is full and the save lists the product
// before the executer wakes, so the purchase repeats but the actions stay out.
TEST_F(UnlockableByResourceTest,
       AReceiverFoundFullOnLoadIsBoughtInTheFirstEnableWithoutTheActions) {
    auto receiver = NewReceiver("Bridge");
    receiver->full = true;
    // An earlier run bought it.
    SaveArea<PurchasesArea>(save)->PurchaseProduct("Bridge", false);
    receiver->SceneObject()->SetActive(true);
    auto bridge = NewBridge(receiver, {.upgradesToUnlock = {UpgradeType::Shovel}});
    auto action = NewExecuter(bridge);

    // Bind runs inside this call, finds the receiver full and purchases at once, with no Full
    // event raised.
    bridge->SceneObject()->SetActive(true);

    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(thing->ActiveSelf());
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_FALSE(receiver->SceneObject()->ActiveSelf());
    // The unlocks run again on load; the actions do not.
    EXPECT_TRUE(SaveArea<PurchasesArea>(save)->IsUpgradeUnlocked(UpgradeType::Shovel));
    EXPECT_EQ(action->runs, 0);
}

// Follows one payment through the scene, the save, the upgrades and the actions, then purchases a
// second time to show which effects repeat.
TEST_F(UnlockableByResourceTest, APurchaseUnlocksItsUpgradesAndBlueprintAndRunsTheActionsOnce) {
    auto receiver = NewReceiver("Bridge");
    receiver->SceneObject()->SetActive(true);
    auto bridge = NewBridge(receiver, {.upgradesToUnlock = {UpgradeType::Shovel, UpgradeType::Axe},
                                       .blueprintToUnlock = "Blueprint_Mill"});
    std::vector<UpgradeType> unlocked;
    const Runtime::EventSubscription unlocks = controller->UpgradeUnlocked.Add(
        [&unlocked](UpgradeType type) { unlocked.push_back(type); });
    // The product is not saved yet, so the executer subscribes as it wakes.
    auto action = NewExecuter(bridge);
    bridge->SceneObject()->SetActive(true);
    ASSERT_FALSE(thing->ActiveSelf());
    ASSERT_TRUE(placeholder->ActiveSelf());
    ASSERT_EQ(purchases, 0);

    // Fill raises Full, and the whole purchase is finished when it returns.
    receiver->Fill();

    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(thing->ActiveSelf());
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_FALSE(receiver->SceneObject()->ActiveSelf());
    EXPECT_TRUE(SaveArea<PurchasesArea>(save)->IsProductPurchased("Bridge"));
    // Upgrades unlock in the order the bridge lists them.
    EXPECT_EQ(unlocked, (std::vector<UpgradeType>{UpgradeType::Shovel, UpgradeType::Axe}));
    EXPECT_TRUE(SaveArea<PurchasesArea>(save)->IsProductBlueprintPurchased("Blueprint_Mill"));
    EXPECT_EQ(action->runs, 1);

    // Bought again (a reverted and repaid plot): the actions stay done.
    bridge->Purchase();
    // Purchased is raised again, from 1 to 2, but the executer dropped its subscription at the
    // first.
    EXPECT_EQ(purchases, 2);
    EXPECT_EQ(action->runs, 1);
    // The listener refers to the local vector, so it must go before that vector does.
    controller->UpgradeUnlocked.Remove(unlocks);
}

// Undoing a purchase travels from the bridge to the receiver and comes back as Empty, which hides
// the thing.
TEST_F(UnlockableByResourceTest, ARevertedPurchaseHidesTheThingAgain) {
    auto receiver = NewReceiver("Bridge");
    receiver->SceneObject()->SetActive(true);
    auto bridge = NewBridge(receiver);
    bridge->SceneObject()->SetActive(true);
    receiver->Fill();
    ASSERT_TRUE(thing->ActiveSelf());

    // The test receiver's fullness is a plain flag, so it is cleared by hand.
    receiver->full = false;
    bridge->UnPurchase();

    EXPECT_FALSE(thing->ActiveSelf());
    EXPECT_TRUE(placeholder->ActiveSelf());
    // The bridge's own Empty handler does not show its receiver; that comes from the receiver's
    // side of the undo.
    EXPECT_TRUE(receiver->SceneObject()->ActiveSelf());
    EXPECT_FALSE(SaveArea<PurchasesArea>(save)->IsProductPurchased("Bridge"));
}

// Three receivers cover the cases: Mill is locked and not full, Well is locked but full, and Farm
// is not locked by the bridge.
TEST_F(UnlockableByResourceTest, TheReceiversItRevealsFollowTheThingUnlessAlreadyFull) {
    auto receiver = NewReceiver("Bridge");
    receiver->lockedProducts = {"Mill", "Well"};
    receiver->SceneObject()->SetActive(true);
    auto mill = NewReceiver("Mill");
    mill->SceneObject()->SetActive(true);
    auto well = NewReceiver("Well");
    well->full = true;
    well->SceneObject()->SetActive(true);
    auto farm = NewReceiver("Farm");
    farm->SceneObject()->SetActive(true);
    buildings->islandReceivers = {mill, well, farm};
    auto bridge = NewBridge(receiver);

    bridge->SceneObject()->SetActive(true);
    // Binding hides Mill alone: Well is skipped as full, and Farm is not among the locked
    // products.
    EXPECT_FALSE(mill->SceneObject()->ActiveSelf());
    EXPECT_TRUE(well->SceneObject()->ActiveSelf());
    EXPECT_TRUE(farm->SceneObject()->ActiveSelf());

    receiver->Fill();
    EXPECT_TRUE(mill->SceneObject()->ActiveSelf());
    EXPECT_TRUE(well->SceneObject()->ActiveSelf());
}

// The receiver's flag stays false at first, so the first purchase comes from the message alone.
TEST_F(UnlockableByResourceTest, TheSceneMessageShowsThePurchaseMessageAndBuysIt) {
    auto receiver = NewReceiver("Bridge");
    receiver->SceneObject()->SetActive(true);
    auto handlerObject = Engine::SceneObject::Create("Bubble");
    auto handler = handlerObject->AddComponent<RecordingMessageHandler>();
    auto anchor = Engine::SceneObject::Create("BubbleAnchor");
    auto bridge = NewBridge(receiver, {.purchaseMessageAnchor = anchor, .messageHandler = handler});
    bridge->SceneObject()->SetActive(true);
    // The product's message waits in the bubble.
    EXPECT_EQ(handler->message, "bridge_bought_key");
    EXPECT_EQ(handler->messageAnchor, anchor);

    // The bridge is reached through the interface, and the count shows that one component on the
    // object answered.
    const int received = Engine::SendToComponents<IResourceReceiverFullHandler>(
        *bridge->SceneObject(),
        [](IResourceReceiverFullHandler& each) { each.OnResourceReceiverFull(); });

    EXPECT_EQ(received, 1);
    EXPECT_EQ(handler->shown, 1);
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(thing->ActiveSelf());

    // A mission's task owns the bubble: the purchase stays quiet.
    handler->hasTask = true;
    // The bridge still listens to Full after the first purchase, so paying buys again: purchases
    // goes from 1 to 2 while shown stays at 1.
    receiver->Fill();
    EXPECT_EQ(handler->shown, 1);
    EXPECT_EQ(purchases, 2);
}

// Turns a bridge off and on before paying, then builds a second one with no receiver at all.
TEST_F(UnlockableByResourceTest, EnablingAgainBindsNothingTwiceAndWithoutAReceiverTheThingShows) {
    auto receiver = NewReceiver("Bridge");
    receiver->SceneObject()->SetActive(true);
    auto bridge = NewBridge(receiver);
    bridge->SceneObject()->SetActive(true);
    bridge->SceneObject()->SetActive(false);
    bridge->SceneObject()->SetActive(true);
    receiver->Fill();
    // One Full event must lead to one purchase, although the bridge was enabled twice.
    EXPECT_EQ(purchases, 1);

    // From here thing and placeholder belong to this second bridge.
    auto free = NewBridge({});
    free->SceneObject()->SetActive(true);
    EXPECT_TRUE(thing->ActiveSelf());
    EXPECT_FALSE(placeholder->ActiveSelf());
}

}  // namespace
}  // namespace Game
