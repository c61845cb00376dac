/*
 * Runs the trader's store on its shipped scene over a small product list and a real storage. The
 * fixture sets up settings, component types and scene, then Open shows the screen, Buy clicks a
 * card's button, and Shown flattens cards and counters into one string to compare.
 * TraderStoreRequests stands in for the mission services and records what a shortage asks for.
 */
#include "hero_screens/raid_hub/spheres_store_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/hud_widget_component_types.h"
#include "hud/resource_button_module.h"
#include "missions/guidance/not_enough.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Purchases are paid from this storage and their goods land in it.
constexpr const char* kTraderBag = "PlayerStorage";

// Two slots over three products: wood (limit 1) and iron ore (limit 2) priced in stone, planks
// priced in money.
constexpr const char* kTraderSettings = R"({"_inventorySettings": {
    "_arenaHubStoreProductSlots": 2,
    "_arenaHubStoreData": [
        {"_resourceType": "Wood", "_resourceAmount": 1, "_price": {"_type": "Stone", "_amount": 2},
         "_maxPurchaseLimit": 1, "_period": "Day"},
        {"_resourceType": "IronOre", "_resourceAmount": 5,
         "_price": {"_type": "Stone", "_amount": 3}, "_maxPurchaseLimit": 2, "_period": "Day"},
        {"_resourceType": "WoodenPlank", "_resourceAmount": 1,
         "_price": {"_type": "Money", "_amount": 10}, "_maxPurchaseLimit": 1, "_period": "Day"}]}})";

// The store the not-enough guidance opens.
class TraderStoreRequests final : public MissionServices {
public:
    // Keeps a request as source, resource and amount in one string, such as "HubTrader Stone 2".
    void ShowStore(const std::string& source, ActionInitiator, const StoreSnapData& data) override {
        opened.push_back(source + " " + std::string(Runtime::EnumName(data.OfferSearchResource))
                         + " " + std::to_string(data.RequiredAmount));
    }

    std::vector<std::string> opened;
};

class SpheresStoreScreenTest : public Testing::BuildingScreensTest {
protected:
    // The settings and component types are in place before the scene that relies on them is added.
    SpheresStoreScreenTest() {
        StartScreens(kTraderSettings);
        Testing::StartShippedScreens();
        RegisterHudWidgetComponentTypes();
        RegisterRaidHubScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Engine::ComponentTypes::Register<EntityId>();
        Engine::ComponentTypes::Register<ResourceCounter>();
        Engine::ComponentTypes::Register<ResourceCountersList>();
        Testing::AddShippedScreenScene<SpheresStoreScreen>("SpheresStoreScreen");
        Bag().SetResourcesLimit(kTraderBag, 100);
        // Member initializers run before the constructor's body, so requests is already set
        // although it is declared last.
        MissionServices::SetCurrent(requests);
    }

    // The current services outlast a single test, so they are reset for the next one.
    ~SpheresStoreScreenTest() override { MissionServices::SetCurrent(nullptr); }

    static ResourceStorageArea& Bag() { return *CurrentSaveArea<ResourceStorageArea>(); }

    Engine::Ref<SpheresStoreScreen> Open() {
        SpheresStoreScreen::Show();
        // Ten steps of 0.1 s make one second, past the 0.35 s start of the second card's
        // animation.
        StepFrames(10, 0.1f);
        return Loomwork::UI::UIScreenLayout::FindScreen<SpheresStoreScreen>();
    }

    // "Wood for Stone 2 | IronOre for Stone 3 / Stone": the cards' goods and prices, then the
    // counters.
    static std::string Shown(const SpheresStoreScreen& screen) {
        std::string shown;
        for (int index = 0; index < screen.Items()->Count(); ++index) {
            const HubStoreItem& card = *(*screen.Items())[index];
            // The goods appear as their index in _arenaHubStoreData: 0 is Wood, 1 IronOre, 2
            // WoodenPlank.
            shown += (index == 0 ? "" : " | ") + std::to_string(card.ProductIndex()) + " for "
                     + std::string(Runtime::EnumName(card.PriceType())) + " "
                     + std::to_string(card.PriceAmount());
        }
        shown += " /";
        for (int index = 0; index < screen.Counters()->Count(); ++index) {
            shown +=
                " "
                + std::string(Runtime::EnumName((*screen.Counters())[index]->GetResourceType()));
        }
        return shown;
    }

    static void Buy(const std::string& goods) {
        // A card's button is found by "Buy" and the name of its resource, so a card must be on
        // show to be bought.
        Testing::ClickShownButton("Buy" + goods);
        StepFrames(10, 0.1f);
    }

    // Shared with the mission services, so the tests can read the recorded requests afterwards.
    std::shared_ptr<TraderStoreRequests> requests = std::make_shared<TraderStoreRequests>();
};

TEST_F(SpheresStoreScreenTest, ASoldOutCardTakesTheNextProductAndItsPriceGetsACounter) {
    // Enough for both purchases below, so neither runs short.
    Bag().SetResourceAmount(kTraderBag, ResourceType::Stone, 20, "test");
    const auto screen = Open();
    ASSERT_TRUE(screen);
    // Two products priced in stone share one counter.
    EXPECT_EQ(Shown(*screen), "0 for Stone 2 | 1 for Stone 3 / Stone");
    Buy("IronOre");  // one of two: the card stays
    EXPECT_EQ(Shown(*screen), "0 for Stone 2 | 1 for Stone 3 / Stone");
    Buy("Wood");  // its only one: the slot takes the planks
    // Product 2 is the only one neither sold out nor on show. It takes slot 0, so its Money
    // counter comes before Stone.
    EXPECT_EQ(Shown(*screen), "2 for Money 10 | 1 for Stone 3 / Money Stone");
    EXPECT_EQ(Bag().GetResource(kTraderBag, ResourceType::Wood), 1);
    // One purchase of iron ore brings its whole amount of 5.
    EXPECT_EQ(Bag().GetResource(kTraderBag, ResourceType::IronOre), 5);
    // 20 less 3 for the ore and 2 for the wood.
    EXPECT_EQ(Bag().GetResource(kTraderBag, ResourceType::Stone), 15);
    EXPECT_TRUE(requests->opened.empty());
}

TEST_F(SpheresStoreScreenTest, AShortPriceOpensTheStoreForTheMissingAmount) {
    Bag().SetResourceAmount(kTraderBag, ResourceType::Stone, 1, "test");
    const auto screen = Open();
    ASSERT_TRUE(screen);
    Buy("IronOre");
    // The ore costs 3 Stone and 1 is held, so the request is for the missing 2, not the full
    // price.
    EXPECT_THAT(requests->opened, ElementsAre("HubTrader Stone 2"));
    // A short press neither delivers goods nor takes the Stone that is there.
    EXPECT_EQ(Bag().GetResource(kTraderBag, ResourceType::IronOre), 0);
    EXPECT_EQ(Bag().GetResource(kTraderBag, ResourceType::Stone), 1);
}

}  // namespace
}  // namespace Game
