/*
 * Tests the card through its real price button, settings and save areas instead of mocks. The
 * fixture builds a card by hand, funds the player with wood and logs each Bought event; tests then
 * show a product, press the button and step frames. Results are read from the card's texts, the
 * log, the resource bag and the hub's purchase records.
 */
#include "hero_screens/raid_hub/hub_store_item.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hud/resource_button_module.h"
#include "platform/engine/scene_object.h"
#include "save/arena_hub_area.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/time_limited_purchase_data.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Has to name the storage that the card adds goods to, or the resource checks would look in the
// wrong bag.
constexpr const char* kHubStoreBag = "PlayerStorage";

// Three products priced in wood: stone with a limit of 3 for a day, five iron ore without a
// limit for a week, one plank unlimited in time with a limit of 1. One slot shows a product.
constexpr const char* kStoreSettings = R"({"_inventorySettings": {
    "_arenaHubStoreProductSlots": 1,
    "_arenaHubStoreData": [
        {"_resourceType": "Stone", "_resourceAmount": 1, "_price": {"_type": "Wood", "_amount": 2},
         "_maxPurchaseLimit": 3, "_period": "Day"},
        {"_resourceType": "IronOre", "_resourceAmount": 5, "_price": {"_type": "Wood", "_amount": 2},
         "_maxPurchaseLimit": 0, "_period": "Week"},
        {"_resourceType": "WoodenPlank", "_resourceAmount": 1,
         "_price": {"_type": "Wood", "_amount": 2}, "_maxPurchaseLimit": 1,
         "_period": "Unlimited"}]}})";

// Holds one awake card per test, with its price button kept aside for pressing and its purchases
// written to the log as text.
class HubStoreItemTest : public Testing::BuildingScreensTest {
protected:
    HubStoreItemTest() {
        StartScreens(kStoreSettings);
        Bag().SetResourcesLimit(kHubStoreBag, 1000);
        // 100 wood at 2 per purchase is far more than the tests spend, so a refused purchase comes
        // from the limit and not from lack of funds.
        Bag().SetResourceAmount(kHubStoreBag, ResourceType::Wood, 100, "test");
        auto object = Engine::SceneObject::Create("Card");
        // Kept inactive while it is assembled, so that the card does not wake before SetParts has
        // given it the timer view and price button.
        object->SetActive(false);
        const auto child = [&](const char* name) {
            return Engine::SceneObject::Create(name, object->Transform());
        };
        HubStoreItem::Parts parts;
        parts.rootGroup = object->AddComponent<Engine::UI::CanvasGroup>();
        parts.productAmount = child("Amount")->AddComponent<Engine::UI::UIText>();
        parts.limitText = child("Limit")->AddComponent<Engine::UI::RichTextLabel>();
        auto availability = child("Availability");
        availability->AddComponent<Engine::UI::RichTextLabel>();
        parts.availabilityText =
            availability->AddComponent<Loomwork::Localization::LocalizedRichTextUIModule>();
        auto timer = child("Timer");
        auto timerView = timer->AddComponent<Loomwork::Timer::TextTimerView>();
        timerView->SetTimerText(timer->AddComponent<Engine::UI::RichTextLabel>());
        parts.timerView = timerView;
        auto price = child("Price");
        price->AddComponent<Engine::UI::RectTransform>();
        auto button = price->AddComponent<Loomwork::UI::LoomButton>();
        parts.priceButton = price->AddComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        parts.priceButton->SetParts(button, {});
        priceButton = parts.priceButton;
        card = object->AddComponent<HubStoreItem>();
        card->SetParts(std::move(parts));
        // Activation wakes and enables the card, which now finds its parts and subscribes to the
        // button.
        object->SetActive(true);
        bought = card->Bought.Subscribe([this](HubStoreItem& item) {
            // Availability is asked inside the handler, which pins down that the purchase is
            // counted before Bought is raised.
            log.push_back("bought " + std::to_string(item.ProductIndex()) + " "
                          + (item.IsAvailablePurchases() ? "more" : "sold out"));
        });
    }

    static ResourceStorageArea& Bag() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static ArenaHubArea& Hub() { return *CurrentSaveArea<ArenaHubArea>(); }

    void Show(int idx) {
        TimeLimitedPurchaseData* record = Hub().FindArenaHubStorePurchaseData(idx);
        ASSERT_NE(record, nullptr);
        // Selected before Init, because Init reads the period start and the count from the record
        // as it draws.
        record->SelectForStore();
        card->Init(idx, *record, "hub_exchange_store");
    }

    // A player's press: a button that takes no input is not pressed.
    void Buy() {
        if (priceButton->Button()->IsInteractable()) {
            priceButton->Press();
        }
        StepFrames(1, 0.1f);
    }

    Engine::Ref<HubStoreItem> card;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> priceButton;
    std::vector<std::string> log;
    Runtime::ScopedSubscription bought;
};

// Covers the path from press to stored goods for a limited product, up to and past its limit.
TEST_F(HubStoreItemTest, ALimitOfThreeCountsUpAndTakesNoFourthPurchase) {
    Show(0);
    EXPECT_EQ(card->AmountText(), "");  // "x1" is hidden
    EXPECT_EQ(card->AvailabilityKey(), HubStoreItem::AvailableForKey);
    EXPECT_TRUE(card->TimerShown());
    std::vector<std::string> limits{card->LimitText()};
    // The fourth round finds the button closed, so "3/3" appears twice while the log has three
    // lines.
    for (int i = 0; i < 4; ++i) {
        Buy();
        limits.push_back(card->LimitText());
    }
    EXPECT_THAT(limits, ElementsAre("0/3", "1/3", "2/3", "3/3", "3/3"));
    EXPECT_THAT(log, ElementsAre("bought 0 more", "bought 0 more", "bought 0 sold out"));
    EXPECT_EQ(Bag().GetResource(kHubStoreBag, ResourceType::Stone), 3);
    // Three purchases at 2 wood each: 100 - 6 = 94.
    EXPECT_EQ(Bag().GetResource(kHubStoreBag, ResourceType::Wood), 94);
}

// A limit of 0 hides the limit text, yet the button closes at max(0, 1) = 1 purchase.
TEST_F(HubStoreItemTest, WithoutALimitTheCardShowsNoTextAndIsSoldOutAfterOnePurchase) {
    Show(1);
    EXPECT_EQ(card->AmountText(), "x5");
    EXPECT_EQ(card->LimitText(), "");
    // False before anything is bought, since a count of 0 is not below a limit of 0; the first
    // press still goes through.
    EXPECT_FALSE(card->IsAvailablePurchases());
    Buy();
    Buy();
    EXPECT_THAT(log, ElementsAre("bought 1 sold out"));
    // One purchase of five; a second would have made it 10.
    EXPECT_EQ(Bag().GetResource(kHubStoreBag, ResourceType::IronOre), 5);
}

// Shows the untimed plank first and then the one-day stone on the same card, so the switch from no
// end to a computed end is covered too.
TEST_F(HubStoreItemTest, PeriodsEndOnTheDeviceClockInSixtyFourBits) {
    Show(2);
    EXPECT_EQ(card->AvailabilityKey(), HubStoreItem::AvailableKey);
    EXPECT_FALSE(card->TimerShown());
    EXPECT_EQ(card->PeriodEnd(), std::nullopt);

    Show(0);
    const std::int64_t start = Hub().FindArenaHubStorePurchaseData(0)->PeriodStartTime();
    // One day is 24 * 3600 = 86400 seconds after the recorded start.
    EXPECT_EQ(card->PeriodEnd(), start + 86400);
}

// Follows a full swap: the stone sells out, the hub picks a replacement and the card redraws
// itself from the new record.
TEST_F(HubStoreItemTest, ASoldOutCardSwapsToTheFreeProductSoldLeastOften) {
    const std::vector<std::int32_t> slots = Hub().GetArenaHubStoreActiveProductsIdx();
    // The single slot starts with the stone, so the iron ore and the plank are both free to
    // replace it.
    ASSERT_THAT(slots, ElementsAre(0));
    card->Init(0, *Hub().FindArenaHubStorePurchaseData(0), "hub_exchange_store");
    // The iron ore has been in the store before; the plank never.
    Hub().FindArenaHubStorePurchaseData(1)->SelectForStore();
    Hub().FindArenaHubStorePurchaseData(1)->ResetCurrentPeriodData();
    // Three purchases reach the stone's limit of 3.
    for (int i = 0; i < 3; ++i) {
        Buy();
    }
    int swapped = 0;
    card->UpdateProduct([&swapped] { ++swapped; });
    // Six frames of 0.1 s make 0.6 s, past the 0.4 s collapse where the swap happens but short of
    // the 0.8 s at which the expansion ends.
    StepFrames(6, 0.1f);
    EXPECT_EQ(swapped, 1);
    EXPECT_EQ(card->ProductIndex(), 2);
    EXPECT_THAT(Hub().GetArenaHubStoreActiveProductsIdx(), ElementsAre(2));
    EXPECT_EQ(Hub().FindArenaHubStorePurchaseData(0)->PurchaseCount(), 0);  // its period ended
    // The plank's own limit and untouched count show that the card was drawn again from the new
    // record.
    EXPECT_EQ(card->LimitText(), "0/1");
}

}  // namespace
}  // namespace Game
