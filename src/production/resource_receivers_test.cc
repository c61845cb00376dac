/*
 * Plays receivers of resources in frames of 0.1 s and then compares the save, the raised events
 * and the services' records with expected values. The fixture installs the product prices before a
 * test body runs, and its helpers build the receivers and the hero over storages named by id. Some
 * tests start a delivery with TryStartReceiving and step frames; others call Purchase, TryReceive
 * or BeginInteraction directly. The tests with a case table call Restart for each case, because
 * their expected wood, XP and records are totals, not differences. Purchases are looked up by
 * storage id but prices and blueprints by product id, so the two names passed to NewReceiver are
 * not interchangeable.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_manager.h"
#include "production/blueprint_views.h"
#include "production/limited_resource_receiver.h"
#include "production/multy_stage_resource_receiver.h"
#include "production/production_test_support.h"
#include "production/resource_receiver.h"
#include "production/resource_sets_receiver.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Testing::InstallSettings;
using Testing::ProductionTest;

// Products of these tests: a hut (40 wood), a cell and a monument without XP of their own, a
// gate behind the hut, a three-stage tower and a blueprint shed.
constexpr const char* kReceiverSettings = R"({
  "_productsSettings": {
    "_priceDescriptorsOverrides": [
      {"_id": "Hut", "_price": [{"_type": "Wood", "_count": 40}], "_xp": 12},
      {"_id": "Level_Cell_9", "_price": [{"_type": "Wood", "_count": 5}]},
      {"_id": "Level_Monument_9", "_price": [{"_type": "Wood", "_count": 5}]},
      {"_id": "Gate", "_price": [{"_type": "Wood", "_count": 5}], "_parentProducts": ["Hut"]},
      {"_id": "Shed", "_price": [{"_type": "Wood", "_count": 5}], "_blueprintRequired": true},
      {"_id": "Big", "_price": [{"_type": "Wood", "_count": 1000}]},
      {"_id": "Pair", "_price": [{"_type": "Wood", "_count": 30}, {"_type": "Stone", "_count": 2}]}
    ],
    "_multyStagePriceDescriptors": [
      {"_id": "Tower", "_prices": [
        {"_price": [{"_type": "Wood", "_count": 2}]},
        {"_price": [{"_type": "Wood", "_count": 3}]},
        {"_price": [{"_type": "Stone", "_count": 4}]}]}
    ]
  },
  "_xpSettings": {"_smallCellXP": 3, "_bigCellXP": 7, "_monumentXP": 50}
})";

// Adds the price table and scene teardown to ProductionTest. The constructor and Restart both end
// in Begin, so a restarted case sees the same prices as a fresh test.
class ResourceReceiversTest : public ProductionTest {
protected:
    // A derived destructor runs before the base's, so the scene's components go while the save and
    // services of ProductionTest still exist.
    ~ResourceReceiversTest() override { DestroyActiveScene(); }

    ResourceReceiversTest() { Begin(); }

    // The order matters: the old scene goes first, while what it was built on is still there, then
    // the base starts over, and last the settings are installed again for the receivers built
    // next.
    void Restart() {
        DestroyActiveScene();
        ProductionTest::Restart();
        Begin();
    }

    // An enabled receiver of `product` over the storage `id`.
    template <class T>
    static Engine::Ref<T> NewReceiver(const std::string& id, const std::string& product) {
        auto storage = NewStorage(id);
        // Switched off while the receiver is added and configured, so that it is first enabled
        // with its product id and storage already set. Adding it to an active object would enable
        // it without either.
        storage->SceneObject()->SetActive(false);
        auto receiver = storage->SceneObject()->template AddComponent<T>();
        receiver->SetProductId(product);
        receiver->SetResourceStorage(storage);
        storage->SceneObject()->SetActive(true);
        return receiver;
    }

    // A hero standing at the origin holding `wood`.
    Engine::Ref<ResourceCollector> NewHero(int wood) {
        // The amounts of this bag are read back as Wood("PlayerStorage"); the storage id, not the
        // collector's id, is the key.
        auto hero = NewCollector("Player", "PlayerStorage");
        (void)hero->GetResourceStorage()->AddResource(ResourceType::Wood, wood);
        return hero;
    }

    // The amounts delivered to `receiver` while `frames` frames of 0.1 s pass.
    static std::vector<int> Deliveries(LimitedResourceReceiverBase& receiver, int frames) {
        // The callback shares ownership of the list, so the list stays valid for as long as the
        // subscription holds a copy of the callback.
        auto amounts = std::make_shared<std::vector<int>>();
        auto subscription =
            receiver.ResourceReceived.Add([amounts](int n) { amounts->push_back(n); });
        StepFrames(frames, 0.1f);
        // Unsubscribing keeps the deliveries of later frames out of this count, so one test can
        // call Deliveries several times on the same receiver.
        receiver.ResourceReceived.Remove(subscription);
        return *amounts;
    }

    // Reads the amount from the save by storage id, so it needs no reference to the storage
    // component. An assertion on it also proves that the transfer reached the save.
    int Wood(const std::string& storage) {
        return SaveArea<ResourceStorageArea>(save)->GetResource(storage, ResourceType::Wood);
    }

private:
    void Begin() { InstallSettings(kReceiverSettings); }
};

// The parentheses pick the constructor of a count and a value: Repeat(10, 3) is 10, 10, 10. Braces
// would ask for a list of the two numbers instead.
std::vector<int> Repeat(int value, int times) {
    return std::vector<int>(static_cast<std::size_t>(times), value);
}

// Takes the first list by value and extends that copy, so calls can be nested to spell out a run
// of steps.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The price of 1000 and the bag of 2000 are large enough that neither caps a step here, so the
// amounts show the growth of the step alone.
TEST_F(ResourceReceiversTest, AStandingCollectorDeliversInGrowingStepsAndMovingOnlyPauses) {
    auto hero = NewHero(2000);
    auto receiver = NewReceiver<LimitedResourceReceiver>("Site", "Big");
    StepFrames(2, 0.1f);
    receiver->TryStartReceiving(*hero);

    // 25 frames give 24 deliveries, as one frame passes without any. They add up to 10 + 100 + 400
    // = 510, and the four frames at the end of the test can raise that to 910 at most, still below
    // the price.
    EXPECT_EQ(Deliveries(*receiver, 25), Join(Join(Repeat(1, 10), Repeat(10, 10)), Repeat(100, 4)))
        << "1 per 0.1 s for a second, then 10, then 100";

    // Walking: nothing moves, and the step is kept.
    std::vector<int> whileWalking;
    auto record = receiver->ResourceReceived.Add([&](int n) { whileWalking.push_back(n); });
    for (int i = 0; i < 5; ++i) {
        // The position differs in every frame, so the hero counts as moving for all five; a
        // repeated position would let him stand still.
        hero->Transform().SetPosition({static_cast<float>(i + 1), 0, 0});
        StepFrame(0.1f);
    }
    receiver->ResourceReceived.Remove(record);
    EXPECT_TRUE(whileWalking.empty());
    // A step that had started over would deliver 1s in these four frames. A last delivery of 100
    // shows that walking paused the transfer without resetting it.
    EXPECT_EQ(Deliveries(*receiver, 4).back(), 100);
}

// Both receivers want the same collector, and each asks for 40 wood, more than the bag ever holds.
// Neither can become full, so only an empty bag can end a turn.
TEST_F(ResourceReceiversTest, AnEmptyBagResetsTheStepAndLetsAnotherReceiverTakeItsTurn) {
    auto hero = NewHero(15);
    auto first = NewReceiver<LimitedResourceReceiver>("First", "Hut");
    auto second = NewReceiver<LimitedResourceReceiver>("Second", "Hut");
    StepFrames(2, 0.1f);
    first->TryStartReceiving(*hero);
    second->TryStartReceiving(*hero);

    // At a step of 1 for ten cycles and then up to 10, the 15 wood are gone well before twenty
    // frames pass. The remaining frames therefore include the failed cycle that frees the
    // collector.
    StepFrames(20, 0.1f);
    EXPECT_EQ(Wood("First"), 15) << "the first holds the collector until a cycle fails";
    EXPECT_EQ(Wood("Second"), 0);

    (void)hero->GetResourceStorage()->AddResource(ResourceType::Wood, 3);
    StepFrames(3, 0.1f);
    // The sum proves that no wood is lost or doubled while the turn changes; how the last 3 units
    // are split is left open except that the second gets some.
    EXPECT_EQ(Wood("First") + Wood("Second"), 18);
    EXPECT_EQ(Wood("Second") > 0, true) << "released after the failed cycle, the second took";
    EXPECT_TRUE(hero->IsAvailable(*first));
}

// Ten steps of 1 and three of 10 make exactly 40, so the price is met after 13 steps. The bag of
// 50 keeps 10, while in developer mode a bag of 0 stays at 0 and the site still fills.
TEST_F(ResourceReceiversTest, ThePriceIsPaidAtItsLastUnitAndTheDevModeTakesNothing) {
    struct Case {
        const char* name;
        bool devMode;
        int heroWood;
        int expectedHeroWood;
    };

    const std::vector<Case> cases{
        {"paid from the bag", false, 50, 10},
        {"developer mode fills without taking", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SaveArea<ResourceStorageArea>(save)->SetIsResourceReceiversDevMode(c.devMode);
        auto hero = NewHero(c.heroWood);
        auto receiver = NewReceiver<LimitedResourceReceiver>("Site", "Hut");
        int full = 0;
        receiver->Full.Add([&] { ++full; });
        StepFrames(2, 0.1f);
        receiver->TryStartReceiving(*hero);
        // Far more frames than the 13 steps need, so a second Full, a second XP grant or wood
        // taken beyond the price would show up below.
        StepFrames(40, 0.1f);
        EXPECT_EQ(Wood("Site"), 40);
        EXPECT_EQ(Wood("PlayerStorage"), c.expectedHeroWood);
        EXPECT_EQ(full, 1);
        EXPECT_TRUE(receiver->IsFull());
        EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(), 12);
        EXPECT_EQ(productionServices->analytics, (std::vector<std::string>{"build Id=Hut"}));
    }
}

// Calls TryReceive once without stepping frames, so each list holds the result of a single
// exchange. With no room the call returns false, yet it still reports a delivery of 0, one fill
// update and one flight.
TEST_F(ResourceReceiversTest, AnExchangeThatAddsNothingStillFliesAndReportsIt) {
    struct Case {
        const char* name;
        int room;
        bool moved;
        int added;
    };

    const std::vector<Case> cases{
        {"room for 2 of 5", 2, true, 2},
        {"no room", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto hero = NewHero(5);
        auto receiver = NewReceiver<LimitedResourceReceiver>("Site", "Hut");
        // The limit is set below the price of 40, so the room and not the price decides: of the 5
        // offered, 2 or 0 arrive and the rest stays in the bag.
        receiver->GetResourceStorage()->SetResourceLimit(c.room);
        std::vector<int> received;
        std::vector<float> fills;
        receiver->ResourceReceived.Add([&](int n) { received.push_back(n); });
        receiver->FillAmountUpdated.Add([&](float fill) { fills.push_back(fill); });

        EXPECT_EQ(receiver->TryReceive(*hero, 5), c.moved);
        EXPECT_EQ(received, std::vector<int>{c.added});
        EXPECT_EQ(fills.size(), 1u);
        EXPECT_EQ(productionServices->transfers,
                  std::vector<std::string>{"Wood PlayerStorage > Site"});
        EXPECT_EQ(Wood("Site"), c.added);
        EXPECT_EQ(Wood("PlayerStorage"), 5 - c.added);
    }
}

// The cell and the monument have no XP in their price entries, so theirs comes from the XP
// settings. For a cell the box width chooses: 7 still counts as small and gives 3, 7.01 gives the
// big cell's 7, and no box gives 0.
TEST_F(ResourceReceiversTest, APurchaseGrantsTheXPOfItsKindAndRaisesFullAfterTheInterstitial) {
    struct Case {
        const char* name;
        const char* product;
        float boxWidth;
        int expectedXP;
        const char* expectedInterstitial;
        bool expectedBuildEvent;
    };

    const std::vector<Case> cases{
        {"settings XP", "Hut", 0, 12, "ad_interstitial_buy_land", true},
        {"cell 7 wide", "Level_Cell_9", 7, 3, "ad_interstitial_build_building", false},
        {"cell 7.01 wide", "Level_Cell_9", 7.01f, 7, "ad_interstitial_build_building", false},
        {"cell without a box", "Level_Cell_9", 0, 0, "ad_interstitial_build_building", false},
        {"monument", "Level_Monument_9", 0, 50, "ad_interstitial_buy_land", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        productionServices->holdAds = true;
        // Receivers of cells carry the cell in their storage id.
        auto receiver = NewReceiver<LimitedResourceReceiver>(c.product, c.product);
        // A width of 0 stands for a receiver without a collider, not for a collider of width 0.
        if (c.boxWidth > 0) {
            receiver->SceneObject()->AddComponent<Engine::BoxCollider>()->SetSize(
                {c.boxWidth, 1, 1});
        }
        int full = 0;
        receiver->Full.Add([&] { ++full; });
        receiver->Purchase();
        // XP, the advert request and the build event are already there while the advert is open;
        // only Full is held back until CloseAds.
        EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(), c.expectedXP);
        EXPECT_EQ(productionServices->interstitials,
                  (std::vector<std::string>{c.expectedInterstitial}));
        EXPECT_EQ(productionServices->analytics.size(), c.expectedBuildEvent ? 1u : 0u);
        EXPECT_EQ(full, 0) << "Full waits for the advert";
        productionServices->CloseAds();
        EXPECT_EQ(full, 1);
    }
}

// The lock must be set before Purchase, which grants the XP at once: the hut's 12 go to the
// tutorial's count and the normal XP stays 0.
TEST_F(ResourceReceiversTest, ATutorialPurchaseParksItsXP) {
    auto receiver = NewReceiver<LimitedResourceReceiver>("Site", "Hut");
    receiver->SetIsLockedByTutorial(true);
    receiver->Purchase();
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->XP(), 0);
    EXPECT_EQ(SaveArea<ExperienceArea>(save)->TutorialXP(), 12);
}

TEST_F(ResourceReceiversTest, PurchasesInTheSaveDecideFullnessAndUndoing) {
    // The save is given the storage id "Bought", not the product id "Hut", and before the receiver
    // exists, so the receiver finds itself purchased as soon as it is enabled.
    SaveArea<PurchasesArea>(save)->PurchaseProduct("Bought", false);
    auto bought = NewReceiver<LimitedResourceReceiver>("Bought", "Hut");
    EXPECT_TRUE(bought->IsFull()) << "full without resources";

    // Built by hand instead of with NewReceiver, which returns an enabled receiver: the
    // first-enable flag has to be set before the object is switched on.
    auto gift = NewStorage("Gift");
    gift->SceneObject()->SetActive(false);
    auto onFirstEnable = gift->SceneObject()->AddComponent<LimitedResourceReceiver>();
    onFirstEnable->SetProductId("Hut");
    onFirstEnable->SetResourceStorage(gift);
    onFirstEnable->SetPurchasedOnFirstEnable(true);
    gift->SceneObject()->SetActive(true);
    EXPECT_TRUE(onFirstEnable->IsFull());
    int emptied = 0;
    onFirstEnable->Empty.Add([&] { ++emptied; });
    onFirstEnable->UnPurchase();
    EXPECT_EQ(emptied, 1);
    EXPECT_FALSE(onFirstEnable->IsFull()) << "the first-enable purchase happens once per save";

    auto forced = NewReceiver<LimitedResourceReceiver>("Forced", "Hut");
    forced->ForcePurchase(true);
    // A forced purchase also fills the storage with the whole price, although no collector paid.
    // Undoing a revocable one empties it again, as the last receiver shows.
    EXPECT_EQ(Wood("Forced"), 40);
    forced->UnPurchase();
    EXPECT_TRUE(forced->IsFull()) << "an irrevocable purchase is kept";
    EXPECT_EQ(Wood("Forced"), 40);

    auto revocable = NewReceiver<LimitedResourceReceiver>("Revocable", "Hut");
    revocable->ForcePurchase();
    revocable->UnPurchase();
    EXPECT_FALSE(revocable->IsFull());
    EXPECT_EQ(Wood("Revocable"), 0);
}

TEST_F(ResourceReceiversTest, AReceiverOpensWhenEveryParentIsFull) {
    auto hut = NewReceiver<LimitedResourceReceiver>("HutSite", "Hut");
    // Filled before the gate is created, so that its parent product "Hut" can be found among the
    // island's receivers when the gate checks its lock.
    productionServices->islandReceivers = {hut.Get()};
    auto gate = NewReceiver<LimitedResourceReceiver>("GateSite", "Gate");
    EXPECT_TRUE(gate->IsLockedByParent());
    EXPECT_FALSE(gate->IsInitialized());
    int opened = 0;
    gate->AllParentsFull.Add([&] { ++opened; });
    // The bag of 10 would cover the gate's price of 5, so an empty site after ten frames is due to
    // the lock and not to a lack of wood.
    auto hero = NewHero(10);
    gate->TryStartReceiving(*hero);
    StepFrames(10, 0.1f);
    EXPECT_EQ(Wood("GateSite"), 0) << "a locked receiver ignores collectors";

    hut->ForcePurchase();
    // No frame is stepped after the hut's purchase: the gate must open within the ForcePurchase
    // call itself.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(gate->IsLockedByParent());
    EXPECT_TRUE(gate->IsInitialized());
}

// Follows a blueprint through two separate states of the save: bought, which opens the receiver,
// and used, which is set once a collector stands there. Both are keyed by the product "Shed", not
// by the storage "ShedSite".
TEST_F(ResourceReceiversTest, HandingInTheBlueprintTakesItsShowBeforeTheDelivery) {
    auto templates = Engine::SceneObject::Create("IndicatorTemplates");
    templates->SetActive(false);
    auto indicator = Engine::SceneObject::Create("Indicator", templates->Transform())
                         ->AddComponent<BlueprintLockIndicator>();
    // The factory and its template are in the scene before the shed is created, ready for the
    // indicator that the shed shows.
    Engine::SceneObject::Create("Factories")
        ->AddComponent<BlueprintLockIndicatorFactory>()
        ->SetTemplate(indicator);
    auto hero = NewHero(10);
    auto shed = NewReceiver<LimitedResourceReceiver>("ShedSite", "Shed");
    EXPECT_TRUE(shed->IsLockedByBlueprint());
    EXPECT_FALSE(shed->IsInitialized());
    SaveArea<PurchasesArea>(save)->PurchaseBlueprintProduct("Shed");
    EXPECT_TRUE(shed->IsInitialized()) << "the bought blueprint opens the receiver";
    int used = 0;
    shed->BlueprintUsed.Add([&] { ++used; });
    StepFrames(2, 0.1f);
    shed->TryStartReceiving(*hero);
    StepFrames(2, 0.1f);
    EXPECT_TRUE(SaveArea<PurchasesArea>(save)->IsProductBlueprintUsed("Shed"));

    // Eight frames, 0.8 s, have passed since the start, less than the 0.75 + 0.15 = 0.9 s of the
    // show. The next seven bring it to 1.5 s, after which ten frames suffice for 5 wood at 1 a
    // step.
    StepFrames(6, 0.1f);
    EXPECT_EQ(used, 0) << "the indicator shows for 0.75 s, the price 0.15 s later";
    EXPECT_TRUE(services->vfx.empty());
    EXPECT_EQ(Wood("ShedSite"), 0);
    StepFrames(7, 0.1f);
    EXPECT_EQ(used, 1);
    ASSERT_EQ(services->vfx.size(), 1u);
    EXPECT_EQ(services->vfx[0].type, CustomVfxType::FxFirePoof);
    StepFrames(10, 0.1f);
    EXPECT_EQ(Wood("ShedSite"), 5);
    EXPECT_TRUE(shed->IsFull());
}

// BeginInteraction is called directly, so neither a collider nor the mask plays a part. In the
// second case three steps of 1 fill the room of 3, and the later steps move nothing.
TEST_F(ResourceReceiversTest, APlainReceiverTakesWhatItsRoomAllowsInGrowingSteps) {
    struct Case {
        const char* name;
        int room;
        std::vector<int> expectedStored;
    };

    // The stored wood after each second.
    const std::vector<Case> cases{
        {"35 wood: ten 1s, then 10, 10 and 5", 1000, {10, 35, 35}},
        {"room 3: at most 3 per step", 3, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto hero = NewHero(35);
        auto storage = NewStorage("Pile");
        storage->SetResourceLimit(c.room);
        auto receiver = storage->SceneObject()->AddComponent<ResourceReceiver>();
        receiver->SetResourceStorage(storage);
        receiver->BeginInteraction(*hero->GetResourceStorage());
        std::vector<int> stored;
        for (int second = 0; second < 3; ++second) {
            StepFrames(10, 0.1f);
            stored.push_back(Wood("Pile"));
        }
        EXPECT_EQ(stored, c.expectedStored);
        // Whatever did not fit must still be in the bag: 35 + 0 in the first case, 3 + 32 in the
        // second.
        EXPECT_EQ(Wood("PlayerStorage") + Wood("Pile"), 35);
    }
}

// The id is compared on every call, so renaming the worker to a word of the mask admits him at
// once, without setting the mask again.
TEST_F(ResourceReceiversTest, APlainReceiverAdmitsOnlyTheCollectorsOfItsMask) {
    auto worker = NewCollector("Worker", "Bag");
    auto receiver = NewStorage("Pile")->SceneObject()->AddComponent<ResourceReceiver>();
    receiver->SetAllowCollectorMask("Player BoatPlayer");
    EXPECT_FALSE(receiver->IsValid(*worker));
    worker->SetId("BoatPlayer");
    EXPECT_TRUE(receiver->IsValid(*worker));
}

TEST_F(ResourceReceiversTest, AMultiStageReceiverAsksEachStagesPriceInTurn) {
    auto tower = NewReceiver<MultyStageResourceReceiver>("TowerSite", "Tower");
    EXPECT_EQ(tower->TotalStages(), 3);
    std::vector<int> required;
    // One round more than there are stages. MarkPurchased moves on to the next stage and
    // ResetState clears the finished one, so the fourth round asks for 0 but is still counted as a
    // purchase, which makes 4.
    for (int stage = 0; stage < 4; ++stage) {
        required.push_back(tower->ResourcesRequired());
        tower->MarkPurchased();
        tower->ResetState();
    }
    EXPECT_EQ(required, (std::vector<int>{2, 3, 4, 0}));
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->GetMultyStageProductPurchasesCount("TowerSite"), 4);
    EXPECT_TRUE(tower->IsFull()) << "past the last stage the price is empty";

    // A product without stage prices behaves like a finished one: nothing is required, so it is
    // full from the start.
    auto unknown = NewReceiver<MultyStageResourceReceiver>("Nowhere", "NoSuchTower");
    EXPECT_EQ(unknown->TotalStages(), 0);
    EXPECT_TRUE(unknown->IsFull());
}

TEST_F(ResourceReceiversTest, AMultipurposeReceiverTakesTheOrderItIsGiven) {
    auto hero = NewHero(50);
    auto berth = NewReceiver<MultipurposeResourceReceiver>("Berth", "");
    berth->AddResourceSets({ResourceSet::Create(ResourceType::Wood, 4)});
    EXPECT_EQ(berth->ResourcesRequired(), 4);
    StepFrames(2, 0.1f);
    berth->TryStartReceiving(*hero);
    // Ten frames leave time for more than the four steps of 1 that the order needs, so a stored
    // amount of exactly 4 also shows that delivery stops at the total.
    StepFrames(10, 0.1f);
    EXPECT_TRUE(berth->IsFull());
    EXPECT_EQ(Wood("Berth"), 4);

    // Without the reset the second order would add to the first and require 10, with 4 already
    // stored. After it only the new 6 count, and 0 of 6 is not full.
    berth->ResetState();
    berth->AddResourceSet(ResourceSet::Create(ResourceType::Wood, 6));
    EXPECT_EQ(Wood("Berth"), 0);
    EXPECT_EQ(berth->ResourcesRequired(), 6);
    EXPECT_FALSE(berth->IsFull());
}

}  // namespace
}  // namespace Game
