/*
 * Exercises the home part of the save through a whole GameSaveData: buying and placing products,
 * the timed presentation of the shop places, trash, furnishing and level, plus the gift lookups
 * and the stored format. One fixture installs a small settings document and makes recording
 * services the current ones, then each test works on its own fresh save. Tests move time by
 * writing the services' clock and read back the log calls made by the save, so the expected ids,
 * XP and waits follow from the fixture's settings.
 */
#include "save/home_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/gift_utils.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Products A and B are shown first in the shop; C is a drop-only part; "pre" is owned from the
// start. The shop place "shop" presents furniture for 60 seconds.
class HomeAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The members are built before this body runs, so _save is constructed while neither these
    // settings nor the services are installed; only calls made on it later can rely on them.
    HomeAreaTest() {
        Testing::InstallSettings(R"({
            "_xpSettings": {"_homeProductXP": 4, "_homeXpConverters": [{"_price": 0, "_xp": 7}]},
            "_homeSettings": {"_defaultRoomFloor": "wood", "_defaultRoomWalls": "paper",
                "_prepurchasedHomeParts": ["pre"], "_firstHomePartsForShop": ["A", "B"],
                "_homePartContentDescriptors": [
                    {"_id": "A", "_objectType": "BigFurniture", "_screenType": "Interior"},
                    {"_id": "B", "_objectType": "BigFurniture", "_screenType": "Interior"},
                    {"_id": "C", "_objectType": "BigFurniture", "_screenType": "Decor"},
                    {"_id": "pre", "_objectType": "Decore", "_screenType": "Decor"}],
                "_homePartEconomyDescriptors": [{"_id": "A", "_price": 100},
                    {"_id": "B", "_price": 50}, {"_id": "pre", "_price": 10}],
                "_homeShopPlaces": [{"_id": "shop", "_objectTypes": ["BigFurniture"]},
                                    {"_id": "shop2", "_objectTypes": []}],
                "_homeShopPresentationTime": 60,
                "_homePartLevelDropDescriptors": [{"_objectIds": ["C"]}]}})");
        GameSaveServices::SetCurrent(_services);
    }

    // This body runs before the members are destroyed, so _save goes away with no current
    // services, and nothing of this test's recorder stays reachable for the next test.
    ~HomeAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // The shop place as the place object first fetches it.
    void Place(const std::string& id) {
        // The 60 matches _homeShopPresentationTime in the settings above. Setting the interval
        // keeps the start time, and a presentation is due once the timer reaches the interval, so
        // exactly 60 seconds is enough.
        _save.GetHomeShopPlaceContainer(id).SetPresentationInterval(60);
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(HomeAreaTest, PurchasesGivePlayerOrTutorialXpAndPlacingGivesHomeXpOnce) {
    EXPECT_TRUE(_save.WasHomeProductPurchased("pre"));
    _save.PurchaseHomeProduct("pre");  // owned from the start: nothing
    EXPECT_TRUE(_services->calls.empty());

    std::vector<std::string> purchased;
    _save.HomeProductWasPurchased.Add([&](const std::string& id) { purchased.push_back(id); });
    // While the mission runs, the 4 of _homeProductXP goes to the tutorial XP and the player XP
    // stays 0.
    _save.SetHomeProductMissionActive(true);
    _save.PurchaseHomeProduct("A");
    EXPECT_EQ(_save.TutorialXP(), 4);
    EXPECT_EQ(_save.PlayerXP(), 0);
    EXPECT_TRUE(_save.IsNewPurchasedHomeProduct("A"));
    EXPECT_EQ(_save.GetNewPurchasedHomeProducts(HomeScreenType::Interior), 1);
    EXPECT_THAT(purchased, ElementsAre("A"));

    std::vector<int> homeXp;
    _save.HomeXPUpdated.Add([&](int xp) { homeXp.push_back(xp); });
    _save.PlacedHomeProduct("pre");  // pre-purchased: no home XP
    _save.PlacedHomeProduct("A");
    _save.PlacedHomeProduct("A");
    // Three placings raise one event: "pre" gives nothing, the first A takes the home XP from 0 to
    // 7 by the converter, and the second A changes nothing.
    EXPECT_THAT(homeXp, ElementsAre(7));
    // Placing "pre" is logged although it gives no XP, while the repeated A is not logged again.
    EXPECT_THAT(_services->calls,
                ElementsAre("LogGameEvent 5 A ", "LogGameEvent 6 pre ", "LogGameEvent 6 A "));

    std::vector<bool> counts;
    _save.NewHomeProductCountChange.Add([&](bool added) { counts.push_back(added); });
    _save.ClearNewPurchasedHomeProducts(HomeScreenType::Floor);  // nothing unseen: still raised
    EXPECT_THAT(counts, ElementsAre(false));
}

TEST_F(HomeAreaTest, ShopPlacesPresentUntilBoughtThenWaitThenDrawTheNext) {
    Place("shop");
    Place("shop2");
    EXPECT_EQ(_save.GetNextShopPlaceProduct("shop"), "A");  // the first-shop parts in order
    // An empty type list accepts any type. A is already presented at the other place, so this draw
    // moves on to B.
    EXPECT_EQ(_save.GetNextShopPlaceProduct("shop2"), "B");
    _services->now = _services->now.AddSeconds(600);
    EXPECT_EQ(_save.GetNextShopPlaceProduct("shop"), "A");  // kept until bought

    _save.PurchaseHomeProduct("A");
    // More than 60 seconds have passed since A was first shown, yet the place stays empty, so the
    // wait does not count from that first showing. Counted from here, 59 seconds are still too few
    // and 60 allow a draw.
    EXPECT_EQ(_save.GetNextShopPlaceProduct("shop"), "");
    _services->now = _services->now.AddSeconds(59);
    EXPECT_EQ(_save.GetNextShopPlaceProduct("shop"), "");
    _services->now = _services->now.AddSeconds(1);
    // A is owned and B is on display at the other place: nothing is left (C is drop-only), and
    // the new cycle still counts B as presented.
    EXPECT_EQ(_save.GetNextShopPlaceProduct("shop"), "");
    EXPECT_TRUE(_save.WasHomeProductPresented("B"));

    // Capturing starts just before the unknown place is asked for, so the single entry expected is
    // that call's warning.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(_save.GetNextShopPlaceProduct("nowhere"), "");
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].message,
              "The home shop place nowhere has no descriptor; it presents nothing.");
}

TEST_F(HomeAreaTest, ANewCycleDrawsAgainWhatIsNoLongerOnDisplay) {
    Place("shop");
    EXPECT_EQ(_save.GetNextShopPlaceProduct("shop"), "A");
    // Drawn directly instead of through a place, B counts as presented without being on display
    // anywhere.
    EXPECT_EQ(_save.GetNextProduct({}), "B");
    _save.PurchaseHomeProduct("A");
    // No call comes between the purchase and the end of the 60 seconds, so the wait does not
    // depend on a call finding the place empty first. A is then owned, B presented and C
    // drop-only, which forces the new cycle.
    _services->now = _services->now.AddSeconds(60);
    // B was presented in this cycle and is not on display: the new cycle presents it again.
    EXPECT_EQ(_save.GetNextShopPlaceProduct("shop"), "B");
}

TEST_F(HomeAreaTest, RoomsCleanAndFurnishAndTheLevelAnnouncesChangesOnly) {
    std::vector<HomeRoomType> cleaned;
    _save.RoomCleaned.Add([&](HomeRoomType room) { cleaned.push_back(room); });
    // The distinct pieces grow 1, 2, 2, 3, 3 against a total of 3. A repeated index does not count
    // twice, but cleaning a piece of an already full room raises RoomCleaned again.
    for (int index : {0, 1, 1, 2, 2}) {
        _save.SetTrashCleaned(HomeRoomType::LeftRoom, index, 3);
    }
    EXPECT_EQ(cleaned.size(), 2u);  // the third index, and once more after it
    EXPECT_TRUE(_save.IsRoomCleaned(HomeRoomType::LeftRoom, 3));
    // A total of 2 marks the pieces 0 and 1 in one go without raising RoomCleaned, so the count
    // below stays at 2.
    _save.SetRoomCleaned(HomeRoomType::FarRoom, 2);
    EXPECT_TRUE(_save.IsTrashCleaned(HomeRoomType::FarRoom, 1));
    EXPECT_EQ(cleaned.size(), 2u);

    HomeRoomContainer& room = _save.GetRoom(HomeRoomType::DefaultRoom);
    // The room is created empty by GetRoom, so this read stores the default floor and returns it.
    EXPECT_EQ(room.Floor(), "wood");
    room.SetRoomData({{"A", {1, 0, 0}, Engine::Quaternion::Identity()},
                      {"A", {2, 0, 0}, Engine::Quaternion::Identity()}},
                     "stone", "bricks");
    EXPECT_EQ(room.InteriorObjects().size(), 1u);
    EXPECT_EQ(room.InteriorObjects().at("A").Position().x, 2);
    EXPECT_EQ(room.Walls(), "bricks");

    std::vector<int> levels;
    _save.HomeWasUpgraded.Add([&](int level) { levels.push_back(level); });
    // A new save is already at level 0, so only the step to 2 is announced.
    _save.SetHomeLevel(0);
    _save.SetHomeLevel(2);
    EXPECT_THAT(levels, ElementsAre(2));
}

TEST_F(HomeAreaTest, GiftsNameTheirPicturesAndRejectUnknownTypes) {
    EXPECT_EQ(GiftUtils::GetGiftResourcePath(GiftType::TempGift2, GiftViewType::GiftBox),
              "Gift/GiftBox_TempGift2");
    EXPECT_EQ(GiftUtils::GetGiftResourcePath(GiftType::TempGift1, GiftViewType::GiftItem),
              "Gift/GiftItem_TempGift1");
    EXPECT_EQ(GiftUtils::GetGiftAssetData(GiftType::TempGift1).Title(), "First Gift");
    // FAIL leaves the test at once when nothing is thrown; an exception of another type is not
    // caught here and fails the test as well.
    try {
        GiftUtils::GetGiftAssetData(static_cast<GiftType>(7));
        FAIL();
    } catch (const Runtime::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Gift type '7' not found.");
    }
    try {
        GiftUtils::GetGiftResourcePath(GiftType::TempGift1, static_cast<GiftViewType>(5));
        FAIL();
    } catch (const Runtime::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "Not implemented for gift type view '5'.");
    }
}

TEST_F(HomeAreaTest, EveryKeyRoundTripsAndOlderShopPlacesKeepTheirStart) {
    // Holds each key listed in HomeArea's Fields, including _firstHomeEntering as false because
    // its default is true. HomeLevel is a property over _homeLevel, so both must carry the same 3.
    // Null walls mean walls never set; reading them through Walls() would store the default.
    Testing::ExpectRoundTrip(R"({
        "_introWasPassed": true, "_startReverieWasShown": true, "_startCutsceneWasShown": true,
        "_needCharacterRiseUp": true, "_homeLevel": 3,
        "_homeRooms": {"LeftRoom": {"_interiorObjects": {"A": {
            "p": {"x": 1.0, "y": 2.0, "z": 3.0}, "r": {"x": 0.0, "y": 0.0, "z": 0.0, "w": 1.0}}},
            "_floor": "wood", "_walls": null}},
        "_purchasedHomeProducts": ["A"], "_newPurchasedHomeProducts": {"Interior": ["A"]},
        "_presentedInShopHomeProducts": ["B"],
        "_homeShopPlaces": {"shop": {"t": {"$date": {"$numberLong": "1767225600000"}},
                                     "i": 60.0, "_product": "B"}},
        "_firstHomeEntering": false, "_placedHomeProducts": ["A"],
        "_homeRoomCleaningState": {"LeftRoom": [0, 2]}, "_homeXp": 14, "HomeLevel": 3
    })");

    // The older form has no "t" and gives the start in milliseconds: 1767225600000 is 1767225600
    // seconds.
    auto save = Testing::Read(Testing::BsonFrom(R"({"_homeShopPlaces": {"shop": {
        "_presentationTime": {"$date": {"$numberLong": "1767225600000"}}, "i": 60.0}}})"));
    EXPECT_EQ(save->GetHomeShopPlaceContainer("shop").LastIterationTime(),
              Runtime::FromUnixTimeSeconds(1767225600));
}

}  // namespace
}  // namespace Game
