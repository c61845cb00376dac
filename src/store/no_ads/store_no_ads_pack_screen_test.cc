/*
 * Checks the no-ads pack screen in both of its shipped scenes, and the HUD button that depends on
 * the same sale rules. The fixture sets up the scenes, a catalogue, the save and the settings in
 * `kSettings`; `Open` shows a pack and steps past its opening, and the close callback leaves its
 * outcome in `_result`. A test picks the store's answer before it presses the purchase button and
 * then steps frames to let the answer arrive. `NoAdsButtonTest` reuses the fixture and runs the
 * HUD button's controller through a table of sale cases, with no pack open.
 */
#include "store/no_ads/store_no_ads_pack_screen.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/no_ads_offer_timer.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/component_types.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/sdk/in_app_store.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/save_test_support.h"
#include "store/helpers/no_ads_offer_helper.h"
#include "store/no_ads/no_ads_button_controller.h"
#include "store/no_ads/no_ads_screen.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace StoreNoAdsPackScreenTesting {

using Loomwork::UI::UIScreenLayout;

// Two bundles: the default one with a crossed-out full price, a discount and a reward for the
// first mission, and a plain second one.
constexpr const char* kSettings = R"({"_iapSettings": {"_noAdsSettings": {
    "_defaultNoAdsOfferId": "noads", "_isNoAdsAvailable": true,
    "_isNoAdsAvailableWithActiveVip": false,
    "_noAdsBundles": [
        {"_offerID": "noads", "_productID": "noads", "_oldProductID": "noads_full",
         "_saleValue": 25,
         "_rewards": [{"_level": 1, "_reward": [
             {"_rewardType": "Resource", "_resourceType": "Money", "_amount": 100},
             {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 20}]}]},
        {"_offerID": "noads_sale", "_productID": "noads30"}]}}})";

// Listed before `SceneTest` among the fixture's bases, so the test folders are there first and are
// removed last.
struct OwnFolders {
    Engine::ScopedTestFolders folders;
};

// The shipped pack scenes and a save, with a store stand-in that sells both bundles' products.
class StoreNoAdsPackScreenTest : public ::testing::Test,
                                 private OwnFolders,
                                 public Engine::Testing::SceneTest {
protected:
    StoreNoAdsPackScreenTest() {
        // Both scenes carry the same screen class, so one builder serves them and only the file
        // name differs.
        for (const char* name :
             {StoreNoAdsPackScreen::NewSceneName, StoreNoAdsPackScreen::SceneName}) {
            Engine::SceneManager::AddSceneToApplication(name, [name](Engine::Scene scene) {
                const auto roots =
                    Engine::SceneFile::Read(
                        (SourceTree::Assets() / "scenes" / (std::string(name) + ".json")).string())
                        ->Instantiate(scene, nullptr);
                roots.front()->GetComponent<StoreNoAdsPackScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
        }
        // "noads_full" is sold here only to give the default bundle its crossed-out price; no
        // bundle offers it as its product. "noads_gone", which a HUD button case uses, is left out
        // on purpose.
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(), R"({"Products": [
            {"Id": "noads", "PriceMicros": 3990000, "CurrencyCode": "USD", "PriceText": "$3.99"},
            {"Id": "noads_full", "PriceMicros": 5990000, "CurrencyCode": "USD", "PriceText": "$5.99"},
            {"Id": "noads30", "PriceMicros": 1990000, "CurrencyCode": "USD", "PriceText": "$1.99"}]})");
        QuillKitInternal::Testing::StartQuillKit();
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<NoAdsOfferTimer>();
        RegisterNoAdsComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The common starting point; a test that needs other settings installs them over these.
        Testing::InstallSettings(kSettings);
    }

    // Takes this fixture's services out of the global slot, so the next test does not find them
    // there.
    ~StoreNoAdsPackScreenTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Opens the pack of `offerId` in `scene`; the screen once it stands, none when it closed.
    Engine::Ref<StoreNoAdsPackScreen> Open(const std::string& offerId,
                                           const char* scene = StoreNoAdsPackScreen::NewSceneName) {
        // The scene is named in the call because the class alone does not tell which of the two to
        // open.
        StoreNoAdsPackScreen::Show(
            scene,
            {.NoAdsOfferId = offerId,
             .ActionSource = "hud_button",
             .ActionInitiator = ActionInitiator::User},
            [this](const StoreNoAdsPackScreen::Result& result) { _result = result; });
        // 0.6 s let the pack open. Without a bundle they also cover the one-frame wait and the
        // closing, so the search below then finds nothing.
        StepFrames(6, 0.1f);
        return UIScreenLayout::FindScreen<StoreNoAdsPackScreen>();
    }

    static Engine::Ref<Engine::UI::Button> PurchaseButton(const StoreNoAdsPackScreen& screen) {
        for (const auto& button :
             screen.SceneObject()->GetComponentsInChildren<Engine::UI::Button>(true)) {
            // Matched by the object's name in the scene file, because the pack has a close button
            // as well.
            if (button->SceneObject()->Name() == "PurchaseButton") {
                return button;
            }
        }
        return nullptr;
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    // Empty until a pack closes, which tells a pack that is still open from one that closed
    // unbought.
    std::optional<StoreNoAdsPackScreen::Result> _result;
};

TEST_F(StoreNoAdsPackScreenTest, ThePackShowsItsPricesDiscountAndRewardsInEitherScene) {
    for (const char* scene :
         {StoreNoAdsPackScreen::NewSceneName, StoreNoAdsPackScreen::SceneName}) {
        SCOPED_TRACE(scene);
        const Engine::Ref<StoreNoAdsPackScreen> screen = Open("noads", scene);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->ProductId(), "noads");
        EXPECT_EQ(screen->Price(), "$3.99");
        EXPECT_EQ(screen->OldPrice(), "$5.99");
        EXPECT_EQ(screen->Sale(), "25%");
        // Both rewards belong to level 1, the progress of a new save, and keep the order of the
        // settings.
        EXPECT_EQ(screen->RewardLines(), (std::vector<std::string>{"x100 Money", "x20 Gold"}));
        ASSERT_TRUE(PurchaseButton(*screen));
        EXPECT_TRUE(PurchaseButton(*screen)->SceneObject()->ActiveSelf());
        // Closed without a result, which has to reach the caller as unbought.
        screen->Close();
        // The first pack has to be gone before the next pass, since `FindScreen` searches by class
        // and both scenes share it.
        StepFrames(6, 0.1f);
        EXPECT_TRUE(_result && !_result->Bought);
    }
}

TEST_F(StoreNoAdsPackScreenTest,
       AnOfferWithoutItsOwnBundleShowsTheDefaultOneAndAPlainOneShowsNoExtras) {
    // No bundle has this offer id, so the pack falls back to the one named by
    // `_defaultNoAdsOfferId`.
    Engine::Ref<StoreNoAdsPackScreen> screen = Open("unknown_offer");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ProductId(), "noads");
    screen->Close();
    // Lets the first pack finish closing, so the next search can only find the second one.
    StepFrames(6, 0.1f);

    screen = Open("noads_sale");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ProductId(), "noads30");
    EXPECT_EQ(screen->Price(), "$1.99");
    // "noads_sale" has no old product, sale value or rewards in `kSettings`, so all three stay
    // empty while the price is still shown.
    EXPECT_EQ(screen->OldPrice(), "");
    EXPECT_EQ(screen->Sale(), "");
    EXPECT_TRUE(screen->RewardLines().empty());
}

TEST_F(StoreNoAdsPackScreenTest, WithoutAnyBundleThePackClosesUnbought) {
    // With an empty list there is no default bundle to fall back on either.
    Testing::InstallSettings(R"({"_iapSettings": {"_noAdsSettings": {"_noAdsBundles": []}}})");
    EXPECT_FALSE(Open("noads"));
    ASSERT_TRUE(_result);
    EXPECT_FALSE(_result->Bought);
}

TEST_F(StoreNoAdsPackScreenTest, AnAnswerOtherThanPaidLeavesThePackOpenAndItsButtonUsable) {
    const Engine::Ref<StoreNoAdsPackScreen> screen = Open("noads");
    ASSERT_TRUE(screen);
    // Both answers go to the same open pack, so the second press also shows that the first answer
    // left the button working.
    for (const Sdk::StoreAnswer answer : {Sdk::StoreAnswer::Cancelled, Sdk::StoreAnswer::Failed}) {
        Sdk::InAppStore::SetAnswer(answer);
        PurchaseButton(*screen)->OnClick.Raise();
        StepFrames(4, 0.1f);
        EXPECT_TRUE(UIScreenLayout::FindScreen<StoreNoAdsPackScreen>());
        EXPECT_TRUE(PurchaseButton(*screen)->Interactable());
        // The callback has not run, so the pack did not close and reopen in between.
        EXPECT_FALSE(_result);
    }
    // A store that never answers holds the button until the game comes back.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    PurchaseButton(*screen)->OnClick.Raise();
    StepFrames(4, 0.1f);
    EXPECT_FALSE(PurchaseButton(*screen)->Interactable());
    Engine::ApplicationMessages::SendPause(false);
    // One frame will do: `OnApplicationPause` frees the button directly, with no animation to wait
    // for.
    StepFrames(1, 0.1f);
    EXPECT_TRUE(PurchaseButton(*screen)->Interactable());
    EXPECT_FALSE(QuillKitInternal::QuillKit::isPremium());
}

TEST_F(StoreNoAdsPackScreenTest, APaidPurchaseEndsTheAdsAndTheSaleAndClosesBought) {
    // Starts a sale, so that the check at the end has one to see disappear.
    NoAdsOfferHelper::SetActiveOffer("noads");
    const Engine::Ref<StoreNoAdsPackScreen> screen = Open("noads");
    ASSERT_TRUE(screen);
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    PurchaseButton(*screen)->OnClick.Raise();
    StepFrames(6, 0.1f);
    ASSERT_TRUE(_result);
    EXPECT_TRUE(_result->Bought);
    EXPECT_TRUE(QuillKitInternal::QuillKit::isPremium());
    // The paid order must be finished too, not only rewarded.
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    std::optional<std::string> offerId;
    std::optional<Runtime::DateTime> timeLimit;
    // False means that no offer is active any more: buying the pack ended the sale.
    EXPECT_FALSE(NoAdsOfferHelper::TryGetActiveOffer(offerId, timeLimit));
}

// One row of the sale table: the settings and the player's state that go in, and whether the
// button is expected. `name` also becomes the test's name, so it must stay unique once its spaces
// are taken out.
struct SaleCase {
    const char* name;
    const char* settings;
    bool vip;
    bool premium;
    bool shown;
};

// The HUD's button by the sale's rules, one case a fixture: the settings load once.
class NoAdsButtonTest : public StoreNoAdsPackScreenTest,
                        public ::testing::WithParamInterface<SaleCase> {};

TEST_P(NoAdsButtonTest, TheHudButtonShowsOnlyWhileTheOfferIsOnSale) {
    const SaleCase& sale = GetParam();
    // Takes the place of the settings from the fixture's constructor; the VIP and premium states
    // follow, all before the controller is created.
    Testing::InstallSettings(sale.settings);
    _services->vipActive = sale.vip;
    if (sale.premium) {
        QuillKitInternal::QuillKit::enablePremium();
    }
    // Plain objects stand in for the HUD, since the controller only needs the button handed to it
    // by `SetParts`.
    const Engine::Ref<NoAdsButtonController> controller =
        Engine::SceneObject::Create("RightColumn")->AddComponent<NoAdsButtonController>();
    const Engine::Ref<Loomwork::UI::LoomButton> button =
        Engine::SceneObject::Create("NoAdsButton")->AddComponent<Loomwork::UI::LoomButton>();
    // Starts in the opposite state, so `UpdateView` has to change it to pass: a button that should
    // show begins hidden, and the other way round.
    button->SceneObject()->SetActive(!sale.shown);
    controller->SetParts(button);
    controller->UpdateView();
    EXPECT_EQ(button->SceneObject()->ActiveSelf(), sale.shown);
    // The static query must agree with what the button shows.
    EXPECT_EQ(NoAdsButtonController::IsOnSale(), sale.shown);
}

// The first case meets every condition, and the others each bring one reason to hide the button.
// The VIP and premium cases keep `kSettings`, so only the player's state sets them apart from the
// first.
INSTANTIATE_TEST_SUITE_P(
    Sales, NoAdsButtonTest,
    ::testing::Values(
        SaleCase{"on sale", kSettings, false, false, true},
        SaleCase{"switched off", R"({"_iapSettings": {"_noAdsSettings": {
            "_isNoAdsAvailable": false,
            "_noAdsBundles": [{"_offerID": "noads", "_productID": "noads"}]}}})",
                 false, false, false},
        SaleCase{"a product the store does not sell", R"({"_iapSettings": {"_noAdsSettings": {
            "_noAdsBundles": [{"_offerID": "noads", "_productID": "noads_gone"}]}}})",
                 false, false, false},
        SaleCase{"an active VIP status takes it off sale", kSettings, true, false, false},
        SaleCase{"the ads are off already", kSettings, false, true, false}),
    [](const ::testing::TestParamInfo<SaleCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameterised test's name,
        // so "on sale" becomes "onsale".
        std::string name;
        for (const char* c = info.param.name; *c != 0; ++c) {
            // The cast matters because `std::isalnum` is undefined for negative values, which a
            // plain `char` can hold.
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    });

}  // namespace StoreNoAdsPackScreenTesting
}  // namespace Game
