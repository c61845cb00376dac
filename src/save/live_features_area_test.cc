/*
 * Checks the live-features area through a whole GameSaveData, because the receivers, sellers,
 * monuments and flags depend on the save's clock and on its purchased blueprints. The fixture
 * installs a recording services object whose `now` stands in for the game clock, so times can be
 * compared exactly. Three tests drive the accessors in sequences where a later expectation relies
 * on what an earlier call stored. The last one compares written documents, both for a filled save
 * and for a fresh one.
 */
#include "save/live_features_area.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so no test sees receivers, timers or flags left
// by another. The services pointer is global state, which is why it is set and cleared here and
// not in the tests.
class LiveFeaturesAreaTest : public ::testing::Test {
protected:
    // The body runs after both members are constructed, so `_save` is built before these services
    // become current. Calls made in a test body already find them.
    LiveFeaturesAreaTest() { GameSaveServices::SetCurrent(_services); }

    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while `_save` and `_services` still exist.
    ~LiveFeaturesAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

// Walks one receiver id through its separate records: loop index, refresh time, order and order
// amount.
TEST_F(LiveFeaturesAreaTest, UnlimitedReceiversCycleTheirRewardsAndShareTheirOrder) {
    std::vector<int> indexes;
    EXPECT_EQ(_save.GetUnlimitedResourceLoopIndex("r"), 0);
    // With a maximum of 2 the cycle has three positions, since 2 is itself a valid index. Four
    // steps from 0 give 1, 2, 0, 1, which covers the wrap and the first step after it.
    for (int i = 0; i < 4; ++i) {
        _save.UpdateUnlimitedResourceReceiverLoopIndex("r", 2);
        indexes.push_back(_save.GetUnlimitedResourceLoopIndex("r"));
    }
    EXPECT_THAT(indexes, ElementsAre(1, 2, 0, 1));

    // With nothing stored the getter answers the clock's now. A caller that must tell "no time"
    // from "due now" therefore has to ask UnlimitedReceiverNextRefreshTimeHasSavedRefreshTime, as
    // the lines below do.
    EXPECT_EQ(_save.GetUnlimitedReceiverNextRefreshTime("r"), _services->now);
    _save.SetUnlimitedReceiverNextRefreshTime("r", _services->now.AddHours(2));
    EXPECT_TRUE(_save.UnlimitedReceiverNextRefreshTimeHasSavedRefreshTime("r"));
    _save.ResetUnlimitedReceiverNextRefreshTime("r");
    EXPECT_FALSE(_save.UnlimitedReceiverNextRefreshTimeHasSavedRefreshTime("r"));

    auto order = std::make_shared<std::vector<ResourceSet>>(
        std::vector<ResourceSet>{ResourceSet::Create(ResourceType::Wood, 5)});
    _save.SetNewOrderUnlimitedResourceReceiver("r", order);
    // Compares the pointers, not the contents: the save must hand back the very list it was given,
    // or clearing it could not reach the other holders.
    EXPECT_EQ(_save.GetOrderUnlimitedResourceReceiver("r"), order);
    // The local `order` keeps the list alive after the save drops its own pointer, so the next
    // line can still look into it.
    _save.ClearOrderUnlimitedResourceReceiver("r");
    EXPECT_THAT(*order, IsEmpty());  // its holder sees the order emptied
    EXPECT_EQ(_save.GetOrderUnlimitedResourceReceiver("r"), nullptr);

    EXPECT_FALSE(_save.HasAnyUnlimitedReceiverOrdersAmountValue("r"));
    _save.SetUnlimitedReceiverOrdersAmount("r", 3);
    EXPECT_EQ(_save.GetUnlimitedReceiverOrdersAmount("r"), 3);
}

// Covers calls that are repeated with the same id or value: the second one must neither replace a
// timer, nor raise an event, nor add an entry.
TEST_F(LiveFeaturesAreaTest, SellersAreDueAtOnceAndFlagsAnnounceOnce) {
    TimeContainer& seller = _save.GetResourceSellerTimerContainer("seller", 600);
    // The new timer already reads the full 600-second interval, and that makes the seller due
    // without any waiting.
    EXPECT_DOUBLE_EQ(seller.Timer(), 600);
    // The id alone selects the timer. Asking again with an interval of 5 must return the same
    // object, so a reference taken earlier stays the seller's timer.
    EXPECT_EQ(&_save.GetResourceSellerTimerContainer("seller", 5), &seller);

    int available = 0;
    _save.LeaderboardBecomeAvailable.Add([&] { ++available; });
    _save.SetIsLeaderboardAvailable(true);
    _save.SetIsLeaderboardAvailable(true);
    // The flag was set to true twice, but only the change from false to true counts.
    EXPECT_EQ(available, 1);

    _save.UnlockGameEventCharacter("lunar_panda");
    _save.UnlockGameEventCharacter("lunar_panda");
    // One removal after two unlocks must leave nothing behind. Had the second unlock appended a
    // duplicate, the character would still be found.
    _save.TryRemoveGameEventUnlockedCharacter("lunar_panda");
    EXPECT_FALSE(_save.IsGameEventCharacterUnlocked("lunar_panda"));
}

// The level of a monument without a stored level falls back to its blueprint: 1 when purchased, 0
// when not.
TEST_F(LiveFeaturesAreaTest, MonumentsTakeTheirLevelFromTheBlueprintOfAnOlderSave) {
    MonumentsData& monuments = _save.Monuments();
    _save.PurchaseBlueprintProduct("Monument_Tree");
    EXPECT_EQ(monuments.GetUpgradeLevel("Monument_Tree"), 1);  // and stored
    EXPECT_EQ(monuments.GetUpgradeLevel("Monument_Stone"), 0);
    // Tree goes from its blueprint level 1 to 2, while Gold, with neither blueprint nor stored
    // level, goes from 0 to 1.
    monuments.Upgrade("Monument_Tree");
    monuments.Upgrade("Monument_Gold");
    EXPECT_EQ(monuments.GetUpgradeLevel("Monument_Tree"), 2);
    EXPECT_EQ(monuments.GetUpgradeLevel("Monument_Gold"), 1);

    // An upgrade alone records no time, so the minimum date is still returned here.
    // MonumentWasBuilt and MonumentUpgradeStartAvailable each stamp their own time from the
    // services' clock.
    EXPECT_EQ(monuments.GetMonumentLastUpgradeTime("Monument_Tree"), Runtime::DateTime::MinValue());
    monuments.MonumentWasBuilt("Monument_Tree");
    monuments.MonumentUpgradeStartAvailable("Monument_Tree");
    EXPECT_EQ(monuments.GetMonumentLastUpgradeTime("Monument_Tree"), _services->now);
    EXPECT_EQ(monuments.GetMonumentUpgradeStartAvailableTime("Monument_Tree"), _services->now);

    // A save read from a document keeps reading the blueprints.
    auto loaded = Testing::Read(Testing::BsonFrom(
        R"({"_purchasedProductBlueprints": ["Monument_Sea"], "_monumentsData": null})"));
    // The document has no monument levels, so the 1 can only come from the blueprint list. A null
    // monuments entry must not cut the link to the purchases that the area's constructor made.
    EXPECT_EQ(loaded->Monuments().GetUpgradeLevel("Monument_Sea"), 1);
}

// The null order under "q" is deliberate: an entry may hold no list, and it has to survive reading
// and writing beside a real order.
TEST_F(LiveFeaturesAreaTest, TheAreaRoundTrips) {
    Testing::ExpectRoundTrip(R"({
        "_gameEventsData": {"_events": {}, "_debugData": null, "DataVersion": 26,
                            "_lastEventId": "e1", "InitialEventPickaxeReceived": true},
        "_mineTournamentHardTutorialState": 10, "_mineTournamentContextTutorialState": 1,
        "_resourceSellerTimers": {"s": {"t": {"$date": {"$numberLong": "1767225600000"}},
                                        "i": 600.0}},
        "_lastUnlimitedResourceReceiverOrder": {"r": [{"_type": 1, "_count": 5}], "q": null},
        "_unlimitedResourceReceiverOrdersAmount": {"r": 3},
        "_unlimitedResourceLoopRewardIndex": {"r": 1},
        "_unlimitedResourceReceiverNextRefreshTime": {"r": {"$date": {"$numberLong":
                                                      "1767229200000"}}},
        "_unlitedResourceReceiverProductionTime": {"r": {"t": {"$date": {"$numberLong":
                                                   "1767225600000"}}, "i": 30.0}},
        "_unlockedGameEventCharacters": ["lunar_panda"],
        "_resourceExchangerData": {"_isResourceExchangerOpened": true},
        "_monumentsData": {"_monumentLevels": {"Monument_Tree": 2},
                           "_monumentsLastUpgradeTime": {"Monument_Tree": {"$date": {
                               "$numberLong": "1767225600000"}}},
                           "_monumentsUpgradeStartAvailableTime": {}},
        "_isLeaderboadrAvailable": true, "_lastUpdateInfoMailId": "mail_7"
    })");
    // A fresh save shows the defaults as they are written: the hard tutorial at 0, empty text and
    // an empty timer map are all present as entries.
    nlohmann::ordered_json written = Testing::DocumentOf(GameSaveData());
    Testing::ExpectEntries(written, nlohmann::ordered_json::parse(R"({
        "_mineTournamentHardTutorialState": {"$numberInt": "0"}, "_lastUpdateInfoMailId": "",
        "_resourceSellerTimers": {}, "_resourceExchangerData": {"_isResourceExchangerOpened": false}
    })"));
    // The events' record is the one field declared with kIgnoreNull, so while its pointer is null
    // the key is left out and not written as null.
    EXPECT_FALSE(written.contains("_gameEventsData"));
}

}  // namespace
}  // namespace Game
