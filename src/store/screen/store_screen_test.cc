#include "store/screen/store_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/liveops/game_liveops_component_types.h"
#include "hud/banner_layout_helpers.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/component_types.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/offers_area.h"
#include "save/save_test_support.h"
#include "store/no_ads/no_ads_screen.h"
#include "store/remote_offers/offer_screens_test_support.h"
#include "store/remote_offers/resource_offer_screen.h"
#include "store/vip/vip_store_button.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace StoreScreenTesting {

using Loomwork::UI::UIScreenLayout;

// Stands as a base class so that the folders are made before SceneTest and the fixture's members
// and go away after them: bases are built in the order listed and destroyed in reverse.
struct OwnFolders {
    Engine::ScopedTestFolders folders;
};

// The shipped store scene and a save, with a store stand-in that sells every product of the
// scene but the builder pack.
class StoreScreenTest : public ::testing::Test,
                        private OwnFolders,
                        public Engine::Testing::SceneTest {
protected:
    StoreScreenTest() {
        Engine::SceneManager::AddSceneToApplication(
            StoreScreen::SceneName, [](Engine::Scene scene) {
                const auto roots =
                    Engine::SceneFile::Read(
                        (SourceTree::Assets() / "scenes" / "StoreScreen.json").string())
                        ->Instantiate(scene, nullptr);
                roots.front()->GetComponent<StoreScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
        // Prices exist for four products. Cards whose product id is missing here, such as the
        // builder pack's, get an empty price and stand locked.
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(), R"({"Products": [
            {"Id": "store_coins", "PriceMicros": 1990000, "CurrencyCode": "USD", "PriceText": "$1.99"},
            {"Id": "store_gems", "PriceMicros": 4990000, "CurrencyCode": "USD", "PriceText": "$4.99"},
            {"Id": "store_tickets", "PriceMicros": 990000, "CurrencyCode": "USD", "PriceText": "$0.99"},
            {"Id": "store_wood", "PriceMicros": 990000, "CurrencyCode": "USD", "PriceText": "$0.99"}]})");
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterGameLiveopsComponentTypes();
        RegisterNoAdsComponentTypes();
        RegisterStoreScreenComponentTypes();
        RegisterBannerLayoutComponentTypes();
        Engine::ComponentTypes::Register<VipStoreButton>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::InstallSettings("{}");
    }

    ~StoreScreenTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Opens the store at `snapTo` (which it must hold when `required`); the screen once it
    // stands, none once it closed.
    Engine::Ref<StoreScreen> Open(std::optional<std::string> snapTo, bool required = false) {
        StoreScreen::Show(StoreScreen::SceneName,
                          {.SnapTo = std::move(snapTo),
                           .RequireSnapTarget = required,
                           .ActionSource = "test",
                           .ActionInitiator = ActionInitiator::User,
                           .Shown =
                               [this] {
                                   ++_shown;
                               }},
                          [this](const StoreScreen::Result& result) { _result = result; });
        // Six frames of 0.1 cover the load and also the one-frame wait of CloseNextFrame, so a
        // store that closed itself is already gone and the search comes back empty.
        StepFrames(6, 0.1f);
        return UIScreenLayout::FindScreen<StoreScreen>();
    }

    // Finds a card's button by the container id that AddCard gave its object as a name. Inactive
    // objects are searched as well and then filtered by their own flag, so a card is found even
    // under an inactive parent. Gives null when nothing matches.
    static Engine::Ref<Engine::UI::Button> Card(const StoreScreen& screen,
                                                const std::string& name) {
        for (const auto& button :
             screen.SceneObject()->GetComponentsInChildren<Engine::UI::Button>(true)) {
            if (button->SceneObject()->Name() == name && button->SceneObject()->ActiveSelf()) {
                return button;
            }
        }
        return nullptr;
    }

    static float ContentOffset(const StoreScreen& screen) {
        const auto scroll =
            screen.SceneObject()->GetComponentsInChildren<Engine::UI::ScrollRect>(true).front();
        return scroll->Content()->AnchoredPosition().y;
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    // Empty until the store closes. A test that checks it over several openings resets it in
    // between, or an old result would pass for the new one.
    std::optional<StoreScreen::Result> _result;
    int _shown = 0;
};

// Compares all the cards in the sections' order. A missing price leaves two spaces in the joined
// text: the builder line is its container, an empty price and then its content.
TEST_F(StoreScreenTest, TheCardsShowTheCataloguesPricesAndLockWhatItDoesNotSell) {
    const Engine::Ref<StoreScreen> screen = Open(std::nullopt);
    ASSERT_TRUE(screen);
    EXPECT_EQ(_shown, 1);
    std::vector<std::string> cards;
    for (const StoreScreenCard& card : screen->Cards()) {
        cards.push_back(card.ContainerId + " " + card.Price + " " + card.Content);
    }
    EXPECT_EQ(cards, (std::vector<std::string>{
                         "coins $1.99 Money 500", "gems $4.99 Gold 50", "tickets $0.99 Ticket 10",
                         "wood $0.99 Wood 200", "builder  Money 1500, Gold 100",
                         "skip_time  SkipTimeTier1 3",
                         "skip_time_pack  SkipTimeTier2 3, SkipTimeTier3 1"}));
    ASSERT_TRUE(Card(*screen, "coins"));
    EXPECT_TRUE(Card(*screen, "coins")->Interactable());
    ASSERT_TRUE(Card(*screen, "builder"));
    EXPECT_FALSE(Card(*screen, "builder")->Interactable());
    // A locked card's press buys nothing.
    Card(*screen, "builder")->OnClick.Raise();
    // The click was raised on the event itself, past the button's lock, so what stops it is
    // Purchase's check for an empty price. Coins staying free shows that no purchase was started,
    // since one would lock the cards.
    StepFrames(3, 0.1f);
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    EXPECT_TRUE(Card(*screen, "coins")->Interactable());
}

TEST_F(StoreScreenTest, ItOpensAtTheContainerOrSectionAskedForElseAtTheTop) {
    struct Case {
        std::optional<std::string> snapTo;
        StoreSectionType section;
        const char* container;
        // What SnapTo should have written: "skip_time_pack" belongs to Special, with Bank and
        // Packs above it, so 700 + 700 = 1400. "gems" lies in Bank, the first section, so nothing
        // is added.
        float offset;
    };

    // The sections are 700 high each: the packs stand under the bank, the special section under
    // the packs.
    for (const Case& each :
         {Case{"gems", StoreSectionType::Bank, "gems", 0},
          Case{"wood", StoreSectionType::Packs, "wood", 700},
          Case{"Packs", StoreSectionType::Packs, "", 700},
          Case{"Special", StoreSectionType::Special, "", 1400},
          Case{"skip_time_pack", StoreSectionType::Special, "skip_time_pack", 1400},
          Case{"Bank", StoreSectionType::Bank, "", 0},
          Case{"scrolls", StoreSectionType::None, "", 0},
          Case{std::nullopt, StoreSectionType::None, "", 0}}) {
        SCOPED_TRACE(each.snapTo.value_or("none"));
        const Engine::Ref<StoreScreen> screen = Open(each.snapTo);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->SnappedSection(), each.section);
        EXPECT_EQ(screen->SnappedContainer(), each.container);
        EXPECT_EQ(ContentOffset(*screen), each.offset);
        // Each round closes its store and clears the result, so the next one opens a new screen at
        // its own target and the assertion below cannot be met by an earlier close.
        StoreScreen::CloseOpen(false);
        StepFrames(6, 0.1f);
        ASSERT_TRUE(_result);
        EXPECT_FALSE(_result->Purchased);
        _result.reset();
    }
}

// An unknown name that is required: OnLoaded returns before Shown and the routine closes the store
// on the next frame, so Open finds no screen, the result is unbought and the count stays 0.
TEST_F(StoreScreenTest, SentToBuyWhatItDoesNotSellItClosesUnbought) {
    EXPECT_FALSE(Open("scrolls", true));
    ASSERT_TRUE(_result);
    EXPECT_FALSE(_result->Purchased);
    EXPECT_EQ(_shown, 0);
    _result.reset();
    EXPECT_TRUE(Open("Packs", true));
    EXPECT_FALSE(_result);
}

TEST_F(StoreScreenTest, OnlyAPaidAnswerGivesAndTheStoreClosesBoughtAfterIt) {
    const Engine::Ref<StoreScreen> screen = Open("coins");
    ASSERT_TRUE(screen);
    std::vector<std::string> bought;
    Runtime::ScopedSubscription heard = StoreScreen::Bought().Subscribe(
        [&bought](const StoreScreenCard& card) { bought.push_back(card.ContainerId); });
    for (const Sdk::StoreAnswer answer : {Sdk::StoreAnswer::Cancelled, Sdk::StoreAnswer::Failed}) {
        Sdk::InAppStore::SetAnswer(answer);
        Card(*screen, "coins")->OnClick.Raise();
        StepFrames(4, 0.1f);
        // The card is free again because OnPurchaseCompleted unlocks the buttons before it looks
        // at whether the order was paid.
        EXPECT_TRUE(Card(*screen, "coins")->Interactable());
    }
    EXPECT_TRUE(bought.empty());
    // While a purchase runs no card can start another; an answer that never comes is freed by
    // the game coming back.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    Card(*screen, "coins")->OnClick.Raise();
    StepFrames(3, 0.1f);
    EXPECT_FALSE(Card(*screen, "gems")->Interactable());
    Engine::ApplicationMessages::SendPause(true);
    // OnApplicationPause acts on this call; the one with true changes nothing.
    Engine::ApplicationMessages::SendPause(false);
    StepFrames(1, 0.1f);
    EXPECT_TRUE(Card(*screen, "gems")->Interactable());
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    Card(*screen, "gems")->OnClick.Raise();
    StepFrames(4, 0.1f);
    // A single entry: the cancelled, failed and unanswered presses on coins raised nothing.
    EXPECT_EQ(bought, (std::vector<std::string>{"gems"}));
    EXPECT_TRUE(UIScreenLayout::FindScreen<StoreScreen>());
    // The unfinished order stays pending for the recovery; the paid one is acknowledged.
    ASSERT_EQ(Sdk::InAppStore::PendingOrders().size(), 1u);
    EXPECT_EQ(Sdk::InAppStore::PendingOrders().front().ProductId, "store_coins");
    // Called with false, yet the result is bought: CloseOpen adds the store's own record of the
    // paid gems.
    StoreScreen::CloseOpen(false);
    StepFrames(6, 0.1f);
    ASSERT_TRUE(_result);
    EXPECT_TRUE(_result->Purchased);
}

// Whether the open store shows its part `name` (the settings are loaded once per test).
bool StorePartShown(const StoreScreen& screen, const char* name) {
    for (const auto& object :
         screen.SceneObject()->GetComponentsInChildren<Engine::UI::RectTransform>()) {
        if (object->SceneObject()->Name() == name) {
            return true;
        }
    }
    return false;
}

// Opens the store once without VIP and once with it: the first button goes away when the status is
// active, while the miner's stays, since vipActive is not the status it follows.
TEST_F(StoreScreenTest, ItsVipButtonsShowWhileTheSettingsSellVipToAPlayerWithoutIt) {
    // The miner VIP's button follows the mine's products and the miner's own status.
    Testing::InstallSettings(R"({"_vipSettings": {"_defaultVipIaps": ["vip_pass"],
                                                 "_mineMinigameVipIaps": ["miner_vip_pass"]}})");
    for (const bool vipActive : {false, true}) {
        SCOPED_TRACE(vipActive ? "VIP" : "no VIP");
        _services->vipActive = vipActive;
        const Engine::Ref<StoreScreen> screen = Open(std::nullopt);
        ASSERT_TRUE(screen);
        EXPECT_EQ(StorePartShown(*screen, "StoreVipButton"), !vipActive);
        EXPECT_TRUE(StorePartShown(*screen, "StoreMinerVipButton"));
        StoreScreen::CloseOpen(false);
        StepFrames(6, 0.1f);
    }
}

// Both product lists are filled, so it is _isVipAvailable alone that hides the buttons; in the
// test before, the same lists without that flag show them.
TEST_F(StoreScreenTest, ItsVipButtonsStayHiddenWhileTheSettingsOfferNoVip) {
    Testing::InstallSettings(R"({"_vipSettings": {"_isVipAvailable": false,
        "_defaultVipIaps": ["vip_pass"], "_mineMinigameVipIaps": ["miner_vip_pass"]}})");
    const Engine::Ref<StoreScreen> screen = Open(std::nullopt);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(StorePartShown(*screen, "StoreVipButton"));
    EXPECT_FALSE(StorePartShown(*screen, "StoreMinerVipButton"));
}

TEST_F(StoreScreenTest, ThePacksHoldACardPerResourceOfferThePlayerWasShown) {
    // Offers shown twice, unknown to the catalogue or without a resource to give get no card;
    // an offer the store does not sell is locked.
    Testing::InstallSettings(R"({"_iapSettings": {"_iAPStoreSettings": {"_resourceOffers": [
        {"_offerId": "offer1", "_productId": "store_wood",
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Wood", "_amount": 200},
                      {"_rewardType": "Resource", "_resourceType": "Stone", "_amount": 50}]},
        {"_offerId": "unsold", "_productId": "nobody_sells_it",
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Fish", "_amount": 5}]},
        {"_offerId": "empty", "_productId": "store_wood",
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Wood", "_amount": 0}]}]}}})");
    // Replaces the fixture's catalogue: store_skip_time is now sold, which the purchase at the end
    // needs, while nobody_sells_it is still absent.
    Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(), R"({"Products": [
        {"Id": "store_wood", "PriceMicros": 990000, "CurrencyCode": "USD", "PriceText": "$0.99"},
        {"Id": "store_skip_time", "PriceMicros": 1990000, "CurrencyCode": "USD", "PriceText": "$1.99"}]})");
    const std::shared_ptr<OffersArea> offers = CurrentSaveArea<OffersArea>();
    ASSERT_TRUE(offers);
    // Five showings lead to two cards: "empty" has an amount of 0, "gone" is not in the settings
    // and the second "offer1" is a repeat, which leaves offer1 and unsold in that order.
    for (const char* offerId : {"empty", "offer1", "gone", "unsold", "offer1"}) {
        offers->SpecialOfferWasShown(offerId);
    }
    // An offer's card takes its offer id as container id, so an opener can snap to it by that
    // name.
    const Engine::Ref<StoreScreen> screen = Open("offer1");
    ASSERT_TRUE(screen);
    std::vector<std::string> packs;
    for (const StoreScreenCard& card : screen->Cards()) {
        if (card.Section == StoreSectionType::Packs) {
            packs.push_back(card.ContainerId + " [" + card.OfferId + "] " + card.ProductId + " "
                            + card.Price + " " + card.Content);
        }
    }
    // The brackets hold OfferId, empty for a product's card and filled for an offer's. The offers
    // come after wood and builder, and unsold has two spaces where its price would be.
    EXPECT_EQ(packs,
              (std::vector<std::string>{"wood [] store_wood $0.99 Wood 200",
                                        "builder [] store_builder  Money 1500, Gold 100",
                                        "offer1 [offer1] store_wood $0.99 Wood 200, Stone 50",
                                        "unsold [unsold] nobody_sells_it  Fish 5"}));
    EXPECT_EQ(screen->SnappedSection(), StoreSectionType::Packs);
    EXPECT_EQ(screen->SnappedContainer(), "offer1");
    ASSERT_TRUE(Card(*screen, "offer1"));
    EXPECT_TRUE(Card(*screen, "offer1")->Interactable());
    ASSERT_TRUE(Card(*screen, "unsold"));
    EXPECT_FALSE(Card(*screen, "unsold")->Interactable());
    // The cards after the offers still buy their own products.
    std::vector<std::string> bought;
    Runtime::ScopedSubscription heard =
        StoreScreen::Bought().Subscribe([&bought](const StoreScreenCard& card) {
            bought.push_back(card.ContainerId + " " + card.Content);
        });
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    // Counted from 0, skip_time is card 7: coins, gems, tickets, wood, builder and two offers come
    // first. Without the null entries that AddCard keeps for offers, _cardProducts would be two
    // places short here and index 7 would not lead to this product.
    Card(*screen, "skip_time")->OnClick.Raise();
    StepFrames(4, 0.1f);
    EXPECT_EQ(bought, (std::vector<std::string>{"skip_time SkipTimeTier1 3"}));
}

TEST_F(StoreScreenTest, AnOfferCardOpensOnceAndClosedUnboughtLeavesTheStoreOpen) {
    Testing::InstallSettings(R"({"_iapSettings": {"_iAPStoreSettings": {"_resourceOffers": [
        {"_offerId": "offer1", "_productId": "store_wood",
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Wood", "_amount": 200}]}]}}})");
    Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
    RegisterRemoteOfferComponentTypes();
    Testing::AddShippedOfferScreen(ResourceOfferScreen::SceneName);
    CurrentSaveArea<OffersArea>()->SpecialOfferWasShown("offer1");
    int shown = 0;
    const Runtime::ScopedSubscription heard =
        ResourceOfferScreen::Shown().Subscribe([&shown](const ResourceOfferCardReport& card) {
            EXPECT_EQ(card.OfferId, "offer1");
            ++shown;
        });
    int bought = 0;
    const Runtime::ScopedSubscription purchases =
        StoreScreen::Bought().Subscribe([&bought](const StoreScreenCard&) { ++bought; });
    // A paid answer makes the check strict: had the press on coins started a purchase, Bought
    // would have been raised and counted.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    const Engine::Ref<StoreScreen> screen = Open("Packs");
    ASSERT_TRUE(screen);
    // The second round shows that closing the offer's card cleared _offerCardOpen; otherwise the
    // press would be ignored and shown would stay at 1.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // A second press while the card stands opens nothing more, nor does a product's card.
        Card(*screen, "offer1")->OnClick.Raise();
        Card(*screen, "offer1")->OnClick.Raise();
        StepFrames(4, 0.1f);
        // Purchase checks _offerCardOpen too, so the product's card is held back although its
        // price is known.
        Card(*screen, "coins")->OnClick.Raise();
        StepFrames(2, 0.1f);
        EXPECT_EQ(shown, round);
        EXPECT_EQ(bought, 0);
        Testing::TapOfferScreenPart<ResourceOfferScreen>("CloseButton");
        StepFrames(6, 0.1f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<ResourceOfferScreen>());
        EXPECT_TRUE(UIScreenLayout::FindScreen<StoreScreen>());
        // No result means the store's own callback has not run: closing the offer's card did not
        // close the store with it.
        EXPECT_FALSE(_result);
    }
}

}  // namespace StoreScreenTesting
}  // namespace Game
