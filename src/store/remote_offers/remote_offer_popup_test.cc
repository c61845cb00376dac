/*
 * Runs the offer popup inside its real screen, with a scripted store and English texts, and checks
 * what the player sees, what is given and how the screen closes. The fixture gathers the popup's
 * static events, the screen's parameter callbacks and the close result into one log of strings, so
 * a test can compare their order. A test typically shows an offer, steps frames until the opening
 * has ended, taps parts by name, lets the store answer and steps again until the screen is gone.
 */
#include "store/remote_offers/remote_offer_popup.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/sdk/in_app_store.h"
#include "store/purchases/purchase_service.h"
#include "store/remote_offers/offer_screens_test_support.h"
#include "store/remote_offers/remote_offer_screen.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {
namespace {

using Loomwork::Offers::OfferType;
using Loomwork::UI::UIScreenLayout;

// Needs no screen, as GridOf works from the tile count and a position alone. One and four tiles
// all go to grid 1; with five, six and seven the first half, rounded up, goes to grid 2 and the
// rest to grid 1. With 7 tiles, positions 0 to 3 give 2 and positions 4 to 6 give 1.
TEST(RemoteOfferPopupGrids, TilesSplitBetweenTheGridsByTheirCount) {
    struct Case {
        int tiles;
        std::vector<int> grids;
    };

    for (const Case& each : std::vector<Case>{{1, {1}},
                                              {4, {1, 1, 1, 1}},
                                              {5, {2, 2, 2, 1, 1}},
                                              {6, {2, 2, 2, 1, 1, 1}},
                                              {7, {2, 2, 2, 2, 1, 1, 1}}}) {
        std::vector<int> grids;
        for (int position = 0; position < each.tiles; ++position) {
            grids.push_back(RemoteOfferFullScreenPopup::GridOf(each.tiles, position));
        }
        EXPECT_EQ(grids, each.grids) << each.tiles << " tiles";
    }
}

// The shipped screen over a store of its own folders that sells the offers' products, with
// English texts.
class RemoteOfferPopupTest : public Testing::BuildingsTest {
protected:
    // Members are initialised before this body runs, so _folders stands before the catalogue file
    // is written. The one product has the id that Offer() asks for, and its 4990000 micros are the
    // 4.99 of its price text.
    RemoteOfferPopupTest() {
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "offer_pack", "PriceMicros": 4990000,
                                    "CurrencyCode": "USD", "PriceText": "$4.99"}]})");
        Start("{}");
        Testing::InstallOfferScreens();
        // The texts are in mixed case while the tests expect capitals: "Special" and "pack" must
        // come out as "SPECIAL PACK", so the popup has to raise the case itself.
        StartEnglishTexts({{"remote_offer_special_key", "Special"},
                           {"remote_offer_pack_key", "pack"},
                           {"one_time_offer_key", "One-time offer"},
                           {"great_key", "Great"},
                           {"deal_key", "deal"},
                           {"blank_key", ""},
                           {"blank2_key", ""}});
        Testing::AddShippedOfferScreen("RemoteOfferScreen");
        _shown = RemoteOfferFullScreenPopup::Shown().Subscribe(
            [this](const RemoteOfferPopupReport& shown) {
                log.push_back("shown " + shown.Caption + " (" + shown.Timer + ")");
            });
        _given = RemoteOfferFullScreenPopup::Given().Subscribe(
            [this](const std::string& id, const std::vector<std::string>& given, bool bundle) {
                log.push_back((bundle ? "bundle given " : "given ") + id + " "
                              + std::to_string(given.size()));
            });
    }

    // Tests change the returned copy to get their variant. Data has to be set, because the screen
    // closes unbought without it.
    static RemoteOffer Offer(OfferType type = OfferType::Simple) {
        RemoteOffer offer;
        offer.Id = "island_pack";
        offer.Name = "island_pack";
        offer.Type = type;
        offer.ProductId = "offer_pack";
        offer.Reward.Resources = {{ResourceType::Wood, 200}, {ResourceType::Stone, 100}};
        offer.Data = RemoteOfferData{};
        return offer;
    }

    void Show(RemoteOffer offer) {
        RemoteOfferScreen::Show(
            RemoteOfferScreen::Parameters{
                .Offer = std::make_shared<const RemoteOffer>(std::move(offer)),
                .PurchaseInvoked = [this](const RemoteOffer&) { log.push_back("invoked"); },
                .PurchaseFailed =
                    [this](const RemoteOffer&, const std::string& text) {
                        log.push_back("failed " + text);
                    }},
            [this](const RemoteOfferScreen::Result& result) {
                log.push_back(result.Purchased ? "closed bought" : "closed unbought");
            });
        // One frame of 0.01 s leaves the screen well inside its 0.2 s opening, so a test that
        // needs the settled screen must step further.
        StepFrames(1, 0.01f);
    }

    static Engine::Ref<Engine::SceneObject> Part(const char* name) {
        return Testing::OfferScreenPart<RemoteOfferScreen>(name);
    }

    static void Tap(const char* name) { Testing::TapOfferScreenPart<RemoteOfferScreen>(name); }

    static Engine::Ref<RemoteOfferFullScreenPopup> Popup() {
        return Part("Window")->GetComponent<RemoteOfferFullScreenPopup>();
    }

    Engine::ScopedTestFolders _folders;
    // Declared before the subscriptions, whose callbacks write to it: members are destroyed in
    // reverse order, so the callbacks end before the log does.
    std::vector<std::string> log;
    Runtime::ScopedSubscription _shown;
    Runtime::ScopedSubscription _given;
};

TEST_F(RemoteOfferPopupTest, APaidOfferIsGivenOnceAndClosesTheScreenBought) {
    Show(Offer());
    // Only 0.01 s of the opening has passed, so the back button has to be suppressed.
    Loomwork::BackButtonPressedEventArgs early;
    UIScreenLayout::FindScreen<RemoteOfferScreen>()->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(2, 0.2f);
    EXPECT_EQ(Part("Grid1")->Transform().ChildCount(), 2);
    EXPECT_EQ(Part("Price")->GetComponent<Engine::UI::UIText>()->Text(), "$4.99");
    Tap("BuyButton");
    Tap("BuyButton");  // a second tap before the answer buys nothing more
    Testing::AnswerTheStore();
    // 0.6 s in all, longer than the 0.3 s the screen takes to close, so the lookup below must find
    // nothing.
    StepFrames(3, 0.2f);
    EXPECT_EQ(Held(ResourceType::Wood), 200);
    EXPECT_EQ(Held(ResourceType::Stone), 100);
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    EXPECT_FALSE(UIScreenLayout::FindScreen<RemoteOfferScreen>());
    // A second purchase would add another "invoked" or "given", and the exact order shows that the
    // reward is reported before the screen answers.
    EXPECT_EQ(log, (std::vector<std::string>{"shown SPECIAL PACK ()", "invoked",
                                             "given island_pack 2", "closed bought"}));
}

TEST_F(RemoteOfferPopupTest, AnUnpaidPurchaseReportsItsTextAndKeepsTheOfferOpen) {
    // Set before the purchase, so that AnswerTheStore() delivers a cancellation instead of a
    // payment.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Cancelled);
    Show(Offer());
    StepFrames(2, 0.2f);
    Tap("BuyButton");
    Testing::AnswerTheStore();
    StepFrames(2, 0.2f);
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    EXPECT_TRUE(UIScreenLayout::FindScreen<RemoteOfferScreen>());
    // With the failure as the last entry, no close result can have followed it.
    EXPECT_EQ(log.back(), "failed The purchase was cancelled.");
}

// Init runs twice on one popup with a disable and enable between, and the popup is disabled again
// from inside its own closing event. If the first round's wiring survived, a single payment could
// be given twice, as 400 wood and two "given" entries.
TEST_F(RemoteOfferPopupTest, AReusedPopupGrantsOncePerPaidPurchaseAlsoWhenDisabledAsItCloses) {
    Show(Offer());
    const Engine::Ref<RemoteOfferFullScreenPopup> popup = Popup();
    popup->SceneObject()->SetActive(false);
    popup->SceneObject()->SetActive(true);
    popup->Init(Offer());
    // The owner disables the popup as it learns of the purchase.
    const Runtime::ScopedSubscription closing =
        popup->ClosingInvoked.Subscribe([popup](bool) { popup->SceneObject()->SetActive(false); });
    popup->PurchaseControl()->Buy();
    Testing::AnswerTheStore();
    EXPECT_EQ(Held(ResourceType::Wood), 200);
    EXPECT_EQ(std::count(log.begin(), log.end(), "given island_pack 2"), 1);
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
}

// The first close only swaps the rewards for a last question, during which buying is off. "No"
// returns to the offer, and a second close followed by "Yes" really ends it.
TEST_F(RemoteOfferPopupTest, AOneTimeOffersCloseShowsTheLastChanceFirst) {
    Show(Offer(OfferType::OneTime));
    StepFrames(2, 0.2f);
    const Engine::Ref<RemoteOfferFullScreenPopup> popup = Popup();
    EXPECT_EQ(Part("Timer")->GetComponent<Engine::UI::UIText>()->Text(), "ONE-TIME OFFER");
    Tap("CloseButton");
    EXPECT_TRUE(popup->IsInLastChanceState());
    EXPECT_FALSE(Part("RewardsBase")->ActiveSelf());
    EXPECT_FALSE(Part("BuyButton")->GetComponent<Engine::UI::Button>()->Interactable());
    Tap("NoButton");
    EXPECT_FALSE(popup->IsInLastChanceState());
    EXPECT_TRUE(Part("TimerZone")->ActiveSelf());
    Tap("CloseButton");
    Tap("YesButton");
    StepFrames(3, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<RemoteOfferScreen>());
    EXPECT_EQ(log.back(), "closed unbought");
}

// The checks follow the single frame that Show() steps, so the layout has to be in place without
// waiting for the opening to finish.
TEST_F(RemoteOfferPopupTest, AnOfferWithoutAnEndTimeHidesItsTimerAndLiftsItsIcon) {
    Show(Offer());
    EXPECT_FALSE(Part("TimerZone")->ActiveSelf());
    EXPECT_EQ(Part("IconRoot")->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y,
              100);
    EXPECT_FALSE(Part("FullPrice")->ActiveSelf());
    EXPECT_FALSE(Part("Discount")->ActiveSelf());
}

TEST_F(RemoteOfferPopupTest, TheCaptionComesFromTheOffersKeys) {
    struct Case {
        std::string key;
        std::string key2;
        std::string caption;
    };

    for (const Case& each : std::vector<Case>{{"great_key", "deal_key", "GREAT DEAL"},
                                              {"", "deal_key", "SPECIAL PACK"},
                                              {"great_key", "", "GREAT"},
                                              {"blank_key", "blank2_key", "KEPT"}}) {
        RemoteOffer offer = Offer();
        offer.Data->LocalizationKey = each.key;
        offer.Data->LocalizationKey2 = each.key2;
        Show(offer);
        const Engine::Ref<RemoteOfferFullScreenPopup> popup = Popup();
        // The popup is initialised a second time on purpose. "KEPT" is put into the title while
        // the popup is off, so after Init the title tells whether a caption was written or the old
        // text was left alone.
        popup->SceneObject()->SetActive(false);
        Part("TitleDown")->GetComponent<Engine::UI::UIText>()->SetText("KEPT");
        popup->SceneObject()->SetActive(true);
        popup->Init(offer);
        EXPECT_EQ(Part("TitleDown")->GetComponent<Engine::UI::UIText>()->Text(), each.caption)
            << each.key << " " << each.key2;
        // Each round closes its screen and steps past the closing time, so the next Show() starts
        // fresh and Part() does not meet the previous round's parts.
        UIScreenLayout::FindScreen<RemoteOfferScreen>()->Close();
        StepFrames(3, 0.2f);
    }
}

// No tap is needed, as the screen closes by itself. The log has no "shown" entry because the
// screen returns before it initialises the popup.
TEST_F(RemoteOfferPopupTest, AnOfferWithoutDisplayDataClosesTheScreenUnbought) {
    RemoteOffer offer = Offer();
    offer.Data.reset();
    Show(offer);
    StepFrames(3, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<RemoteOfferScreen>());
    EXPECT_EQ(log, (std::vector<std::string>{"closed unbought"}));
}

}  // namespace
}  // namespace Game
