/*
 * Checks the purchase side of a save through the GameSaveData facade: products, blueprints, forced
 * purchases and reversals, upgrades, tool repair, in-app counts and the stored form. Each test
 * gets a fresh save, installed settings and a recording service object from one fixture. The save
 * reports outward through that service object, so tests read its `calls` list to see what was
 * announced and its order, and read the save itself for the state left behind. Several tests clear
 * `calls` after their setup so that the final list holds just the step under test.
 */
#include "save/purchases_area.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Members are built before the constructor body runs, so `_save` is constructed before the
// services and settings are installed; the save calls in the tests come after both. `_services` is
// declared first and therefore outlives `_save`.
class PurchasesAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    PurchasesAreaTest() {
        GameSaveServices::SetCurrent(_services);
        // Sawmill needs a blueprint and costs 10 wood and 4 stone. Axe starts at level 1 and
        // FishingRod at 0; other upgrade types have no descriptor here, which the upgrade level
        // test relies on.
        Testing::InstallSettings(R"({
            "_productsSettings": {"_prepurchasedTrees": false, "_priceDescriptorsOverrides": [
                {"_id": "Sawmill", "_blueprintRequired": true,
                 "_price": [{"_type": "Wood", "_count": 10}, {"_type": "Stone", "_count": 4}]}]},
            "_upgradeSettings": {"_upgradeEconomyDescriptors": [
                {"_upgradeType": "Axe", "_initialLevel": 1},
                {"_upgradeType": "FishingRod", "_initialLevel": 0}]}})");
    }

    // Takes the recording services out of the global slot before the members are destroyed, so the
    // next test does not start with this one's recorder.
    ~PurchasesAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

// The two counters start differently: an endless product reads -1 before the first purchase and
// then one less than the number bought, while a multi-stage product reads the plain number. Three
// purchases of each give 2 and 3.
TEST_F(PurchasesAreaTest, EndlessAndMultiStageProductsCountTheirPurchases) {
    struct Case {
        int purchases;
        int endless;
        int stages;
    };

    for (const Case& c : {Case{0, -1, 0}, Case{1, 0, 1}, Case{3, 2, 3}}) {
        // A save per case keeps the counts of one case out of the next.
        GameSaveData save;
        for (int i = 0; i < c.purchases; ++i) {
            save.PurchaseEndlessProduct("Well");
            save.PurchaseMultyStageProduct("Bridge");
        }
        EXPECT_EQ(save.GetEndlessProductPurchasesCount("Well"), c.endless) << c.purchases;
        EXPECT_EQ(save.GetMultyStageProductPurchasesCount("Bridge"), c.stages) << c.purchases;
    }
    // The order-done count is stored apart from the purchases: it is set to 4 here on a save where
    // no Bridge stage was bought, and an unknown id reads 0.
    _save.SetMultyStageProductOrderDoneCount("Bridge", 4);
    EXPECT_EQ(_save.GetMultyStageProductOrderDoneCount("Bridge"), 4);
    EXPECT_EQ(_save.GetMultyStageProductOrderDoneCount("Other"), 0);
}

// The second argument of PurchaseProduct makes the purchase permanent. Reverting such a product
// returns false and leaves it purchased, while the ordinary one is removed and returns true.
TEST_F(PurchasesAreaTest, APermanentPurchaseIsNeverReverted) {
    _save.PurchaseProduct("Sawmill", true);
    _save.PurchaseProduct("Fence", false);
    EXPECT_FALSE(_save.RevertProductPurchase("Sawmill"));
    EXPECT_TRUE(_save.RevertProductPurchase("Fence"));
    EXPECT_TRUE(_save.IsProductPurchased("Sawmill"));
    EXPECT_FALSE(_save.IsProductPurchased("Fence"));

    // Fence is no longer purchased at this point, so the special transaction mark does not depend
    // on the purchase record.
    _save.AddProductSpecialPurchaseTransaction("Fence");
    EXPECT_TRUE(_save.HasProductSpecialPurchaseTransaction("Fence"));
    _save.RemoveProductSpecialPurchaseTransaction("Fence");
    EXPECT_FALSE(_save.HasProductSpecialPurchaseTransaction("Fence"));

    // A blank island id is dropped instead of stored, so asking for it later still answers false.
    _save.MysteryIslandWasOpened(" ");
    _save.MysteryIslandWasOpened("DistantIsland_7");
    EXPECT_TRUE(_save.WasMysteryIslandOpened("DistantIsland_7"));
    EXPECT_FALSE(_save.WasMysteryIslandOpened(" "));
}

// Buying the same blueprint twice raises the event once, sends one analytics item and counts as
// one blueprint. The item name is the product id with "Blueprint" appended.
TEST_F(PurchasesAreaTest, ABlueprintIsReportedAndAnnouncedOnce) {
    int announced = 0;
    _save.BlueprintPurchased.Add([&](const std::string& id) {
        EXPECT_EQ(id, "Monument1");
        ++announced;
    });
    _save.PurchaseBlueprintProduct("Monument1");
    _save.PurchaseBlueprintProduct("Monument1");
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(_services->calls, ElementsAre("TrackItem Monument1Blueprint"));
    EXPECT_EQ(_save.GetPurchasedBlueprintsCount(), 1);

    // Using a blueprint does not block its reversal. The second reversal returns false because
    // nothing is left to take back.
    _save.UseBlueprintProduct("Monument1");
    EXPECT_TRUE(_save.IsProductBlueprintUsed("Monument1"));
    EXPECT_TRUE(_save.RevertBlueprintProductPurchase("Monument1"));
    EXPECT_FALSE(_save.RevertBlueprintProductPurchase("Monument1"));
}

// The forced reversal takes the product id, the receiver id and a flag that decides whether the
// blueprint goes too. Three receivers show the outcomes: one with an island object, one without,
// and one bought permanently.
TEST_F(PurchasesAreaTest, AForcedReversalClearsTheReceiverAndUnPurchasesItsIslandObject) {
    Testing::FakeReceiver receiver(*_services, "Level_sawmill", "Sawmill");
    // Registering the receiver under its id lets the save find the island object. Level_fence and
    // Level_gate get none, so no UnPurchase call is expected for them.
    _services->receivers["Level_sawmill"] = &receiver;
    for (const char* id : {"Level_sawmill", "Level_fence", "Level_gate"}) {
        // The comparison is true just for Level_gate, which makes that purchase permanent.
        _save.PurchaseProduct(id, std::string(id) == "Level_gate");
        _save.AddResource(id, ResourceType::Wood, 5, "p");
    }
    _save.PurchaseBlueprintProduct("Sawmill");
    _save.PurchaseBlueprintProduct("Fence");
    // Buying the two blueprints recorded TrackItem calls; dropping them leaves the reversals alone
    // in the list.
    _services->calls.clear();

    _save.RevertProductPurchaseForce("Sawmill", "Level_sawmill", true);
    _save.RevertProductPurchaseForce("Fence", "Level_fence", false);
    _save.RevertProductPurchaseForce("Gate", "Level_gate", true);  // permanent: nothing

    EXPECT_THAT(_services->calls, ElementsAre("UnPurchase Level_sawmill"));
    // Sawmill was reversed with the flag true and loses its blueprint. Fence was reversed with
    // false and keeps it, although its receiver is emptied all the same.
    EXPECT_FALSE(_save.IsProductBlueprintPurchased("Sawmill"));
    EXPECT_TRUE(_save.IsProductBlueprintPurchased("Fence"));
    EXPECT_EQ(_save.GetResource("Level_sawmill", ResourceType::Wood), 0);
    EXPECT_EQ(_save.GetResource("Level_fence", ResourceType::Wood), 0);
    // The permanent purchase keeps its 5 wood as well as its purchased state, so the reversal
    // stops before touching the receiver's storage.
    EXPECT_EQ(_save.GetResource("Level_gate", ResourceType::Wood), 5);
    EXPECT_TRUE(_save.IsProductPurchased("Level_gate"));
}

// One call takes a product id and three storage ids. The blueprint is looked up by product id, the
// purchase and its special transaction by receiver id, and the stone is cleared under all three
// storage ids.
TEST_F(PurchasesAreaTest, TotalRemovalClearsEveryStorageOfAPurchaseThatIsNotPermanent) {
    for (const char* id : {"receiver", "storage", "entity"}) {
        _save.AddResource(id, ResourceType::Stone, 2, "p");
    }
    // The purchase is recorded under the receiver id, not under "Tower", and is not permanent,
    // which lets the removal go ahead.
    _save.PurchaseProduct("receiver", false);
    _save.AddProductSpecialPurchaseTransaction("receiver");
    _save.PurchaseBlueprintProduct("Tower");

    _save.TryTotalyRemoveProductRecord("Tower", "receiver", "storage", "entity");
    EXPECT_FALSE(_save.IsProductPurchased("receiver"));
    EXPECT_FALSE(_save.HasProductSpecialPurchaseTransaction("receiver"));
    EXPECT_FALSE(_save.IsProductBlueprintPurchased("Tower"));
    for (const char* id : {"receiver", "storage", "entity"}) {
        EXPECT_EQ(_save.GetResource(id, ResourceType::Stone), 0) << id;
    }
}

// With enough monument stages bought, the repair tops the player's map parts up to 2 or, when a
// whole map is already held, opens the island. 19 stages are too few and 45 are enough; the cases
// do not pin the exact limit between them.
TEST_F(PurchasesAreaTest, TheBigMonumentRepairGivesTheMissingMapParts) {
    struct Case {
        int stages;
        int partsHeld;
        int mapsHeld;
        int partsAfter;
        bool islandOpened;
    };

    // Holding 1 part gives 1 more, and holding 2 gives none, so repeating the repair cannot pile
    // parts up. The last case holds a map: no part is added and the island is opened instead.
    for (const Case& c : {Case{45, 1, 0, 2, false}, Case{45, 2, 0, 2, false},
                          Case{19, 0, 0, 0, false}, Case{45, 0, 1, 0, true}}) {
        GameSaveData save;
        for (int i = 0; i < c.stages; ++i) {
            save.PurchaseMultyStageProduct("BigMonumentPurchase");
        }
        save.AddResourceForPlayer(ResourceType::SpecialMapPart, c.partsHeld, "p", true);
        save.AddResourceForPlayer(ResourceType::SpecialMap, c.mapsHeld, "p", true);
        save.ValidateLevelBigMonument();
        EXPECT_EQ(save.GetResourceForPlayer(ResourceType::SpecialMapPart), c.partsAfter)
            << c.stages << " " << c.partsHeld;
        EXPECT_EQ(save.WasMysteryIslandOpened("DistantIsland_49_Monument"), c.islandOpened);
    }
}

// Forcing a purchase marks the receiver as purchased, grants the required blueprint and raises
// each resource to at least its price. When the island has the receiver object, the work is handed
// to that object instead.
TEST_F(PurchasesAreaTest, AForcedPurchaseFillsTheReceiverToThePriceUnlessTheIslandHoldsIt) {
    // 6 stone is more than the price of 4, so this resource must come through unchanged while wood
    // rises from 0 to 10.
    _save.AddResource("Level_sawmill", ResourceType::Stone, 6, "p");
    _save.ForcePurchaseProduct("Sawmill", "Level_sawmill", true);
    EXPECT_TRUE(_save.IsProductPurchased("Level_sawmill"));
    // The third argument was true, which makes the forced purchase permanent, so it cannot be
    // reverted.
    EXPECT_FALSE(_save.RevertProductPurchase("Level_sawmill"));
    EXPECT_TRUE(_save.IsProductBlueprintPurchased("Sawmill"));
    EXPECT_EQ(_save.GetResource("Level_sawmill", ResourceType::Wood), 10);
    EXPECT_EQ(_save.GetResource("Level_sawmill", ResourceType::Stone), 6);  // never taken away

    // The island's own receiver purchases itself; a purchased receiver is left alone.
    Testing::FakeReceiver receiver(*_services, "Level_fence", "Fence");
    _services->receivers["Level_fence"] = &receiver;
    _save.ForcePurchaseProduct("Fence", "Level_fence", false);
    // Level_sawmill is already purchased, so this call adds neither a second TrackItem nor a
    // ForcePurchase.
    _save.ForcePurchaseProduct("Sawmill", "Level_sawmill", false);
    EXPECT_THAT(_services->calls,
                ElementsAre("TrackItem SawmillBlueprint", "ForcePurchase Level_fence"));
    // The fake receiver just records the request. The save still shows Level_fence as not
    // purchased, which proves that the save did not mark it itself.
    EXPECT_FALSE(_save.IsProductPurchased("Level_fence"));
    EXPECT_FALSE(_save.PrePurchasedTrees());
}

// With an empty object id the index is the settings' initial level minus one: Axe 1 gives 0 and
// FishingRod 0 gives -1. A type without a descriptor, Pickaxe here, also reads -1, and -1 means
// locked. The container of a named object starts at 0 even for Pickaxe.
TEST_F(PurchasesAreaTest, UpgradeLevelsStartAtTheSettingsInitialLevel) {
    struct Case {
        const char* id;
        UpgradeType type;
        int levelIndex;
        bool unlocked;
    };

    for (const Case& c :
         {Case{"", UpgradeType::Axe, 0, true}, Case{"", UpgradeType::FishingRod, -1, false},
          Case{"", UpgradeType::Pickaxe, -1, false},
          Case{"Level_sawmill", UpgradeType::Pickaxe, 0, true}}) {
        EXPECT_EQ(_save.GetUpgradeLevelContainer(c.id, c.type).LevelIndex(), c.levelIndex)
            << c.id << Runtime::EnumName(c.type);
        // IsUpgradeUnlocked takes no object id, so it can be compared just for the rows with an
        // empty one.
        if (std::string(c.id).empty()) {
            EXPECT_EQ(_save.IsUpgradeUnlocked(c.type), c.unlocked) << Runtime::EnumName(c.type);
        }
    }
    // The container is kept: its callbacks see later changes.
    std::vector<std::string> changes;
    UpgradeLevelContainer& axe = _save.GetUpgradeLevelContainer("", UpgradeType::Axe);
    // Subscribing calls back at once with the current level and `changed` false, which is the
    // first "0" in the list. The handle must stay in scope for later calls to arrive.
    Runtime::ScopedSubscription held = axe.SubscribeLevelChanged([&](int level, bool changed) {
        changes.push_back(std::to_string(level) + (changed ? " changed" : ""));
    });
    // The level is set through a second lookup and the subscriber on `axe` hears it, so both
    // lookups reach one container. Setting 2 again afterwards is not reported.
    _save.GetUpgradeLevelContainer("", UpgradeType::Axe).SetLevelIndex(2);
    axe.SetLevelIndex(2);
    EXPECT_THAT(changes, ElementsAre("0", "2 changed"));
}

// Timers are held per object and upgrade type. Starting the same type again replaces its timer,
// another type runs beside it, and the object's map goes away when its last timer is stopped.
TEST_F(PurchasesAreaTest, AStartedUpgradeReplacesAnEarlierOneAndEndsWithItsObject) {
    std::vector<std::string> started;
    _save.UpgradeStarted.Add(
        [&](UpgradeType type, const std::string& id, const TimeContainer& timer) {
            started.push_back(Runtime::EnumName(type) + " " + id + " "
                              + std::to_string(timer.Interval()));
        });
    _save.StartUpgrade("Level_sawmill", UpgradeType::WorkerPower, 30);
    // Moving the clock between the two starts tells the timers apart: the one found later must
    // carry the new time, not the time of the first start.
    _services->now = _services->now.AddSeconds(10);
    _save.StartUpgrade("Level_sawmill", UpgradeType::WorkerPower, 60);
    _save.StartUpgrade("Level_sawmill", UpgradeType::WorkerBagCapacity, 5);
    // std::to_string prints six decimals, hence 30.000000.
    EXPECT_THAT(started, ElementsAre("WorkerPower Level_sawmill 30.000000",
                                     "WorkerPower Level_sawmill 60.000000",
                                     "WorkerBagCapacity Level_sawmill 5.000000"));
    TimeContainer* timer =
        _save.TryGetUpgradeTimeContainer("Level_sawmill", UpgradeType::WorkerPower);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->LastIterationTime(), _services->now);

    _save.StopUpgrade("Level_sawmill", UpgradeType::WorkerPower);
    EXPECT_TRUE(_save.IsUpgradeInProgress("Level_sawmill", UpgradeType::WorkerBagCapacity));
    _save.StopUpgrade("Level_sawmill", UpgradeType::WorkerBagCapacity);
    // Stopping an upgrade of an object that has none must be harmless.
    _save.StopUpgrade("Other", UpgradeType::WorkerBagCapacity);
    EXPECT_EQ(_save.TryGetDelayedUpgradeMap("Level_sawmill"), nullptr);
    EXPECT_EQ(_save.TryGetUpgradeTimeContainer("Level_sawmill", UpgradeType::WorkerPower), nullptr);
}

// A tool can be earned by a bought product or by a completed mission. The repair announces them in
// its own order: SwimmingTool was bought first but comes second.
TEST_F(PurchasesAreaTest, ToolsBoughtOrTaughtAreUnlocked) {
    _save.PurchaseProduct("SwimmingToolPurchase", false);
    _save.SetMissionCompleted("PurchaseFishingRod");
    _save.SetMissionCompleted("PurchaseLavaPump");
    // Drops whatever the purchase and the missions recorded, so the list shows just the repair.
    _services->calls.clear();
    _save.ValidateTools();
    EXPECT_THAT(_services->calls,
                ElementsAre("UnlockUpgrade FishingRod", "UnlockUpgrade SwimmingTool",
                            "UnlockUpgrade VacuumCleanerTool"));
}

// Counts are kept per product id and the total adds them up: 1 + 2 = 3. The mask matches a part of
// an id, so "pack" finds starter_pack_1.
TEST_F(PurchasesAreaTest, InAppPurchasesAreCountedPerProduct) {
    _save.TrackSuccessfulIAP("starter_pack_1");
    _save.TrackSuccessfulIAP("gems_2");
    _save.TrackSuccessfulIAP("gems_2");
    EXPECT_EQ(_save.GetSuccessfulIAPCount("gems_2"), 2);
    EXPECT_EQ(_save.GetSuccessfulIAPCount("gems_1"), 0);
    EXPECT_EQ(_save.TotalSuccessfulIAPs(), 3);
    EXPECT_TRUE(_save.HasSuccessfulIAPWithMask("pack"));
    EXPECT_FALSE(_save.HasSuccessfulIAPWithMask("vip"));
    const std::string ids[] = {"vip", "gems_2"};
    // One id with a purchase is enough: "vip" has none but gems_2 does. The one-element span below
    // holds just "vip" and so fails.
    EXPECT_TRUE(_save.HasSuccessfulIAPs(ids));
    EXPECT_FALSE(_save.HasSuccessfulIAPs(std::span(ids, 1)));
}

// Filled fields must be written back as they were read, including the milliseconds of a date and
// the empty object id as a map key.
TEST_F(PurchasesAreaTest, TheAreaRoundTrips) {
    Testing::ExpectRoundTrip(R"({
        "_purchasedProducts": ["a", "b"], "_permanentlyPurchasedProducts": ["a"],
        "_productSpecialTransactions": ["r"], "_purchasedEndlessProducts": {"well": 2},
        "_purchasedProductBlueprints": ["m"], "_usedProductBlueprints": ["m"],
        "_prepurchasedTrees": true, "_purchasedMultyStageProducts": {"bridge": 3},
        "_purchasedMultyStageProductsOrderDone": {"bridge": 1},
        "_upgradeScreenMoneyRewardUseCount": 4,
        "_lastUpgradeScreenMoneyTime": {"$date": {"$numberLong": "1767225600123"}},
        "_delayedUpgrades": {"Level_sawmill": {"WorkerPower": {"t": {"$date": {"$numberLong":
                             "1767225600000"}}, "i": 30.5}}},
        "_dedicatedUpgradeLevelContainers": {"": {"Axe": {"_levelIndex": 2}},
                                             "Level_sawmill": {"WorkerPower": {"_levelIndex": 0}}},
        "_additionalUpgradeSlotCount": 1, "_openedMysteryIslands": ["DistantIsland_49_Monument"],
        "_successfulIAPs": {"gems_2": 3}
    })");
    // A new save still writes these fields: empty containers as empty, and the unset date as the
    // first moment of year 1, which is why its milliseconds are negative.
    Testing::ExpectEntries(Testing::DocumentOf(_save), nlohmann::ordered_json::parse(R"({
        "_purchasedProducts": [], "_purchasedEndlessProducts": {}, "_prepurchasedTrees": false,
        "_lastUpgradeScreenMoneyTime": {"$date": {"$numberLong": "-62135596800000"}},
        "_additionalUpgradeSlotCount": {"$numberInt": "0"}
    })"));
}

}  // namespace
}  // namespace Game
