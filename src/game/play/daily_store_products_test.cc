/*
 * Checks the number helpers by table and the daily offers through a game session, from the
 * island's needs to the products in the save. FixedIsland supplies the needs, and Start builds a
 * new run whose settings are the shared text with a test's own daily section on top. A test then
 * sets the island, calls UpdateStoreScreenDailyProducts for a mission and compares Products, which
 * reads the saved offers back as text. The expected amounts are worked out from the numbers in
 * kSettings, so the two must change together.
 */
#include "game/play/daily_store_products.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "game/play/session_level_services.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/store_area.h"

namespace Game {
namespace {

// 1000 and 10 are already one digit followed by zeros and stay as they are. For 2100000000 the
// next step would be 3000000000, beyond int, so the sum saturates.
TEST(DailyStoreProductsTest, AmountsRoundUpToOneSignificantDigit) {
    const std::pair<int, int> cases[] = {
        {5, 5},       {57, 60}, {1000, 1000},
        {1234, 2000}, {0, 0},   {10, 10},
        {99, 100},    {-3, 0},  {2100000000, std::numeric_limits<int>::max()}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(DailyStoreProducts::GetGraged(value), rounded) << value;
    }
}

// A double holds both int limits exactly, so the rows next to them test the real boundary. The
// smallest int is also a valid conversion result, so a caller cannot tell the two meanings apart.
TEST(DailyStoreProductsTest, FloatsTruncateTowardZeroAndOutOfRangeGivesTheSmallestInt) {
    constexpr int kSmallest = std::numeric_limits<int>::min();
    const std::pair<double, int> cases[] = {{3.9, 3},
                                            {-3.9, -3},
                                            {2147483647.0, 2147483647},
                                            {2147483648.0, kSmallest},
                                            {-2147483649.0, kSmallest},
                                            {std::numeric_limits<double>::infinity(), kSmallest},
                                            {-std::numeric_limits<double>::infinity(), kSmallest},
                                            {std::nan(""), kSmallest}};
    for (const auto& [value, converted] : cases) {
        EXPECT_EQ(DailyStoreProducts::ToInt(value), converted) << value;
    }
}

// The island's requirements as a test sets them.
class FixedIsland final : public SessionLevelServices {
public:
    // An empty value means there is no island to make offers for, a case the last test uses.
    std::optional<IslandResourceRequirements> GetIslandResourceRequirements() override {
        return island;
    }

    // May change between updates: a test sets it after creating the session, and the next refresh
    // works from the new needs.
    std::optional<IslandResourceRequirements> island;
};

// Exchange rates: Wood 10 for 3, Stone 5 for 4, IronOre 2 for 7; store factor 1.5, 10 gold a
// gem-price unit; shells only for gems (6 each, paid in Gold). The set puts IronOre, then Stone
// ahead of the shop's order.
constexpr const char* kSettings = R"({
    "_shopSettings": {"_resourceExchanges": [
            {"_type": "Wood", "_count": 10, "_price": 3}, {"_type": "Stone", "_count": 5, "_price": 4},
            {"_type": "IronOre", "_count": 2, "_price": 7}],
        "_iapStoreFactor": 1.5, "_gemPrice": 10, "_gemShopPriceResource": "Gold",
        "_priceInGemsOnly": false,
        "_gemShopPrices": [{"_type": "Diamond", "_count": 6}, {"_type": "Shell", "_count": 6},
            {"_type": "ShellConch", "_count": 6}, {"_type": "ShellCoral", "_count": 6},
            {"_type": "ShellStar", "_count": 6}]},
    "_iapSettings": {"_shopResourceOrder": ["Wood", "Stone", "IronOre", "Fish", "Diamond",
        "Shell", "ShellConch", "ShellCoral", "ShellStar"]},
    "_levelDailyMissionSet": {"_enabled": true, "_minOfferPrice": 15,
        "_resourceCountMultiplier": 1.5, "_list": [{"_level": "Island_2", "_sets": [
            {"_mission": "m1", "_offerCount": 3, "_resourcePriority": ["IronOre", "Stone"]},
            {"_mission": "m2", "_offerCount": 3, "_resourcePriority": ["IronOre", "Stone"]}]}]}})";

class DailyStoreProductsSessionTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    DailyStoreProductsSessionTest() {
        SessionLevelServices::SetCurrent(_services);
        Start("{}");
    }

    // A new run with a new save, the fixture's settings and `daily` over its daily section;
    // offers priced in gems only with `gemsOnly`.
    void Start(const std::string& daily, bool gemsOnly = false) {
        Restart();
        // Drops the layers of an earlier Start, since the table test calls it once per row and a
        // price ladder from one row would otherwise reach the next.
        _settings = {};
        _settings.Author(kSettings);
        // A later layer overrides the keys it names and leaves the rest, so the fixture's
        // _minOfferPrice and _resourceCountMultiplier still apply under a test's own section.
        _settings.Author(R"({"_levelDailyMissionSet": )" + daily + "}");
        _settings.Author(gemsOnly ? R"({"_shopSettings": {"_priceInGemsOnly": true}})" : "{}");
        Testing::InstallSessionRun(_folders, _settings);
        // The session makes offers while the store is available; the last test switches this off
        // again.
        SaveArea<StoreArea>(Save())->SetIsStoreAvailable(true);
    }

    // Clears the static pointer, so the next test does not meet this fixture's island.
    ~DailyStoreProductsSessionTest() override { SessionLevelServices::SetCurrent(nullptr); }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    // One line per offer in saved order, such as "Wood 400 for 180 Money", so a comparison covers
    // the order too and a mismatch prints readably.
    static std::vector<std::string> Products() {
        std::vector<std::string> lines;
        for (const auto& product : SaveArea<StoreArea>(Save())->StoreScreenDailyProducts()) {
            lines.push_back(Runtime::EnumName(product.GetResourceType()) + " "
                            + std::to_string(product.ResourceAmount()) + " for "
                            + std::to_string(product.PriceResourceAmount()) + " "
                            + Runtime::EnumName(product.PriceResourceType()));
        }
        return lines;
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<FixedIsland> _services = std::make_shared<FixedIsland>();
};

// The settings of a row choose its pricing: a _priceOrder selects the ladder, its absence the
// exchange rates, and _priceInGemsOnly changes the currency from Money to Gold.
TEST_F(DailyStoreProductsSessionTest, OffersFollowThePriorityAndOneOfTheTwoPricings) {
    // Five gem needs take up all five places of the price ladder. Each gives 2 * 1.5 = 3 pieces at
    // 6 Gold, hence the price of 18.
    const ResourceRequirements shells = {{ResourceType::Diamond, 2},
                                         {ResourceType::Shell, 2},
                                         {ResourceType::ShellConch, 2},
                                         {ResourceType::ShellCoral, 2},
                                         {ResourceType::ShellStar, 2}};

    struct Case {
        const char* name;
        const char* daily;  // the section's own settings over the fixture's
        bool gemsOnly;
        IslandResourceRequirements island;
        // Goes into the player's storage before the update and is subtracted from the need: 40
        // held against 40 needed leaves 0, which makes no offer.
        int woodHeld;
        std::vector<std::string> products;
    };

    // In the first row Wood 50 does not raise the mission's 40, as Stone has filled the second
    // place by then. Wood's minimum of 15 * 10 * 10 / (1.5 * 3) = 333 exceeds the scaled 60 and
    // rounds up to 400, priced 1.5 * 3 * 400 / 10 = 180. In the ladder row the doubled values are
    // 21 for IronOre, 24 for Wood and 32 for Stone, so IronOre takes step 2 and the others step 5.
    const Case cases[] = {
        {"exchange rates; min(3, 2) offers; Fish has no rate; the products fill up the count",
         R"({"_maxOfferCount": 2})",
         false,
         {"Island_2",
          {{ResourceType::Wood, 40}, {ResourceType::Fish, 5}},
          {{ResourceType::Stone, 20}, {ResourceType::IronOre, 3}, {ResourceType::Wood, 50}},
          {},
          {}},
         0,
         {"Stone 200 for 240 Money", "Wood 400 for 180 Money"}},
        {"priced in gems: the exchange price divided by the gem price",
         R"({"_maxOfferCount": 2})",
         true,
         {"Island_2", {{ResourceType::Wood, 40}, {ResourceType::Stone, 20}}, {}, {}, {}},
         0,
         {"Stone 200 for 24 Gold", "Wood 400 for 18 Gold"}},
        {"the price ladder reuses its last price for the third offer, cheapest first",
         R"({"_maxOfferCount": 3, "_priceOrder": [2, 5]})",
         false,
         {"Island_2",
          {{ResourceType::Wood, 40}, {ResourceType::Stone, 20}, {ResourceType::IronOre, 3}},
          {},
          {},
          {}},
         0,
         {"IronOre 3 for 20 Money", "Wood 111 for 50 Money", "Stone 41 for 50 Money"}},
        {"five gem offers switch to the exchange rates; one requirement offer still comes",
         R"({"_maxOfferCount": 2, "_priceOrder": [2, 5]})",
         false,
         {"Island_2", {{ResourceType::Wood, 40}}, {}, {}, shells},
         0,
         {"Diamond 3 for 18 Gold", "Shell 3 for 18 Gold", "ShellConch 3 for 18 Gold",
          "ShellCoral 3 for 18 Gold", "ShellStar 3 for 18 Gold", "Wood 400 for 180 Money"}},
        {"the player's own wood covers the mission",
         R"({"_maxOfferCount": 2})",
         false,
         {"Island_2", {{ResourceType::Wood, 40}}, {}, {}, {}},
         40,
         {}},
    };
    for (const Case& c : cases) {
        // Each row needs a new save: held wood and saved offers must not carry over, and m1 would
        // not refresh twice on one day.
        Start(c.daily, c.gemsOnly);
        // The id must name the storage that the offers read, or the held wood would not count.
        SaveArea<ResourceStorageArea>(Save())->AddResource("PlayerStorage", ResourceType::Wood,
                                                           c.woodHeld, "test");
        _services->island = c.island;
        const auto session = GameSession::Create();
        session->UpdateStoreScreenDailyProducts("m1");
        EXPECT_EQ(Products(), c.products) << c.name;
    }
}

// A limit of one offer shows the change in a single line. The second m1 update ignores the new
// Stone need because that mission has had its refresh for the day, while m2 works from the changed
// island.
TEST_F(DailyStoreProductsSessionTest, AMissionRefreshesOnceADayAndAnotherOneAtOnce) {
    Start(R"({"_maxOfferCount": 1})");
    const auto session = GameSession::Create();
    _services->island = {"Island_2", {{ResourceType::Wood, 40}}, {}, {}, {}};
    session->UpdateStoreScreenDailyProducts("m1");
    _services->island->Mission = {{ResourceType::Stone, 20}};
    session->UpdateStoreScreenDailyProducts("m1");
    EXPECT_EQ(Products(), (std::vector<std::string>{"Wood 400 for 180 Money"}));
    EXPECT_FALSE(
        SaveArea<StoreArea>(Save())->CanUpdateRewardedDailyProduct());  // refreshed with the first

    // Stone's minimum of 750 / 6 = 125 exceeds the scaled 30 and rounds up to 200, at 1.5 * 4 *
    // 200 / 5 = 240.
    session->UpdateStoreScreenDailyProducts("m2");
    EXPECT_EQ(Products(), (std::vector<std::string>{"Stone 200 for 240 Money"}));
}

// Two updates each lack one condition, first the island and then an available store. Neither saves
// an offer or uses up the day's refresh of the rewarded product, so a later update can still do
// both.
TEST_F(DailyStoreProductsSessionTest, NothingIsOfferedWhileTheStoreOrTheIslandIsMissing) {
    // The constructor has already started a run with the plain fixture settings, so Start is not
    // called again.
    const auto session = GameSession::Create();
    session->UpdateStoreScreenDailyProducts("m1");  // no missions catalogue
    _services->island = {"Island_2", {{ResourceType::Wood, 40}}, {}, {}, {}};
    SaveArea<StoreArea>(Save())->SetIsStoreAvailable(false);
    session->UpdateStoreScreenDailyProducts("m1");
    EXPECT_TRUE(Products().empty());
    EXPECT_TRUE(SaveArea<StoreArea>(Save())->CanUpdateRewardedDailyProduct());
}

}  // namespace
}  // namespace Game
