/*
 * Fills a home section from small JSON texts and checks its queries at the values where the
 * answers change. The cases cover rooms around their required level, prices around the drop bound,
 * the ends of the upgrade list and ids that have no entry. The last test builds descriptors
 * directly, without JSON.
 */
#include "settings/home_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// GoogleTest constructs a new fixture for each test, so the section starts from its initial values
// every time.
class HomeSettingsTest : public ::testing::Test {
protected:
    // Writes into the existing section, so members the text leaves out keep their initial values.
    void Author(const std::string& json) { Runtime::PopulateFromJsonText(json, home); }

    // Reduces descriptors to their ids, so that a matcher can check both the selection and its
    // order.
    static std::vector<std::string>
    Ids(const std::vector<SettingsRecords::HomePartContentDescriptor>& parts) {
        std::vector<std::string> ids;
        for (const auto& part : parts) {
            ids.push_back(part.Id());
        }
        return ids;
    }

    SettingsRecords::HomeSettings home;
};

TEST_F(HomeSettingsTest, RoomsOpenBySizeAndLevel) {
    Author(R"({"_roomDescriptors": [{"_type": "LeftRoom", "_requiredLevel": 2}]})");

    struct Case {
        HomeRoomType room;
        int level;
        bool available;
        bool forPurchase;
        Engine::Vector3Int size;
    };

    // The JSON sets no sizes, so these two must equal the initial sizes in HomeSettings.
    const Engine::Vector3Int small{6, 4, 6};
    const Engine::Vector3Int big{10, 4, 10};
    // With a required level of 2, the rows step through for purchase at 1, open at 2 and enlarged
    // at 3.
    const Case cases[] = {
        {HomeRoomType::LeftRoom, 1, false, true, small},
        {HomeRoomType::LeftRoom, 2, true, false, small},
        {HomeRoomType::LeftRoom, 3, true, false, big},
        {HomeRoomType::FarRoom, 5, false, false, small},  // no descriptor
    };
    for (const Case& c : cases) {
        // Adds the level to a failure message, since the rows share the same assertions.
        SCOPED_TRACE(c.level);
        EXPECT_EQ(home.IsRoomAwailable(c.room, c.level), c.available);
        EXPECT_EQ(home.IsRoomForPurchase(c.room, c.level), c.forPurchase);
        EXPECT_EQ(home.GetRoomSize(c.room, c.level), c.size);
    }
}

TEST_F(HomeSettingsTest, PricesDropsAndTheFirstShop) {
    Author(R"({"_homePartEconomyDescriptors": [{"_id": "a", "_price": 100},
                                               {"_id": "b", "_price": 2499},
                                               {"_id": "c", "_price": 3000}],
               "_homeUpgradePrices": [10, 20, 30],
               "_homePartLevelDropDescriptors": [{"_islandMapType": "Wood", "_objectIds": ["b"]}],
               "_homePartContentDescriptors": [{"_id": "a", "_screenType": "Floor"},
                                               {"_id": "b"}, {"_id": "c", "_screenType": "Floor"}],
               "_firstHomePartsForShop": ["c", "missing", "a"]})");
    // Of 100, 2499 and 3000 only the first is below the bound; "b" shows that a price equal to it
    // is left out.
    EXPECT_THAT(home.GetHomePartsForDropInHomeAndShop(), ElementsAre("a"));
    EXPECT_TRUE(home.IsHomePartForDrop("b"));
    EXPECT_FALSE(home.IsHomePartForDrop("a"));
    EXPECT_EQ(home.GetHomeUpgradePrice(2), 30);
    // Three prices cover levels 0 to 2, so 3 is the first level past the end.
    EXPECT_EQ(home.GetHomeUpgradePrice(3), -1);
    EXPECT_EQ(home.GetHomeUpgradePrice(-1), -1);
    EXPECT_THAT(Ids(home.GetHomePartContentDescriptors(HomeScreenType::Floor)),
                ElementsAre("a", "c"));
    EXPECT_EQ(home.GetHomePartEconomyDescriptor("c")->Price(), 3000);
    EXPECT_EQ(home.GetHomeShopPlaceDescriptor("a"), nullptr);

    // Has to exist before the call below, or the logged message would not be captured.
    Runtime::ConsoleCapture console;
    EXPECT_THAT(Ids(home.GetFirstHomePartsForShop()), ElementsAre("c", "a"));
    EXPECT_THAT(console.Messages(), ElementsAre("Can't find home part with id missing"));
}

TEST_F(HomeSettingsTest, WallsBecomeWallObjects) {
    auto tagged = SettingsRecords::HomePartContentDescriptor::Create("w");
    tagged.SetTag("Wall");
    // Setting the tag does not change the type by itself, so this call is part of what is tested.
    tagged.AssignWallType();
    EXPECT_EQ(tagged.ObjectType(), InteriorObjectType::Wall);
    auto plain = SettingsRecords::HomePartContentDescriptor::Create("p");
    // Neither the empty tag nor the initial interior tab marks a wall, so the type stays as it
    // was.
    plain.AssignWallType();
    EXPECT_EQ(plain.ObjectType(), InteriorObjectType::BigFurniture);
    EXPECT_EQ(SettingsRecords::HomePartEconomyDescriptor::Create("x", 5).Price(), 5);
}

}  // namespace
}  // namespace Game
