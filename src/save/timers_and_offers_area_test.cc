/*
 * Checks the area through a whole GameSaveData, partly by calling its methods and partly by
 * comparing the document it writes. Time comes from a recording services object whose clock the
 * tests move by hand. The document checks matter where a getter gives the same answer for a
 * missing entry and a default one, and the last test reads and writes a broad sample of the area's
 * keys.
 */
#include "save/timers_and_offers_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/application_info.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The area asks for the current services when it makes a transport, so the fixture sets them for
// the length of each test.
class TimersAndOffersAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Members are built before this body runs, so _services exists when it is handed over. _save
    // is built earlier too, before these services are current.
    TimersAndOffersAreaTest() { GameSaveServices::SetCurrent(_services); }

    // The body runs before the members are destroyed, so the current services are cleared while
    // _services is still alive.
    ~TimersAndOffersAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(TimersAndOffersAreaTest, PlacementWindowsCountUsesFromTheirStart) {
    // A placement that was never used reads as the epoch.
    EXPECT_EQ(_save.GetRewardedPlacementFirstUsedDate("shop"), Runtime::FromUnixTimeSeconds(0));
    _save.ResetPlacementUsageAmount("shop");  // never used: stays absent
    // The getter would give 0 with or without an entry, so only the document can show that the
    // reset added none.
    EXPECT_EQ(Testing::DocumentOf(_save)["_rewardedPlacementUsedCount"],
              nlohmann::ordered_json::object());
    _save.TrackPlacementUsageAmount("shop");
    _save.TrackPlacementUsageAmount("shop");
    EXPECT_EQ(_save.GetPlacementUsageAmount("shop"), 2);
    _save.ResetPlacementUsageAmount("shop");
    EXPECT_EQ(_save.GetPlacementUsageAmount("shop"), 0);
    // The extra 700 ms are lost when the time is stored as seconds. The next check compares with
    // the plain now, which works because that falls on a whole second.
    _save.UpdateRewardedPlacementUseTime("shop", _services->now.AddMilliseconds(700));
    EXPECT_EQ(_save.GetRewardedPlacementFirstUsedDate("shop"), _services->now);  // whole seconds
}

TEST_F(TimersAndOffersAreaTest, FlagsAndRecordsAreKeptByTheirKeys) {
    EXPECT_FALSE(_save.IsEventBoatUsed("spring"));
    _save.SetEventBoatUsed("spring");
    EXPECT_TRUE(_save.IsEventBoatUsed("spring"));
    // The same key "spring" goes into the boat map and the tools set, and the portal tutorial must
    // still answer false: each store has its own keys.
    _save.SetEventToolsDropped("spring");
    EXPECT_TRUE(_save.IsEventToolsDropped("spring"));
    EXPECT_FALSE(_save.IsEventPortalTutorialCompleted("spring"));

    Engine::ApplicationInfo::SetVersion("1.52.0");
    EXPECT_FALSE(_save.IsGameUpdateInfoScreenWasShown());
    EXPECT_TRUE(_save.SetGameUpdateInfoScreenWasShown());
    EXPECT_TRUE(_save.IsGameUpdateInfoScreenWasShown());
    // The flag set under 1.52.0 must not carry over to another version.
    Engine::ApplicationInfo::SetVersion("1.53.0");
    EXPECT_FALSE(_save.IsGameUpdateInfoScreenWasShown());

    EXPECT_EQ(_save.GetLastTime("well"), 0);
    _save.SetLastTime("well", 5);
    // A second value for the key replaces the first, so 9 is read and not 5 or 14.
    _save.SetLastTime("well", 9);
    EXPECT_EQ(_save.GetLastTime("well"), 9);

    EXPECT_EQ(_save.GetLiquidZoneContainer("lava").liquidAmount, -1);
    ConstructionTransportContainer& transport = _save.GetConstructionTransportContainer("cart");
    EXPECT_EQ(transport.LastTime(), _services->now);
    // With the clock an hour on, the second request must return the same record with its old time,
    // now minus one hour. A getter that made a new record would show the later time.
    _services->now = _services->now.AddHours(1);
    EXPECT_EQ(&_save.GetConstructionTransportContainer("cart"), &transport);
    EXPECT_EQ(transport.LastTime(), _services->now.AddHours(-1));
    // Equal addresses prove that the second call found the record and did not make another.
    EXPECT_EQ(&_save.GetResourceConvertingFactoryContainer("mill"),
              &_save.GetResourceConvertingFactoryContainer("mill"));
    EXPECT_FALSE(_save.GetContainer("quarry").shouldGiveResources);

    std::vector<std::string> tracked;
    _save.TraveledToTheIsland.Add([&](const std::string& island) { tracked.push_back(island); });
    // Both listeners write to one list, so the final check also shows that each call raised only
    // its own event, in the order of the calls.
    _save.FastTravelUsed.Add([&] { tracked.push_back("fast travel"); });
    _save.TrackTraveledToTheIsland("Level");
    _save.TrackFastTravelUsed();
    EXPECT_THAT(tracked, ElementsAre("Level", "fast travel"));
}

TEST_F(TimersAndOffersAreaTest, BackpackOfferTimersAreKeyedByTheBackpackIdsText) {
    const auto save = Testing::Read(Testing::BsonFrom(R"({
        "_backpackOfferTimeContainer": {"_activeMap": {"sack": 12.5, "basket": 3.0}},
        "_backpackCooldownOfferTimeContainer": null})"));
    const auto& running = save->BackpackOfferTimeContainer().GetActiveMap();
    ASSERT_EQ(running.size(), 2u);
    // "sack" comes first as in the document, though "basket" sorts before it: the map keeps the
    // order of insertion.
    EXPECT_EQ(running.begin()->first, BackpackOfferId{"sack"});
    EXPECT_EQ(running.find(BackpackOfferId{"basket"})->second, 3);
    // The null in the document reads as an empty container.
    EXPECT_TRUE(save->BackpackCooldownOfferTimeContainer().GetActiveMap().empty());

    // A new save writes the three containers empty; a timer set is written under its id.
    _save.BackpackActiveOfferTimeContainer().GetActiveMap().insert_or_assign(
        BackpackOfferId{"pouch"}, 60.0f);
    const nlohmann::ordered_json document = Testing::DocumentOf(_save);
    // The expected value takes the same way through BSON and canonical JSON as the save, so both
    // sides write numbers and empty objects alike.
    const auto empty = Testing::CanonicalJson(Testing::BsonFrom(R"({"_activeMap": {}})"));
    EXPECT_EQ(document["_backpackActiveOfferTimeContainer"],
              Testing::CanonicalJson(Testing::BsonFrom(R"({"_activeMap": {"pouch": 60.0}})")));
    EXPECT_EQ(document["_backpackOfferTimeContainer"], empty);
    EXPECT_EQ(document["_backpackCooldownOfferTimeContainer"], empty);
}

TEST_F(TimersAndOffersAreaTest, ThemedStoreRecordsAreMadeOnFirstUseAndDroppedWithTheirStore) {
    // A record without its count reads as never bought.
    const auto save = Testing::Read(Testing::BsonFrom(R"({"_facadeStoreSaveData": {
        "_storeToStoreContainer": {"fair": {"_productPurchaseDatas": {
            "gold": {"PurchasesCount": 3, "IsMainPurchased": true},
            "bad": {"IsMainPurchased": false}}, "_wasCheckedByPlayer": true}}}})"));
    FacadeStoreContainer& fair = save->FacadeStore().GetStoreContainer("fair");
    EXPECT_TRUE(fair.WasCheckedByPlayer());
    // The document has no key for this flag, so it keeps its default.
    EXPECT_FALSE(fair.WasNotifyCountChecked);
    EXPECT_EQ(fair.GetProductPurchaseData("gold").PurchasesCount, 3);
    EXPECT_TRUE(fair.GetProductPurchaseData("gold").IsMainPurchased);
    EXPECT_EQ(fair.GetProductPurchaseData("bad").PurchasesCount, 0);

    FacadeStoreContainer& fresh = _save.FacadeStore().GetStoreContainer("fresh");
    // Set to true here but absent from the document expected below: this flag lasts only as long
    // as the object in memory.
    fresh.WasNotifyCountChecked = true;
    fresh.GetProductPurchaseData("chest").PurchasesCount = 1;
    EXPECT_EQ(&_save.FacadeStore().GetStoreContainer("fresh"), &fresh);
    EXPECT_EQ(Testing::DocumentOf(_save)["_facadeStoreSaveData"],
              Testing::CanonicalJson(Testing::BsonFrom(R"({"_storeToStoreContainer": {"fresh": {
                  "_productPurchaseDatas": {"chest": {"PurchasesCount": 1, "IsMainPurchased": false}},
                  "_wasCheckedByPlayer": false}}})")));
    _save.FacadeStore().Clear("fresh");
    // Clearing a store that does not exist must do nothing.
    _save.FacadeStore().Clear("never there");
    // FindStoreContainer does not create, so null proves the record is gone. The next call makes a
    // new one, whose chest count is 0 and not the earlier 1.
    EXPECT_EQ(_save.FacadeStore().FindStoreContainer("fresh"), nullptr);
    EXPECT_EQ(_save.FacadeStore()
                  .GetStoreContainer("fresh")
                  .GetProductPurchaseData("chest")
                  .PurchasesCount,
              0);
}

// The themed stores appear twice with equal content because both keys are written from one member;
// a difference between them could not survive the round trip. Placement and last-time values are
// in seconds, while the $date values give the same moment in milliseconds, a thousand times
// larger.
TEST_F(TimersAndOffersAreaTest, TheAreaReadsBackKeyForKey) {
    Testing::ExpectRoundTrip(R"({
        "_backpackActiveOfferTimeContainer": {"_activeMap": {"bag_offer_1": 30.0}},
        "_backpackOfferTimeContainer": {"_activeMap": {"sack": 12.5, "basket": 1.0}},
        "_backpackCooldownOfferTimeContainer": {"_activeMap": {}},
        "_characterActivePetOfferTimeContainer": {"_activeMap": {"cat": 12.5}},
        "_characterPetOfferTimeContainer": {"_activeMap": {}},
        "_playerBoostOfferTimeContainer": {"_activeMap": {"HuntTool": 60.0}},
        "_playerAnimalFormCooldownOfferTimeContainer": {"_activeMap": {"Bear": 5.0}},
        "_freeAnimalFormsUsed": 2, "_eventBoatUsed": {"spring": true, "autumn": false},
        "_eventPortalTutorialCompleted": ["spring"], "_eventToolsDropped": ["autumn"],
        "_isFastTravelButtonClickTutorialCompleted": true, "_isCanShowFastTravelButton": true,
        "_isFastTravelTutorialCompleted": true, "_isFastTravelSideQuestWasTaken": true,
        "_isFastTeleportationToTargetIslandCompleted": true, "_fastTraveltutorialStage": 3,
        "_rewardedPlacementUsedTime": {"shop": 1767225600}, "_rewardedPlacementUsedCount": {"shop": 2},
        "_resourceConvertingFactories": {"mill": {"_queue": [{"_type": 1, "_count": 4}]}},
        "_liquidZoneContainers": {"lava": {"liquidAmount": 3.5, "collectCounter": 1.0}},
        "_constructionTransportContainer": {"cart": {"_resources": [{"_resourceType": 7, "_distance": 1.5}],
            "t": {"$date": {"$numberLong": "1767225600000"}}, "_isBuilded": true}},
        "_saveContainer": {"_saveContainers": {"q": {"currentResourceCollector": null,
            "timeContainer": {"t": {"$date": {"$numberLong": "1767225600000"}}, "i": 30.0},
            "shouldGiveResources": true}}},
        "_facadeStoreSaveData": {"_storeToStoreContainer": {"summer": {"_productPurchaseDatas": {"gold": {"PurchasesCount": 2, "IsMainPurchased": true}}, "_wasCheckedByPlayer": true}}},
        "FacadeStore": {"_storeToStoreContainer": {"summer": {"_productPurchaseDatas": {"gold": {"PurchasesCount": 2, "IsMainPurchased": true}}, "_wasCheckedByPlayer": true}}},
        "_lastTimeData": {"_lastTime": {"well": 1767225600}},
        "_gameUpdateInfoScreenShowsByVersion": {"1.52.0": true}
    })");
}

}  // namespace
}  // namespace Game
