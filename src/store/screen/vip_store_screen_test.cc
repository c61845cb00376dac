/*
 * Drives the VIP store screen from opening to result against a scripted in-app store and a
 * recording save. The fixture writes the catalogue, save, scenes and settings; Open shows the
 * screen and steps frames, and the closing callback leaves its answer in `_result`. Tests press
 * cards by raising their click event, then check the screen, the save areas, the purchase journal
 * and the store's pending orders. The answer set on the store before a press decides how that
 * purchase ends.
 */
#include "store/screen/vip_store_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application_messages.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/purchases_area.h"
#include "save/purchases_journal.h"
#include "save/save_test_support.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "store/purchases/purchase_service.h"
#include "store/remote_offers/offer_screens_test_support.h"
#include "store/screen/store_screen.h"
#include "store/vip/vip_purchase.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace VipStoreScreenTesting {

using Loomwork::UI::UIScreenLayout;

// Being a base listed ahead of SceneTest, the folders are set up before the scene support and the
// fixture's members, and are removed after them.
struct OwnFolders {
    Engine::ScopedTestFolders folders;
};

// The two shipped VIP store scenes and a save, with a store stand-in that sells every VIP product
// of the settings but "vip_year".
class VipStoreScreenTest : public ::testing::Test,
                           private OwnFolders,
                           public Engine::Testing::SceneTest {
protected:
    VipStoreScreenTest() {
        // "vip_year" is missing here but listed in the settings below, which makes it the product
        // without a price.
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(), R"({"Products": [
            {"Id": "vip_week", "PriceMicros": 2990000, "CurrencyCode": "USD", "PriceText": "$2.99"},
            {"Id": "vip_month", "PriceMicros": 9990000, "CurrencyCode": "USD", "PriceText": "$9.99"},
            {"Id": "miner_vip", "PriceMicros": 4990000, "CurrencyCode": "USD", "PriceText": "$4.99"}]})");
        GameSaveServices::SetCurrent(_services);
        // The save is loaded before the provider is installed as the current one, so code that
        // asks for a save area finds a filled save.
        _provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        Testing::InstallOfferScreens();
        RegisterStoreScreenComponentTypes();
        Testing::AddShippedOfferScreen(VipStoreScreen::SceneName);
        Testing::AddShippedOfferScreen(VipStoreScreen::MinerSceneName);
        // The settings put "vip_month" before "vip_week", the reverse of the catalogue, so a
        // screen that followed the catalogue's order would fail the order test.
        Testing::InstallSettings(R"({"_vipSettings": {
            "_defaultVipIaps": ["vip_month", "vip_year", "vip_week"],
            "_mineMinigameVipIaps": ["miner_vip"]}})");
    }

    ~VipStoreScreenTest() override {
        // The giver is static and outlives a test; clearing it keeps the recovery test's giver out
        // of the next one.
        PurchaseService::SetContentlessOrderGiver(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    // Opens the store of the kind with the settings' products; the screen once it stands, none
    // once it closed.
    Engine::Ref<VipStoreScreen> Open(bool miner) {
        // Settings are read at the call, so a test can install others first and still use Open.
        const GameSettings& settings = GameSettings::Get();
        VipStoreScreen::Show(
            miner ? VipStoreScreen::MinerSceneName : VipStoreScreen::SceneName,
            {.Miner = miner,
             .ActionSource = "test",
             .ActionInitiator = ActionInitiator::User,
             .Products = miner ? settings.MineMinigameVipIaps() : settings.DefaultVipIaps()},
            [this](const VipStoreScreen::Result& result) { _result = result; });
        // Six steps of 0.1 make 0.6 seconds of game time, enough for the screen to load and, with
        // nothing to sell, to close again.
        StepFrames(6, 0.1f);
        return UIScreenLayout::FindScreen<VipStoreScreen>();
    }

    // The card of the open store named `name`; none without one.
    static Engine::Ref<Engine::UI::Button> Card(const std::string& name) {
        const Engine::Ref<Engine::SceneObject> card =
            Testing::OfferScreenPart<VipStoreScreen>(name.c_str());
        return card ? card->GetComponent<Engine::UI::Button>() : nullptr;
    }

    static int JournalCount(const std::string& productId) {
        return CurrentPurchasesJournal()->GetProductData(productId).Count();
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    // Empty until the screen closes, which tells a store still open from one closed unbought.
    std::optional<VipStoreScreen::Result> _result;
};

TEST_F(VipStoreScreenTest, ItSellsWhatTheStoreSellsInTheOpenersOrderAndCountsAsTheOfferShown) {
    const Engine::Ref<VipStoreScreen> screen = Open(false);
    ASSERT_TRUE(screen);
    std::vector<std::string> cards;
    for (const VipStoreCard& card : screen->Cards()) {
        cards.push_back(card.ProductId + " " + card.Price);
        EXPECT_TRUE(Card(card.ProductId));
    }
    // Three ids go in and two cards come out: "vip_year" drops from the middle and the other two
    // keep their order.
    EXPECT_EQ(cards, (std::vector<std::string>{"vip_month $9.99", "vip_week $2.99"}));
    EXPECT_FALSE(Card("vip_year"));
    EXPECT_TRUE(CurrentSaveArea<StoreArea>()->WasVipOfferShown());
    // The default store marks only its own offer; the miner's mark stays untouched.
    EXPECT_FALSE(CurrentSaveArea<MineAndFreePaidOffersArea>()->WasMinerVipOfferShown());
}

TEST_F(VipStoreScreenTest, WithNothingOnSaleItClosesUnbought) {
    // Replaces the fixture's settings with a list whose single product has no catalogue entry, so
    // no card is made.
    Testing::InstallSettings(R"({"_vipSettings": {"_defaultVipIaps": ["vip_year"]}})");
    EXPECT_FALSE(Open(false));
    ASSERT_TRUE(_result);
    EXPECT_FALSE(_result->Purchased);
    // A store that had nothing to show must not use up the offer.
    EXPECT_FALSE(CurrentSaveArea<StoreArea>()->WasVipOfferShown());
}

TEST_F(VipStoreScreenTest, OnlyAPaidAnswerGivesTheVipOnceAndClosesBought) {
    const Engine::Ref<VipStoreScreen> screen = Open(false);
    ASSERT_TRUE(screen);
    // Both unpaid answers must leave the same screen open with its cards pressable, so the loop
    // reuses it without opening again.
    for (const Sdk::StoreAnswer answer : {Sdk::StoreAnswer::Cancelled, Sdk::StoreAnswer::Failed}) {
        Sdk::InAppStore::SetAnswer(answer);
        Card("vip_week")->OnClick.Raise();
        StepFrames(4, 0.1f);
        EXPECT_TRUE(Card("vip_week")->Interactable());
        EXPECT_FALSE(IsVipBought(VipKind::Default));
    }
    // While a purchase runs no card starts another; an answer that never comes is freed by the
    // game coming back.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    // This press leaves an order behind in the store, which the last check of this test finds
    // again.
    Card("vip_week")->OnClick.Raise();
    StepFrames(3, 0.1f);
    // The other card is checked, as a running purchase locks all the cards and not just the
    // pressed one.
    EXPECT_FALSE(Card("vip_month")->Interactable());
    Engine::ApplicationMessages::SendPause(true);
    // Only the return from pause frees the cards; the pause itself changes nothing.
    Engine::ApplicationMessages::SendPause(false);
    StepFrames(1, 0.1f);
    EXPECT_TRUE(Card("vip_month")->Interactable());
    EXPECT_TRUE(_result == std::nullopt);

    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    // Buys the other product, so its counts cannot be confused with the unanswered "vip_week"
    // order.
    Card("vip_month")->OnClick.Raise();
    StepFrames(6, 0.1f);
    ASSERT_TRUE(_result);
    EXPECT_TRUE(_result->Purchased);
    EXPECT_FALSE(UIScreenLayout::FindScreen<VipStoreScreen>());
    EXPECT_TRUE(IsVipBought(VipKind::Default));
    // The kind comes from the opener's `Miner` parameter, so buying here must leave the miner VIP
    // unbought.
    EXPECT_FALSE(IsVipBought(VipKind::Miner));
    // One purchase, in the save's counts and the journal alike (the journal is made by it).
    EXPECT_EQ(CurrentSaveArea<PurchasesArea>()->GetSuccessfulIAPCount("vip_month"), 1);
    EXPECT_EQ(JournalCount("vip_month"), 1);
    EXPECT_EQ(CurrentSaveArea<PetsAndBackpacksArea>()->PlayerBackpackPaidSpaceVIP(), 1000);
    // The paid "vip_month" order is no longer pending, and the cancelled and failed tries left
    // nothing; one order remains.
    ASSERT_EQ(Sdk::InAppStore::PendingOrders().size(), 1u);
    EXPECT_EQ(Sdk::InAppStore::PendingOrders().front().ProductId, "vip_week");
}

TEST_F(VipStoreScreenTest, TheMinersStoreGivesTheMinerVipAlone) {
    const Engine::Ref<VipStoreScreen> screen = Open(true);
    ASSERT_TRUE(screen);
    // The miner's settings list one product, and none of the default VIP's cards may appear.
    ASSERT_EQ(screen->Cards().size(), 1u);
    EXPECT_TRUE(CurrentSaveArea<MineAndFreePaidOffersArea>()->WasMinerVipOfferShown());
    Card("miner_vip")->OnClick.Raise();
    StepFrames(6, 0.1f);
    ASSERT_TRUE(_result);
    EXPECT_TRUE(_result->Purchased);
    EXPECT_TRUE(IsVipBought(VipKind::Miner));
    EXPECT_FALSE(IsVipBought(VipKind::Default));
    EXPECT_EQ(JournalCount("miner_vip"), 1);
    // The backpack space comes with the default VIP alone: 1000 there, 0 here.
    EXPECT_EQ(CurrentSaveArea<PetsAndBackpacksArea>()->PlayerBackpackPaidSpaceVIP(), 0);
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
}

TEST_F(VipStoreScreenTest, AVipOrderLeftUnansweredIsGivenByTheRecoveryOnce) {
    // Set before the press, so the order is made but no answer reaches the screen.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    const Engine::Ref<VipStoreScreen> screen = Open(false);
    ASSERT_TRUE(screen);
    Card("vip_week")->OnClick.Raise();
    StepFrames(3, 0.1f);
    EXPECT_FALSE(IsVipBought(VipKind::Default));
    ASSERT_EQ(Sdk::InAppStore::PendingOrders().size(), 1u);
    // Without a giver for it the order waits; the VIP giver hands the other products on.
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);
    PurchaseService::SetContentlessOrderGiver(
        [](const PurchaseResult& result, const std::string&) { return GiveVipOrder(result); });
    // A false answer means the order is not a VIP's, which leaves it for another giver.
    EXPECT_FALSE(GiveVipOrder(PurchaseResult(true, "noads", "order-9", "")));
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 1);
    EXPECT_TRUE(IsVipBought(VipKind::Default));
    EXPECT_EQ(JournalCount("vip_week"), 1);
    EXPECT_EQ(CurrentSaveArea<PetsAndBackpacksArea>()->PlayerBackpackPaidSpaceVIP(), 1000);
    // A second recovery finds nothing, so the VIP, its journal entry and its purchase count stay
    // single.
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);
    EXPECT_EQ(CurrentSaveArea<PurchasesArea>()->GetSuccessfulIAPCount("vip_week"), 1);
}

}  // namespace VipStoreScreenTesting
}  // namespace Game
