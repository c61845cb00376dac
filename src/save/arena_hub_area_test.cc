/*
 * Checks the arena hub part of the save through a whole GameSaveData, with settings installed from
 * JSON and recording services as the clocks. The store tests install a product list, read the
 * slots and follow how purchases, elapsed time and changed settings alter slots and records.
 * Reading is itself what updates the store, so the order of the expectations matters. The other
 * tests cover visits, shop offers, ability demos and the saved form.
 */
#include "save/arena_hub_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Hub store settings of `slots` slots over products of one purchase a day priced in Money;
// `extra` products follow them (JSON objects).
void InstallStore(int products, int slots, const std::string& extra = "") {
    std::string list;
    for (int i = 0; i < products; ++i) {
        list += std::string(i == 0 ? "" : ", ") + R"({"_price": {"_type": "Money"}})";
    }
    // The comma is added only after a non-empty list, so zero products with extra ones still make
    // valid JSON.
    if (!extra.empty()) {
        list += (list.empty() ? "" : ", ") + extra;
    }
    Testing::InstallSettings(R"({"_inventorySettings": {"_arenaHubStoreProductSlots": )"
                             + std::to_string(slots) + R"(, "_arenaHubStoreData": [)" + list
                             + "]}}");
}

// The services are installed before each test body runs and taken away before the members are
// destroyed.
class ArenaHubAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    ArenaHubAreaTest() { GameSaveServices::SetCurrent(_services); }

    ~ArenaHubAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Goes through the getter, so calling it also creates the records or rebuilds them after a
    // change of the product count.
    std::vector<int> Sells() {
        std::vector<int> sells;
        for (const auto& record : _save.GetArenaHubStorePurchasesData()) {
            sells.push_back(record.SellsCount());
        }
        return sells;
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(ArenaHubAreaTest, TheSlotsShowTheFirstProductsAndABoughtUpOneMakesWayForTheLeastSold) {
    InstallStore(4, 2);
    EXPECT_THAT(_save.GetArenaHubStoreActiveProductsIdx(), ElementsAre(0, 1));
    EXPECT_THAT(Sells(), ElementsAre(1, 1, 0, 0));

    // The getter returns a const list, and the test needs to record purchases in it. The reference
    // stays usable below because the product count does not change.
    auto& purchases =
        const_cast<std::vector<TimeLimitedPurchaseData>&>(_save.GetArenaHubStorePurchasesData());
    purchases[0].TrackNewPurchase();  // its limit
    // Products 2 and 3 are both free with a count of 0, so the lower index takes slot 0.
    EXPECT_THAT(_save.GetArenaHubStoreActiveProductsIdx(), ElementsAre(2, 1));
    EXPECT_THAT(Sells(), ElementsAre(1, 1, 1, 0));
    // The replaced product loses its purchase and period but keeps its sells count of 1, as the
    // line above shows.
    EXPECT_EQ(purchases[0].PurchaseCount(), 0);
    EXPECT_EQ(purchases[0].PeriodStartTime(), 0);

    // A day later both shown products ran out of time: 3 and 0 (sold once, before 1) follow.
    _services->deviceNow = _services->deviceNow.AddDays(1);
    // Slots are handled in order. Slot 0 picks 3, whose count is 0, over 0 with a count of 1; slot
    // 1 then finds 0 and 2 at 1 each and takes 0. Exactly one day is enough, since the end of the
    // period is exclusive.
    EXPECT_THAT(_save.GetArenaHubStoreActiveProductsIdx(), ElementsAre(3, 0));
}

TEST_F(ArenaHubAreaTest, AnotherProductCountWipesTheRecordsAndAnotherSlotCountTrims) {
    InstallStore(5, 5);
    // Called to fill all five slots, so that the smaller slot count below has something to trim.
    _save.GetArenaHubStoreActiveProductsIdx();
    // The save belongs to the fixture and keeps its records and slots while the settings change
    // around it.
    Runtime::ResetProcessState();
    InstallStore(5, 3);
    EXPECT_THAT(_save.GetArenaHubStoreActiveProductsIdx(), ElementsAre(0, 1, 2));

    Runtime::ResetProcessState();
    InstallStore(6, 3);
    // This read finds five records for six products and triggers the wipe, which also refills the
    // three slots.
    EXPECT_THAT(Sells(), ElementsAre(1, 1, 1, 0, 0, 0));  // fresh records, first products
    EXPECT_THAT(_save.GetArenaHubStoreActiveProductsIdx(), ElementsAre(0, 1, 2));
}

TEST_F(ArenaHubAreaTest, ValidityFollowsLimitPeriodAndPriceAndAnExhaustedStoreKeepsItsSlots) {
    // An unlimited product priced in an unknown resource; a daily one priced so; an unlimited one
    // without a limit, which stays until its one purchase.
    InstallStore(0, 2,
                 R"({"_period": "Unlimited", "_maxPurchaseLimit": 2, "_price": {"_type": "Wood"}},
                    {"_price": {"_type": "Wood"}},
                    {"_period": "Unlimited", "_maxPurchaseLimit": 0, "_price": {"_type": "Money"}})");
    auto& purchases =
        const_cast<std::vector<TimeLimitedPurchaseData>&>(_save.GetArenaHubStorePurchasesData());
    // Unlimited products pass before the price is looked at, so the unknown resource does not
    // matter here.
    EXPECT_TRUE(_save.CheckArenaHubStoreProductValidity(0));
    EXPECT_FALSE(_save.CheckArenaHubStoreProductValidity(1));
    EXPECT_TRUE(_save.CheckArenaHubStoreProductValidity(2));
    // With three products, 3 is the first index past the end.
    EXPECT_FALSE(_save.CheckArenaHubStoreProductValidity(3));
    EXPECT_FALSE(_save.CheckArenaHubStoreProductValidity(-1));
    // The limit of 0 is raised to 1, so a single purchase reaches it.
    purchases[2].TrackNewPurchase();
    EXPECT_FALSE(_save.CheckArenaHubStoreProductValidity(2));

    Runtime::ResetProcessState();
    InstallStore(2, 2);
    // The records shrink from three to two, but no slot list exists yet, so the wipe fills nothing
    // and the list is created afterwards.
    EXPECT_THAT(_save.GetArenaHubStoreActiveProductsIdx(), ElementsAre(0, 1));
    Runtime::ConsoleCapture console;
    // Both products occupy slots, so none is free and the slots must stay as they are.
    EXPECT_EQ(_save.ReplaceHubStoreActiveIndex(0), std::nullopt);
    EXPECT_THAT(_save.GetArenaHubStoreActiveProductsIdx(), ElementsAre(0, 1));
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_THAT(console.Entries()[0].message, HasSubstr("no free product"));
}

TEST_F(ArenaHubAreaTest, VisitsCountWithinADayAndShopOffersAreKeptPerKind) {
    _save.AddArenaVisitCount("arena");
    _save.AddArenaVisitCount("arena");
    EXPECT_EQ(_save.GetArenaVisitCount("arena"), 1);  // the clock never ran: a day ago and more
    // Once the clock has run, the two visits below raise the count from 1 to 3.
    _save.GetArenaTimeContainer("arena").UpdateLastIterationTime(0);
    _save.AddArenaVisitCount("arena");
    _save.AddArenaVisitCount("arena");
    EXPECT_EQ(_save.GetArenaVisitCount("arena"), 3);
    // Exactly one day is no longer within the day, so the count restarts at 1.
    _services->now = _services->now.AddDays(1);
    _save.AddArenaVisitCount("arena");
    EXPECT_EQ(_save.GetArenaVisitCount("arena"), 1);

    _save.SetLastOfferedShopItem(EquipmentItemType::Helmet, " ");
    EXPECT_FALSE(_save.ShopItemsWasOffered(EquipmentItemType::Helmet));
    _save.SetLastOfferedShopItem(EquipmentItemType::Helmet, "helmet_1");
    EXPECT_EQ(*_save.GetLastOfferedShopItem(EquipmentItemType::Helmet), "helmet_1");
    EXPECT_FALSE(_save.IsRandomOfferedShopItem(EquipmentItemType::Armor));
    // The read above is what created this entry, with the value false.
    EXPECT_TRUE(Testing::DocumentOf(_save)["_randomOfferedShopItems"].contains("Armor"));
}

TEST_F(ArenaHubAreaTest, AbilityDemosFollowTheListRoundAndRound) {
    Testing::InstallSettings(R"({"_arenaSettings": {"_abilityDemoList": ["Curse", "Frozen"]}})");
    std::vector<AbilityAttackType> demos;
    for (int i = 0; i < 3; ++i) {
        demos.push_back(_save.GetNextAbilityDemo());
    }
    EXPECT_THAT(demos, ElementsAre(AbilityAttackType::Curse, AbilityAttackType::Frozen,
                                   AbilityAttackType::Curse));
    // The saved index counts the calls and is not wrapped to the two demos.
    EXPECT_EQ(Testing::DocumentOf(_save)["_abilityDemoIndex"],
              Testing::CanonicalJson(Testing::BsonFrom(R"({"v": 3})"))["v"]);
}

TEST_F(ArenaHubAreaTest, TheAreaReadsBackKeyForKey) {
    // Gives each entry of Fields() a value other than its default; a field added there needs a
    // value here to be covered.
    Testing::ExpectRoundTrip(R"({
        "_lastHealthPotionsRewardedTime": 1767225600, "_lastOrbsShardsRewardedTimes": {"2": 17},
        "_arenaTimeContainers": {"a": {"t": {"$date": {"$numberLong": "1767225600000"}},
                                       "i": 0.0}},
        "_arenaVisitCounts": {"a": 2}, "_abilityDemoIndex": 3, "_isBonusLootCollected": true,
        "_lastOfferedShopItems": {"Helmet": "helmet_1"}, "_randomOfferedShopItems": {"Armor": true},
        "_lastShopItemsOfferTime": {"$date": {"$numberLong": "1767225600000"}},
        "_arenaHubStorePurchases": [{"_periodStartTime": 1767225600, "_purchaseCount": 1,
                                     "_sellsCount": 2}],
        "_arenaHubStoreActiveProductsIdx": [0]
    })");
}

}  // namespace
}  // namespace Game
