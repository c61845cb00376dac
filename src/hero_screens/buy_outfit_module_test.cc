/*
 * Runs the outfit purchase widget through store, video, ticket and price sales and checks the
 * save, the raised events and the trace. The fixture writes the store catalogue, starts the
 * screens and builds one widget with its parts. A test then calls Init with one of the outfits
 * below, fires a button or ends an ad, and lets pending work or frames run where the sale needs
 * them before it reads the result. `bought` collects the ids from ProductWasPurchased in order, so
 * comparing it whole shows what was given and how many times.
 */
#include "hero_screens/buy_outfit_module.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "hero_screens/buy_product_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "save/wardrobe_data.h"
#include "settings/character_outfit_item.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"

namespace Game {
namespace {

// Has all three ways at once, a store product, the video flag and a price of 300 Money, so a Store
// result proves that the store comes first.
const CharacterOutfitItem kStoreOutfit("punk_jacket", "punk_outfit_iap", true,
                                       ResourceIntPair(ResourceType::Money, 300));
// The empty product id rules out the store and leaves the video and a price of 50 Money, so the
// video has to win over the price.
const CharacterOutfitItem kVideoOutfit("straw_hat", "", true,
                                       ResourceIntPair(ResourceType::Money, 50));
// Priced in Wood on purpose: the Money feedback after this sale then cannot come from the resource
// that was paid.
const CharacterOutfitItem kPricedOutfit("pink_boots", "", false,
                                        ResourceIntPair(ResourceType::Wood, 30));
const CharacterOutfitItem kNotForSale("plain_shirt", "", false, ResourceIntPair());

// The widget as the wardrobe's purchase screen holds it, over a real save and the store's
// stand-in, which sells the punk outfit.
class BuyOutfitModuleTest : public Testing::BuyProductTest {
protected:
    BuyOutfitModuleTest() {
        // The catalogue is in place before StartScreens runs. The price is in millionths, so
        // 4990000 is the 4.99 of the price text.
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "punk_outfit_iap", "PriceMicros": 4990000,
                                    "CurrencyCode": "USD", "PriceText": "$4.99"}]})");
        StartScreens("{}");
        RegisterHeroScreensComponentTypes();
        auto widget = Engine::SceneObject::Create("BuyOutfit");
        // The object stays inactive until its parts are attached, because the widget's Awake
        // subscribes just to the parts it finds.
        widget->SetActive(false);
        module = widget->AddComponent<BuyOutfitModule>();
        AddBuyProductParts(*module, widget->Transform());
        widget->SetActive(true);
        purchases = module->ProductWasPurchased.Subscribe(
            [this](const OutfitProduct& product) { bought.push_back(product.Id()); });
    }

    // Asks for two things, that the outfit is purchased and that it is listed among the hero's new
    // items. Without outfit data for the hero the answer is false.
    bool Owned(const std::string& id) {
        const CharacterOutfitData* hero =
            CurrentSaveArea<PetsAndBackpacksArea>()->GetWardrobeData().GetCharacterOutfitData(
                WardrobeCharacterType::Hero);
        return hero != nullptr && hero->IsItemPurchased(id)
               && std::ranges::find(hero->NewItems(), id) != hero->NewItems().end();
    }

    // Reads the part's own active flag, the one the widget sets, whatever its parents are.
    bool Shown(const auto& part) { return part->SceneObject()->ActiveSelf(); }

    // Counts whole trace lines, so feedback for another resource would not be included.
    long SpendFeedbacks() { return std::ranges::count(*trace, "spend feedback Money"); }

    Engine::ScopedTestFolders folders;
    Engine::Ref<BuyOutfitModule> module;
    std::vector<std::string> bought;
    // Declared last and so destroyed first, while the vector its handler writes to and the widget
    // still exist.
    Runtime::ScopedSubscription purchases;
};

// The store wins over the video and the price, the video over the price; an outfit with none of
// them is not for sale and leaves the widget as it was.
TEST_F(BuyOutfitModuleTest, TheOutfitDecidesHowItIsSold) {
    struct Case {
        const CharacterOutfitItem& item;
        bool initialized;
        ProductPaymentWay way;
    };

    // The rows share one widget, so their order matters. The outfit that is not for sale comes
    // last and expects ResourcePrice, the way the row before it left behind.
    const Case cases[] = {
        {kStoreOutfit, true, ProductPaymentWay::Store},
        {kVideoOutfit, true, ProductPaymentWay::RewardedVideo},
        {kPricedOutfit, true, ProductPaymentWay::ResourcePrice},
        {kNotForSale, false, ProductPaymentWay::ResourcePrice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.ItemId());
        EXPECT_EQ(module->Init(c.item, "WardrobePurchase"), c.initialized);
        EXPECT_EQ(module->Way(), c.way);
        EXPECT_EQ(Shown(module->StoreButton()), c.way == ProductPaymentWay::Store);
        EXPECT_EQ(Shown(module->RewardedModule()), c.way == ProductPaymentWay::RewardedVideo);
        EXPECT_EQ(Shown(module->PriceButton()), c.way == ProductPaymentWay::ResourcePrice);
        // After a refused Init the product is still that of the row before, so it is compared only
        // after a successful one.
        if (c.initialized) {
            ASSERT_TRUE(module->Product());
            EXPECT_EQ(module->Product()->Id(), c.item.ItemId());
            EXPECT_EQ(module->Product()->AnalyticsRepresentation(), "outfit:" + c.item.ItemId());
        }
        if (c.way == ProductPaymentWay::RewardedVideo) {
            // The two placements have different origins: the ad's is the widget's constant, the
            // ticket's is the one passed to Init.
            EXPECT_EQ(module->RewardedModule()->AdsPlacement(), "ad_rewarded_wardrobe");
            EXPECT_EQ(module->RewardedModule()->TicketPlacement(), "WardrobePurchase");
        }
    }
    // Setting up a sale, even several in a row, gives nothing by itself.
    EXPECT_TRUE(bought.empty());
}

// The store purchase carries a reward record of one equipment entry of the outfit's id, Common,
// level 1 and not rollable, without an offer id; the paid purchase gives the outfit at once and
// ends the order.
TEST_F(BuyOutfitModuleTest, AStorePurchaseCarriesTheOutfitAndGivesItWhenPaid) {
    ASSERT_TRUE(module->Init(kStoreOutfit, "WardrobePurchase"));
    ASSERT_TRUE(module->StorePurchase());
    EXPECT_EQ(module->StorePurchase()->ProductId(), "punk_outfit_iap");
    ASSERT_TRUE(module->StorePurchase()->ContentJson());
    const auto content = nlohmann::json::parse(*module->StorePurchase()->ContentJson());
    EXPECT_EQ(content["Tag"], "reward");
    EXPECT_EQ(content["OfferId"], "");
    const auto& reward = content["Reward"];
    ASSERT_EQ(reward["Equipments"].size(), 1u);
    EXPECT_EQ(reward["Equipments"][0]["EquipmentID"], "punk_jacket");
    EXPECT_EQ(reward["Equipments"][0]["Rarity"], static_cast<int>(ItemRarity::Common));
    EXPECT_EQ(reward["Equipments"][0]["Level"], 1);
    EXPECT_EQ(reward["Equipments"][0]["IsReRollable"], false);
    // Any other list in the reward has to be empty, or a purchase completed from this record would
    // give more than the outfit. The key is printed to name the list that fails.
    for (const auto& [key, list] : reward.items()) {
        if (key != "Equipments" && list.is_array()) {
            EXPECT_TRUE(list.empty()) << key;
        }
    }
    module->StoreButton()->OnClick.Raise();
    // Run twice, so that work queued during the first pass is done too before the checks.
    Runtime::MainThreadContext::RunPending();
    Runtime::MainThreadContext::RunPending();
    EXPECT_TRUE(Owned("punk_jacket"));
    EXPECT_EQ(bought, std::vector<std::string>{"punk_jacket"});
    EXPECT_EQ(SpendFeedbacks(), 1);
    // Collect hides every way before it gives the product, so the button is gone once the sale is
    // done.
    EXPECT_FALSE(Shown(module->StoreButton()));
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
}

// A watched video gives the outfit once, a late second success nothing more; an unwatched one
// gives nothing.
TEST_F(BuyOutfitModuleTest, AWatchedVideoGivesTheOutfitOnce) {
    ASSERT_TRUE(module->Init(kVideoOutfit, "WardrobePurchase"));
    // An ad that ends without success leaves the way and the purchased flag alone, so the same
    // set-up can still be paid by the next ad.
    Testing::EndAd(*module->RewardedModule(), false);
    EXPECT_FALSE(Owned("straw_hat"));
    EXPECT_TRUE(bought.empty());
    Testing::EndAd(*module->RewardedModule(), true);
    // The first success has set the way to None, so the widget's handler ignores this one.
    Testing::EndAd(*module->RewardedModule(), true);
    EXPECT_TRUE(Owned("straw_hat"));
    EXPECT_EQ(bought, std::vector<std::string>{"straw_hat"});
    EXPECT_EQ(SpendFeedbacks(), 1);
}

// Paying the price takes it and plays the money's feedback although Wood was paid; short of it
// the not-enough flow starts from "unknown" and the outfit stays unsold.
TEST_F(BuyOutfitModuleTest, ThePriceBuysTheOutfitOrStartsTheNotEnoughFlow) {
    // 20 Wood against a price of 30 leaves 10 missing, the number in the trace line expected
    // below.
    Give(ResourceType::Wood, 20);
    ASSERT_TRUE(module->Init(kPricedOutfit, "WardrobePurchase"));
    module->PriceButton()->Press();
    StepFrames(2, 0.2f);
    EXPECT_FALSE(Owned("pink_boots"));
    EXPECT_TRUE(std::ranges::any_of(*trace, [](const std::string& line) {
        return line.starts_with("not enough Wood 10 unknown");
    }));
    // Adds to the 20 that the failed attempt did not take: 20 + 25 = 45, and 45 - 30 leaves the 15
    // checked below.
    Give(ResourceType::Wood, 25);
    const auto click =
        module->PriceButton()->SceneObject()->GetComponent<Loomwork::UI::LoomButton>();
    // Two clicks before a frame passes must end in one payment, one outfit and one feedback.
    click->OnClick.Raise();
    click->OnClick.Raise();
    StepFrames(2, 0.2f);
    EXPECT_EQ(Held(ResourceType::Wood), 15);
    EXPECT_TRUE(Owned("pink_boots"));
    EXPECT_EQ(bought, std::vector<std::string>{"pink_boots"});
    EXPECT_EQ(SpendFeedbacks(), 1);
    // Looks in the reloaded save, so the purchase has to be stored and not just held in memory.
    EXPECT_TRUE(AreaOf<PetsAndBackpacksArea>(*Reloaded())
                    .GetWardrobeData()
                    .GetCharacterOutfitData(WardrobeCharacterType::Hero)
                    ->IsItemPurchased("pink_boots"));
}

// Set up twice for the same sale, the widget pays once: a ticket counts as a watched video; the
// store's paid purchase is collected before its journal entry; `Disable` hides every way.
TEST_F(BuyOutfitModuleTest, ASecondSetUpPaysOnceByTicketOrStoreAndDisableHidesEveryWay) {
    // Both handlers write to this one list, which makes the order between giving an outfit and
    // journalling its order visible.
    std::vector<std::string> order;
    const Runtime::ScopedSubscription heard = module->ProductWasPurchased.Subscribe(
        [&order](const OutfitProduct& product) { order.push_back("collected " + product.Id()); });
    const Runtime::ScopedSubscription journal = OffersPurchases::PurchaseRecorded().Subscribe(
        [&order](const std::string& productId, const auto&) {
            order.push_back("journal " + productId);
        });
    Give(ResourceType::Ticket, 2);
    ASSERT_TRUE(module->Init(kVideoOutfit, "WardrobePurchase"));
    // The second Init starts the sale afresh. The video handler was subscribed in Awake and is not
    // added again, so one ticket gives one outfit.
    ASSERT_TRUE(module->Init(kVideoOutfit, "WardrobePurchase"));
    Testing::ClickTicket(*module->RewardedModule());
    StepFrames(2, 0.2f);
    EXPECT_EQ(bought, std::vector<std::string>{"straw_hat"});
    EXPECT_TRUE(Owned("straw_hat"));

    // The widget has already sold the hat; Init clears the purchased flag, so it can sell again.
    // The second call drops the first store control's subscription, so the payment is heard once.
    ASSERT_TRUE(module->Init(kStoreOutfit, "WardrobePurchase"));
    ASSERT_TRUE(module->Init(kStoreOutfit, "WardrobePurchase"));
    module->StoreButton()->OnClick.Raise();
    Runtime::MainThreadContext::RunPending();
    Runtime::MainThreadContext::RunPending();
    // The hat has no journal line because just the store handler records a purchase.
    EXPECT_EQ(order, (std::vector<std::string>{"collected straw_hat", "collected punk_jacket",
                                               "journal punk_outfit_iap"}));

    module->Disable();
    EXPECT_EQ(module->Way(), ProductPaymentWay::None);
    EXPECT_FALSE(Shown(module->StoreButton()));
    EXPECT_FALSE(Shown(module->RewardedModule()));
    EXPECT_FALSE(Shown(module->PriceButton()));
}

}  // namespace
}  // namespace Game
