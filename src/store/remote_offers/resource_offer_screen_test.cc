/*
 * Drives the resource offer card end to end against a fake store, and checks its pure helpers for
 * row scale, caption colouring and sale labels without a scene. The fixture writes a two-product
 * catalogue, starts the game on the settings below and turns the card's and the journal's events
 * into lines of one log, so a test can compare what happened and in what order. A purchase takes
 * three moves: show the card, tap its button, then let the store answer. Until that answer nothing
 * is paid, and the answer set beforehand decides whether it is a sale, a cancellation or an order
 * left pending.
 */
#include "store/remote_offers/resource_offer_screen.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/sdk/in_app_store.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/offers_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"
#include "store/remote_offers/offer_sale_labels.h"
#include "store/remote_offers/offer_screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace ResourceOfferScreenTests {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;

// Resource offers: four rewards (one of them not a resource, which the card leaves out), one that
// gives nothing the card can sell, and two sold beside a full price, dearer and cheaper.
const std::string kSettings = R"({
    "_iapSettings": {"_iAPStoreSettings": {"_resourceOffers": [
        {"_offerId": "wood", "_productId": "wood_product", "_captionKey": "wood_key",
         "_cooldownSec": 600,
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Wood", "_amount": 200},
                      {"_rewardType": "Resource", "_resourceType": "Stone", "_amount": 50},
                      {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 10},
                      {"_rewardType": "Resource", "_resourceType": "Fish", "_amount": 5}]},
        {"_offerId": "empty", "_productId": "wood_product",
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Wood", "_amount": 0}]},
        {"_offerId": "sale", "_productId": "wood_product", "_fullPriceProductId": "wood_full",
         "_saleValue": true, "_alternativeSaleValue": true, "_bestPrice": true,
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Wood", "_amount": 200}]},
        {"_offerId": "dear", "_productId": "wood_full", "_fullPriceProductId": "wood_product",
         "_saleValue": true, "_alternativeSaleValue": true, "_bestPrice": true,
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Wood", "_amount": 200}]}]}}})";

// Each test gets its own folders, catalogue, settings and log, so saved purchases and pending
// orders do not pass from one test to the next.
class ResourceOfferScreenTest : public Testing::BuildingsTest {
protected:
    ResourceOfferScreenTest() {
        // The two prices drive the sale labels: "sale" sells at $0.99 against $1.99, and "dear" is
        // the same pair turned round.
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "wood_product", "PriceMicros": 990000,
                                    "CurrencyCode": "USD", "PriceText": "$0.99"},
                                    {"Id": "wood_full", "PriceMicros": 1990000,
                                    "CurrencyCode": "USD", "PriceText": "$1.99"}]})");
        Start(kSettings);
        QuillKitInternal::Testing::StartQuillKit();
        // Repeats the 600 of the settings' _cooldownSec, since the services hold their own table
        // of cooldowns by offer id.
        services->offerCooldowns["wood"] = 600;
        Testing::InstallOfferScreens();
        // The wood offer is the one record that names a caption key, so its caption is the one the
        // log comparison spells out.
        StartEnglishTexts({{"wood_key", "Woodcutter's offer"}});
        Testing::AddShippedOfferScreen(ResourceOfferScreen::SceneName);
        // Subscribed before any card opens, because a card reports what it shows while it is
        // opening.
        _wiring.push_back(
            ResourceOfferScreen::Shown().Subscribe([this](const ResourceOfferCardReport& shown) {
                std::string tiles;
                for (const std::string& tile : shown.Tiles) {
                    tiles += (tiles.empty() ? "" : ", ") + tile;
                }
                // std::to_string writes 0.7 as "0.700000", and its first three characters bring
                // back "0.7".
                log.push_back("shown " + shown.OfferId + " \"" + shown.Caption + "\": " + tiles
                              + " at " + std::to_string(shown.RowScale).substr(0, 3) + " for "
                              + shown.Price + (shown.Icon.empty() ? ", no icon" : ""));
            }));
        // Shares the log with the card's lines, which lets a test check that the journal entry
        // comes before the card's result.
        _wiring.push_back(OffersPurchases::PurchaseRecorded().Subscribe(
            [this](const std::string& productId, const auto&) {
                log.push_back("journal " + productId);
            }));
    }

    // The id must be one of kSettings' offers, as the looked-up record is dereferenced unchecked.
    // The card gets its own copy of the record.
    void Show(const std::string& offerId, bool inStore = false) {
        ResourceOfferScreen::Show(
            ResourceOfferScreen::Parameters{
                .Offer = std::make_shared<const IAPStoreResourceOfferSettings>(
                    *GameSettings::Get().IAPStoreSettings().GetResourceOfferSettings(offerId)),
                .Source = "offer_traider",
                .InStore = inStore},
            [this](const ResourceOfferScreen::Result& result) {
                // Written when the screen hands back its result, so a card still open leaves no
                // such line.
                log.push_back(result.Bought ? "closed bought" : "closed unbought");
            });
        // Three frames of 0.2 s make 0.6 s, longer than the 0.2 s opening. An offer without
        // rewards also has time to close here.
        StepFrames(3, 0.2f);
    }

    static void Tap(const char* name) { Testing::TapOfferScreenPart<ResourceOfferScreen>(name); }

    // The step names sent under the one event "iap_offer_old", in the order they were tracked. The
    // step travels in the event's first extra value.
    static std::vector<std::string> OfferEvents() {
        std::vector<std::string> events;
        for (const auto& event : QuillKitInternal::Testing::TrackedEvents("iap_offer_old")) {
            events.push_back(event.extra1);
        }
        return events;
    }

    // Looks for a stored purchase time of the wood offer alone; it does not work out how much of
    // the cooldown is left.
    static bool CoolsDown() {
        return CurrentSaveArea<OffersArea>()->TryGetResourceOfferPurchaseTime("wood").has_value();
    }

    // Built before the constructor's body runs, so it is already in place when the catalogue file
    // is written.
    Engine::ScopedTestFolders _folders;
    std::vector<std::string> log;
    // Declared after the log and therefore destroyed before it: the handlers append to the log and
    // must not outlive it.
    std::vector<Runtime::ScopedSubscription> _wiring;
};

TEST(ResourceOfferScreenRowTest, FourRewardsShrinkTheRowMoreThanAnyOtherCount) {
    // Five and six are here to pin that exactly four tiles shrink the row, not four or more.
    const std::vector<std::pair<int, float>> cases = {{1, 0.9f}, {2, 0.9f}, {3, 0.9f},
                                                      {4, 0.7f}, {5, 0.9f}, {6, 0.9f}};
    for (const auto& [rewards, scale] : cases) {
        EXPECT_FLOAT_EQ(ResourceOfferScreen::RowScaleFor(rewards), scale) << rewards;
    }
}

TEST(ResourceOfferScreenCaptionTest, TheFirstWordFoundIsColouredWhereverItIsAWholeWord) {
    // Each channel of 1 becomes FF and the alpha is written too, hence #FF0000FF in the expected
    // captions.
    const Engine::Color red{1, 0, 0, 1};

    struct Case {
        const char* caption;
        // None means neither word occurs at all, which differs from a caption that comes back
        // unchanged.
        std::optional<std::string> highlighted;
    };

    const std::vector<Case> cases = {
        {"Mega PACK of wood, a pack", "Mega <color=#FF0000FF>PACK</color> of wood, a "
                                      "<color=#FF0000FF>pack</color>"},
        // The pack's word is looked for first; the offer's only without it.
        {"Pack offer", "<color=#FF0000FF>Pack</color> offer"},
        {"Woodcutter's Offer", "Woodcutter's <color=#FF0000FF>Offer</color>"},
        // Inside a longer word it is found but left as it is.
        {"Packet deal", "Packet deal"},
        // Neither word: the caller colours the whole caption.
        {"Wood deal", std::nullopt},
    };
    for (const Case& each : cases) {
        // The words are given in lower case while the captions vary, so the match must ignore case
        // and still keep the caption's own letters, as in PACK.
        EXPECT_EQ(ResourceOfferScreen::HighlightedCaption(each.caption, "pack", "offer", red),
                  each.highlighted)
            << each.caption;
    }
    EXPECT_EQ(ResourceOfferScreen::HighlightedCaption("Wood deal", "", "", red), std::nullopt);
}

// The test's scene has no icon factory: the card sells without its icon.
// The labels round the discount up to 5 and the value up to 10, from the first whole percent; a
// price that is no price (unknown, 0, negative, beyond the arithmetic) hides both.
TEST(OfferSaleLabelsTest, TheDiscountAndTheValueRoundUpAndShowOnlyForARealSaving) {
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    const OfferSaleLabelTerms all{.Discount = true, .Value = true, .BestPrice = true};

    struct Case {
        // In millionths of the currency, so 4'990'000 is 4.99; none stands for a product whose
        // price is unknown.
        std::optional<std::int64_t> price;
        std::optional<std::int64_t> full;
        OfferSaleLabelTerms terms;
        std::optional<int> discount;
        std::optional<int> value;
        // Expected apart from the two labels: 9.99 against 4.99 hides both and keeps the mark,
        // while equal prices drop it.
        bool bestPrice;
    };

    // In the first case the saving is 5.00 of 9.99, or 50.05%, which reads 50 and is already a
    // multiple of 5; 9.99 is 200.2% of 4.99, which reads 200. In the last, kHuge / 101 can still
    // be multiplied by 100 within 64 bits, yet the percentage is far too large for an int.
    const std::vector<Case> cases = {
        {4'990'000, 9'990'000, all, 50, 200, true},
        // 5.005% and 105.27%.
        {9'490'000, 9'990'000, all, 5, 110, true},
        // 0.1% reads 1, 100.1% reads 101.
        {9'980'000, 9'990'000, all, 5, 110, true},
        {9'990'000, 9'990'000, all, std::nullopt, std::nullopt, false},
        // A cheaper full price: a negative discount and a value of 50.
        {9'990'000, 4'990'000, all, std::nullopt, std::nullopt, true},
        // Each label only as asked.
        {4'990'000, 9'990'000, {.Discount = true}, 50, std::nullopt, false},
        {4'990'000, 9'990'000, {.Value = true}, std::nullopt, 200, false},
        // Not a price.
        {0, 9'990'000, all, std::nullopt, std::nullopt, true},
        {4'990'000, 0, all, std::nullopt, std::nullopt, false},
        {-1, 9'990'000, all, std::nullopt, std::nullopt, true},
        {std::nullopt, 9'990'000, all, std::nullopt, std::nullopt, true},
        {4'990'000, std::nullopt, all, std::nullopt, std::nullopt, false},
        {4'990'000, kHuge, all, std::nullopt, std::nullopt, false},
        // The value saturates.
        {1, kHuge / 101, all, 100, std::numeric_limits<int>::max(), true},
    };
    for (const Case& each : cases) {
        const OfferSaleLabels labels = OfferSaleLabelsFor(each.price, each.full, each.terms);
        // The -9 marks an unknown price in a failure's message and matches no price in the table.
        SCOPED_TRACE(std::to_string(each.price.value_or(-9)) + " against "
                     + std::to_string(each.full.value_or(-9)));
        EXPECT_EQ(labels.Discount, each.discount);
        EXPECT_EQ(labels.Value, each.value);
        EXPECT_EQ(labels.BestPrice, each.bestPrice);
    }
    EXPECT_EQ(SaleLabelText(50), "50%");
}

// The shipped card shows the labels its offer asks for against the full price's product; an offer
// without one, or one dearer than its full price, shows none.
TEST_F(ResourceOfferScreenTest, TheCardsSaleLabelsCompareItsPriceWithTheFullPrice) {
    struct Case {
        const char* offer;
        // A null pointer means that the label must be hidden.
        const char* discount;
        const char* value;
        bool bestPrice;
    };

    // For "sale" the saving is 1.00 of 1.99, or 50.25%, shown as 50%; 1.99 is 201% of 0.99, which
    // goes up to the next ten, 210%. The "dear" offer saves nothing, so both labels hide, and
    // "wood" names no full price to compare with.
    const Case cases[] = {{"sale", "50%", "210%", true},
                          {"dear", nullptr, nullptr, true},
                          {"wood", nullptr, nullptr, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.offer);
        Show(each.offer);
        const auto label = [](const char* name) -> std::optional<std::string> {
            const Engine::Ref<Engine::SceneObject> part =
                Testing::OfferScreenPart<ResourceOfferScreen>(name);
            // Visibility is checked before the text, because a hidden label may still hold the
            // text it has in the scene.
            if (!part->ActiveSelf()) {
                return std::nullopt;
            }
            return part->GetComponent<Engine::UI::UIText>()->Text();
        };
        // A std::string must not be built from a null pointer, so the hidden case is turned into
        // none first.
        EXPECT_EQ(label("SaleLabel"),
                  each.discount ? std::optional<std::string>(each.discount) : std::nullopt);
        EXPECT_EQ(label("ValueLabel"),
                  each.value ? std::optional<std::string>(each.value) : std::nullopt);
        EXPECT_EQ(Testing::OfferScreenPart<ResourceOfferScreen>("BestPriceLabel")->ActiveSelf(),
                  each.bestPrice);
        // The card is closed before the next offer opens, so that the parts looked up by name
        // belong to the offer under test.
        Tap("CloseButton");
        StepFrames(3, 0.2f);
        // Stops the whole test, as a card left open would spoil the remaining cases.
        ASSERT_FALSE(UIScreenLayout::FindScreen<ResourceOfferScreen>());
    }
}

TEST_F(ResourceOfferScreenTest, APaidOfferIsGivenOnceJournalledCooledDownAndClosesBought) {
    Show("wood");
    // The tap only places the order; the rewards wait for the store's answer below.
    Tap("BuyButton");
    Tap("BuyButton");  // a second tap before the answer buys nothing more
    Testing::AnswerTheStore();
    StepFrames(3, 0.2f);
    EXPECT_EQ(Held(ResourceType::Wood), 200);
    EXPECT_EQ(Held(ResourceType::Stone), 50);
    EXPECT_EQ(Held(ResourceType::Gold), 10);
    // An order still pending here would be given a second time by the recovery of uncompleted
    // purchases.
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    EXPECT_TRUE(CoolsDown());
    EXPECT_FALSE(UIScreenLayout::FindScreen<ResourceOfferScreen>());
    // Comparing the whole log also proves that the second tap added no second journal entry or
    // result.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "shown wood \"Woodcutter's offer\": x200 Wood, x50 Stone, x10 Gold, x5 "
                       "Fish at 0.7 for $0.99, no icon",
                       "journal wood_product", "closed bought"}));
    // One press is reported for two taps, so the repeated tap is dropped before it is tracked.
    EXPECT_THAT(OfferEvents(), ElementsAre("iap_offer_pressed", "iap_offer_taken"));
}

// Same purchase as a popup's, with only the prefix of the reported steps changed.
TEST_F(ResourceOfferScreenTest, AStoreCardReportsItsPurchaseAsTheStoresOffer) {
    Show("wood", true);
    Tap("BuyButton");
    Testing::AnswerTheStore();
    StepFrames(3, 0.2f);
    EXPECT_EQ(Held(ResourceType::Wood), 200);
    EXPECT_THAT(OfferEvents(), ElementsAre("iap_store_offer_pressed", "iap_store_offer_taken"));
}

TEST_F(ResourceOfferScreenTest, AnUnpaidOfferStaysOpenGivesNothingAndClosesUnbought) {
    // Set before the tap, so that the order placed below meets a cancellation.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Cancelled);
    Show("wood");
    Tap("BuyButton");
    Testing::AnswerTheStore();
    // These 0.4 s outlast the 0.3 s closing, so a card that had begun to close would be gone by
    // the check below.
    StepFrames(2, 0.2f);
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    EXPECT_FALSE(CoolsDown());
    // Must hold before the close button is tapped, since that button belongs to the open card.
    ASSERT_TRUE(UIScreenLayout::FindScreen<ResourceOfferScreen>());
    Tap("CloseButton");
    StepFrames(3, 0.2f);
    EXPECT_EQ(log.back(), "closed unbought");
    // The press counts even though nothing was paid; the taken step is reported for a paid
    // purchase.
    EXPECT_THAT(OfferEvents(), ElementsAre("iap_offer_pressed"));
}

TEST_F(ResourceOfferScreenTest, AnOrderLostAsTheGameDiesIsRecoveredAsTheOffersRewardsOnce) {
    // The store keeps the order as pending and the card gives nothing, as if the game had stopped
    // between payment and rewards.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    Show("wood");
    Tap("BuyButton");
    Testing::AnswerTheStore();
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    // The recovery below works from this pending order, so without it the test would prove
    // nothing.
    ASSERT_EQ(Sdk::InAppStore::PendingOrders().size(), 1u);

    // Returns how many orders it completed. The first call gives the 200 wood and finishes the
    // order, so the second finds none and the amount stays at 200.
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 1);
    EXPECT_EQ(Held(ResourceType::Wood), 200);
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);
    EXPECT_EQ(Held(ResourceType::Wood), 200);
}

// The offer's single reward has an amount of 0, which leaves the card no tile to sell. The log has
// no "shown" line, so the card closes before reporting itself.
TEST_F(ResourceOfferScreenTest, AnOfferWithNothingToSellClosesUnboughtWithoutShowing) {
    Show("empty");
    EXPECT_EQ(log, (std::vector<std::string>{"closed unbought"}));
    EXPECT_TRUE(OfferEvents().empty());
}

}  // namespace ResourceOfferScreenTests
}  // namespace Game
