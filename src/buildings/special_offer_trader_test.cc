/*
 * Drives a trader through frames, player walks, purchases and device clock jumps, and checks when
 * it stands, shows its button and opens its screen. The fixture opens the store and fills a fake
 * catalogue, and NewTrader builds the trader with a character whose active state tells whether it
 * stands. Reports and screen openings land in one shared trace, so tests can count lines or
 * compare their order. Frame time drives the start-up block and the presentation delay, while
 * cooldowns move only with MoveDeviceClock.
 */
#include "buildings/special_offer_trader.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/offer_buttons.h"
#include "buildings/offer_trader_test_support.h"
#include "buildings/special_offer_trader_offer_action.h"
#include "buildings/unlockable_by_resource.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "production/limited_resource_receiver_base.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/offers_area.h"
#include "save/store_area.h"

namespace Game {
namespace {

using Testing::OfferTradersTest;

// The gems pack cools down for an hour after a purchase; the farmer pack is sold once.
const std::string kSettings = R"({
    "_iapSettings": {
        "_iapResourceOfferCooldown": [{"_type": "GemsPack", "_time": 3600}],
        "_iapStorePackOneUseForced": ["FarmerPack"],
        "_traderYOffset": 3}})";

// Holds the Game initiator, so counting this line leaves out screens opened by a tap, which carry
// User.
constexpr const char* kShownGemsScreen =
    "show StoreBundleScreen(BundleSettings=GemsPack, Source=offer_traider, ActionInitiator=Game)";

// A receiver whose purchase in this visit the test sets.
class TestReceiver final : public LimitedResourceReceiverBase {
public:
    bool IsFull() const override { return true; }

    // Makes the base class's SetJustPurchased callable from a test, since that flag decides
    // whether the offer may present itself.
    void SetBoughtNow(bool value) { SetJustPurchased(value); }
};

class SpecialOfferTraderTest : public OfferTradersTest {
protected:
    SpecialOfferTraderTest() { StartTrader(kSettings); }

    // The table tests call this again for each case, with that case's settings, so the store and
    // its catalogue are set up before the next trader is made.
    void StartTrader(const std::string& settings) {
        StartTraders(settings);
        SaveArea<StoreArea>(save)->SetIsStoreAvailable(true);
        // StonePack is left out on purpose: it serves as the bundle without a store record.
        for (IAPStoreBundleType type :
             {IAPStoreBundleType::GemsPack, IAPStoreBundleType::FarmerPack,
              IAPStoreBundleType::MinerPack}) {
            store->bundles[type] = {.type = type,
                                    .productId = "bundle_" + Runtime::EnumName(type),
                                    .colorType = IAPStoreColorType::BundleJade};
        }
    }

    // A trader of `type` with its character as a child; inactive setup first.
    Engine::Ref<SpecialOfferTraderTrigger>
    NewTrader(IAPStoreBundleType type,
              const std::function<void(SpecialOfferTraderTrigger::Setup&)>& edit = {}) {
        return NewZone<SpecialOfferTraderTrigger>("Trader", [&](SpecialOfferTraderTrigger& trader) {
            SpecialOfferTraderTrigger::Setup setup;
            setup.bundleType = type;
            // The member is replaced with each new trader, so Stands answers for the latest one
            // whichever trader is passed in.
            character = Engine::SceneObject::Create("Character", trader.Transform());
            setup.trader = character;
            // The edit runs after the defaults and before SetUp, so a test can override a single
            // field, such as the button or the receiver.
            if (edit) {
                edit(setup);
            }
            trader.SetUp(std::move(setup));
        });
    }

    // Whether the trader's character stands (the last trader made).
    bool Stands(const SpecialOfferTraderTrigger&) const { return character->ActiveSelf(); }

    int Count(const std::string& line) const {
        // Counts whole lines that match exactly; a screen opened with another source or initiator
        // is not included.
        return static_cast<int>(std::ranges::count(*trace, line));
    }

    Engine::Ref<Engine::SceneObject> character;
};

TEST_F(SpecialOfferTraderTest, AFreshTraderIgnoresThePlayerForATenthOfASecond) {
    // Puts the player in the zone before the trader exists, so the enter happens while the trader
    // is still blocked.
    collector->Transform().SetPosition({10, 0, 0});
    auto trader = NewTrader(IAPStoreBundleType::GemsPack);
    // Three frames of 0.02 s make 0.06 s, short of the 0.1 s block; the next three bring it to
    // 0.12 s, past it.
    StepFrames(3, 0.02f);
    EXPECT_FALSE(Stands(*trader));
    EXPECT_FALSE(trader->Button());
    // It stands after its tenth of a second, but the player walked in before.
    StepFrames(3, 0.02f);
    EXPECT_TRUE(Stands(*trader));
    EXPECT_FALSE(trader->Button());

    // Leaving and coming back gives a new enter, this time with the trader available, and that is
    // what creates the button.
    Walk(-10);
    StepFrames(3, 0.02f);
    Walk(10);
    ASSERT_TRUE(trader->Button());
    EXPECT_EQ(trader->Button()->ColorType(), IAPStoreColorType::BundleJade);
    EXPECT_EQ(trader->Button()->ActionSource(), "offer_traider");
    EXPECT_EQ(trader->Button()->ActionInitiator(), ActionInitiator::User);
    EXPECT_TRUE(
        SaveArea<StoreArea>(save)->IsStoreBundleTypeAvailable(IAPStoreBundleType::GemsPack));

    Walk(-10);
    EXPECT_FALSE(trader->Button());
}

TEST_F(SpecialOfferTraderTest, TheTraderStaysAwayWhileTheBundleCannotBeBought) {
    struct Case {
        std::string name;
        std::string settings;
        IAPStoreBundleType type = IAPStoreBundleType::GemsPack;
        std::function<void()> arrange{};
    };

    // Each case breaks one condition and leaves the others as they were, so a trader that appears
    // points at the check that failed. The arrange step runs before the trader is made, which
    // therefore finds the condition in place when it is enabled.
    const std::vector<Case> cases = {
        {"purchases are off", kSettings, IAPStoreBundleType::GemsPack,
         [this] {
             store->purchasesEnabled = false;
         }},
        {"the store is off",
         R"({"_iapSettings": {"_iapStoreAvailable": false}})",
         IAPStoreBundleType::GemsPack,
         {}},
        {"the bundle is blocked",
         R"({"_iapSettings": {"_blockedResourceBundleIds": ["GemsPack"]}})",
         IAPStoreBundleType::GemsPack,
         {}},
        {"a one-use bundle was bought", kSettings, IAPStoreBundleType::FarmerPack,
         [this] {
             SaveArea<StoreArea>(save)->StoreBundleWasPurchased(IAPStoreBundleType::FarmerPack);
         }},
        {"its cooldown runs", kSettings, IAPStoreBundleType::GemsPack,
         [this] {
             SaveArea<OffersArea>(save)->UpdateIAPResourceOfferTime(IAPStoreBundleType::GemsPack);
             // The cooldown is 3600 s, so 3599 s after the purchase one second is still left.
             MoveDeviceClock(3599);
         }},
        {"it has no store record", kSettings, IAPStoreBundleType::StonePack, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        StartTrader(each.settings);
        if (each.arrange) {
            each.arrange();
        }
        collector->Transform().SetPosition({10, 0, 0});
        auto trader = NewTrader(each.type);
        // Ten frames make 0.2 s, twice the start-up block, so the block cannot be what keeps the
        // trader away.
        StepFrames(10, 0.02f);
        // The player leaves and enters again because the first enter fell within the start-up
        // block and proves nothing about the case.
        Walk(-10);
        Walk(10);
        EXPECT_FALSE(trader->IsAvailable());
        EXPECT_FALSE(trader->Button());
        if (each.type != IAPStoreBundleType::StonePack) {
            EXPECT_FALSE(Stands(*trader));
            EXPECT_FALSE(SaveArea<StoreArea>(save)->IsStoreBundleTypeAvailable(each.type));
        }
    }
}

TEST_F(SpecialOfferTraderTest, ABoughtBundleWithACooldownLeavesAndComesBackAnHourLater) {
    auto trader = NewTrader(IAPStoreBundleType::GemsPack);
    StepFrames(10, 0.02f);
    Walk(10);
    ASSERT_TRUE(trader->Button());

    // No frame is stepped before the next checks: the purchase event removes the button and
    // restarts the routine, whose first stretch hides the character straight away.
    SaveArea<StoreArea>(save)->StoreBundleWasPurchased(IAPStoreBundleType::GemsPack);
    EXPECT_FALSE(trader->Button());
    EXPECT_FALSE(Stands(*trader));

    MoveDeviceClock(3599);
    StepFrames(3, 0.02f);
    EXPECT_FALSE(Stands(*trader));
    // This second completes the 3600 s. The frames after it are needed because the routine notices
    // the end of the cooldown by polling.
    MoveDeviceClock(1);
    StepFrames(3, 0.02f);
    EXPECT_TRUE(Stands(*trader));
    EXPECT_TRUE(trader->IsAvailable());
}

TEST_F(SpecialOfferTraderTest, AOneUseBundleBoughtNeverShowsItsTraderAgain) {
    auto trader = NewTrader(IAPStoreBundleType::FarmerPack);
    StepFrames(10, 0.02f);
    ASSERT_TRUE(Stands(*trader));

    // FarmerPack has no cooldown, so the handler recomputes visibility instead of restarting the
    // routine, and the one-use rule now fails.
    SaveArea<StoreArea>(save)->StoreBundleWasPurchased(IAPStoreBundleType::FarmerPack);
    EXPECT_FALSE(Stands(*trader));
    // Disabling and enabling runs OnEnable and a fresh show routine, which must reach the same
    // answer from the save alone.
    trader->SceneObject()->SetActive(false);
    trader->SceneObject()->SetActive(true);
    StepFrames(10, 0.02f);
    EXPECT_FALSE(Stands(*trader));
}

TEST_F(SpecialOfferTraderTest, TheOfferPresentsItselfOnceAndOnlyAtABuildingBoughtInThisVisit) {
    struct Case {
        std::string name;
        bool hasBuilding;
        bool boughtNow;
        int presented;
    };

    const std::vector<Case> cases = {
        {"a trader without a building", false, false, 1},
        {"a building bought in this visit", true, true, 1},
        // The mark is stored all the same: it never presents itself later.
        {"a building bought before", true, false, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        StartTrader(kSettings);
        // The catalogue is changed before NewTrader because the trader copies its bundle settings
        // when it awakes.
        store->bundles[IAPStoreBundleType::GemsPack].showOnEnable = true;
        store->bundles[IAPStoreBundleType::GemsPack].showOnEnableDelay = 2;
        Engine::Ref<TestReceiver> receiver;
        if (each.hasBuilding) {
            // The building stands apart from the trader and reaches it through Setup. In the case
            // without a building the reference stays empty.
            receiver = Engine::SceneObject::Create("Building")->AddComponent<TestReceiver>();
            receiver->SetBoughtNow(each.boughtNow);
        }
        auto trader =
            NewTrader(IAPStoreBundleType::GemsPack,
                      [&](SpecialOfferTraderTrigger::Setup& setup) { setup.receiver = receiver; });
        // These 0.2 s cover the 0.1 s block, after which the 2 s delay starts. Nine frames of 0.2
        // s reach 2.0 s in total, about 1.9 s into the delay, so nothing may show yet; two more
        // reach about 2.3 s.
        StepFrames(10, 0.02f);
        StepFrames(9, 0.2f);
        EXPECT_EQ(Count(kShownGemsScreen), 0);
        StepFrames(2, 0.2f);
        EXPECT_EQ(Count(kShownGemsScreen), each.presented);
        // The mark is checked in each case, including the one that presented nothing.
        EXPECT_FALSE(SaveArea<OffersArea>(save)->CanShowOnEnable(IAPStoreBundleType::GemsPack));

        // The screen is closed before the trader is enabled again, so an open screen cannot be the
        // reason that no second one appears.
        screens->Closed("StoreBundleScreen");
        trader->SceneObject()->SetActive(false);
        trader->SceneObject()->SetActive(true);
        // Four seconds are well past the block and the 2 s delay together, so a second
        // presentation would have come up by now.
        StepFrames(20, 0.2f);
        EXPECT_EQ(Count(kShownGemsScreen), each.presented);
    }
}

TEST_F(SpecialOfferTraderTest, APurchaseDuringTheDelayPutsThePresentationOffUntilTheTraderStands) {
    store->bundles[IAPStoreBundleType::GemsPack].showOnEnable = true;
    store->bundles[IAPStoreBundleType::GemsPack].showOnEnableDelay = 2;
    auto trader = NewTrader(IAPStoreBundleType::GemsPack);
    StepFrames(10, 0.02f);
    // About 1.1 s of the 2 s delay have passed when the purchase arrives, so the routine is
    // stopped in the middle of its wait.
    StepFrames(5, 0.2f);
    SaveArea<StoreArea>(save)->StoreBundleWasPurchased(IAPStoreBundleType::GemsPack);

    // The routine that waited is gone with the purchase: nothing comes up while it cools down.
    StepFrames(20, 0.2f);
    EXPECT_EQ(Count(kShownGemsScreen), 0);
    // The stopped routine had not reached the line that stores the mark, so the one presentation
    // is still owed.
    EXPECT_TRUE(SaveArea<OffersArea>(save)->CanShowOnEnable(IAPStoreBundleType::GemsPack));

    MoveDeviceClock(3600);
    // Once the cooldown is over the delay starts from zero: 12 frames of 0.2 s make 2.4 s, enough
    // for the full 2 s.
    StepFrames(12, 0.2f);
    EXPECT_EQ(Count(kShownGemsScreen), 1);
}

TEST_F(SpecialOfferTraderTest, ATapReportsTheOfferAndItsActionWaitsForTheScreen) {
    auto trader = NewTrader(IAPStoreBundleType::GemsPack);
    StepFrames(10, 0.02f);
    Walk(10);
    ASSERT_TRUE(trader->Button());
    // Drops what setting up and walking in recorded, so the comparison below covers the tap alone.
    trace->clear();
    Tap(*trader->Button());
    // The order matters too: the offer is reported first and the screen opens second.
    EXPECT_EQ(*trace,
              (std::vector<std::string>{
                  "iap_offer_old iap_offer_pressed offerId=bundle_GemsPack "
                  "iapId=bundle_GemsPack location="
                      + SaveArea<LocationArea>(save)->CurrentLocation() + " source=offer_traider",
                  "show StoreBundleScreen(BundleSettings=GemsPack, Source=offer_traider, "
                  "ActionInitiator=User)"}));
    screens->Closed("StoreBundleScreen");

    auto action = std::make_shared<SpecialOfferTraderOfferAction>(
        OfferTraderRef(trader), "offer_traider", ActionInitiator::Game);
    EXPECT_TRUE(action->AllowMultipleAction());
    // Executed directly, without the queue, to watch completion: the action stays open as long as
    // its screen does.
    action->Execute();
    EXPECT_FALSE(action->IsCompleted());
    // A result of 1 completes the action just the same, since the trader ignores the value.
    screens->Closed("StoreBundleScreen", 1);
    EXPECT_TRUE(action->IsCompleted());

    // A screen that cannot open does not hold the island's queue.
    screens->refuseScreens = true;
    auto refused = std::make_shared<SpecialOfferTraderOfferAction>(
        OfferTraderRef(trader), "offer_traider", ActionInitiator::Game);
    refused->Execute();
    EXPECT_TRUE(refused->IsCompleted());

    // Nor does a trader destroyed before the action's turn.
    auto orphan = std::make_shared<SpecialOfferTraderOfferAction>(
        OfferTraderRef(trader), "offer_traider", ActionInitiator::Game);
    // The action was made while the trader lived. The frame lets the destruction take effect
    // before Execute, which then finds no trader and completes.
    Engine::Object::Destroy(trader->SceneObject().Get());
    StepFrame(0.02f);
    orphan->Execute();
    EXPECT_TRUE(orphan->IsCompleted());
}

TEST_F(SpecialOfferTraderTest, WithoutAButtonEnteringQueuesTheOfferAndLeavingClosesIt) {
    auto trader =
        NewTrader(IAPStoreBundleType::GemsPack,
                  [](SpecialOfferTraderTrigger::Setup& setup) { setup.showButton = false; });
    StepFrames(10, 0.02f);
    Walk(10);
    EXPECT_FALSE(trader->Button());
    // The line carries the Game initiator because without a button there is no tap; walking in
    // queues the offer itself.
    EXPECT_EQ(Count(kShownGemsScreen), 1);
    Walk(-10);
    EXPECT_FALSE(screens->IsScreenOpen("StoreBundleScreen"));
}

TEST_F(SpecialOfferTraderTest, DisablingTheTraderTakesItsButtonAway) {
    auto trader = NewTrader(IAPStoreBundleType::GemsPack);
    StepFrames(10, 0.02f);
    Walk(10);
    // Keeps its own reference, since the trader drops the button on disabling and the button's
    // object could not be checked afterwards.
    const Engine::Ref<SpecialOfferButton> button = trader->Button();
    ASSERT_TRUE(button);
    trader->SceneObject()->SetActive(false);
    EXPECT_FALSE(trader->Button());
    EXPECT_FALSE(button->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
