/*
 * Drives the handler and the shipped no-ads screen together, from one interstitial to the decision
 * it receives. The fixture sets up the scene, the store catalogue, the save and the screen
 * manager; a test then installs its own settings, calls `Handle` to open the screen and presses
 * buttons by name. Time moves on in steps of 0.1 s through `StepFrames`, so the expected countdown
 * values follow from the number of frames stepped. What the handler decided is read from
 * `_decision`.
 */
#include "store/no_ads/no_ads_screen.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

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
#include "publisher/ads_service.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_test_support.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/save_test_support.h"
#include "store/no_ads/no_ads_screen_impressions_handler.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Loomwork::AdsImpressionHandlerResult;
using Loomwork::UI::UIScreenLayout;

// The decision the handler took, once.
class RecordedDecision final : public Loomwork::IAdsImpressionHandlerContext {
public:
    const std::string& Placement() const override { return _placement; }

    AdsImpressionHandlerResult Result() const override {
        // Reads as Show while nothing has been decided, so the tests look at `decided` itself to
        // tell a missing answer from a real Show.
        return decided.value_or(AdsImpressionHandlerResult::Show);
    }

    void SetResult(AdsImpressionHandlerResult result) override {
        // Counted apart from the value, because a second answer with the same result would not
        // show in `decided`.
        ++calls;
        decided = result;
    }

    std::optional<AdsImpressionHandlerResult> decided;
    int calls = 0;

private:
    std::string _placement = "ad_interstitial_test";
};

// The product id is pasted into the JSON as it is, so it must need no escaping. An empty one
// leaves a bundle that names no product.
std::string NoAdsSettingsJson(bool enabled, int limit, const std::string& productId) {
    return R"({"_noAdsScreenSettings": {"_enabled": )" + std::string(enabled ? "true" : "false")
           + R"(, "_duration": 3, "_impressionsLimit": )" + std::to_string(limit)
           + R"(}, "_iapSettings": {"_noAdsSettings": {"_defaultNoAdsOfferId": "noads",
               "_noAdsBundles": [{"_offerID": "noads", "_productID": ")"
           + productId + R"("}]}}})";
}

// A base class rather than a member: bases are built in the order they are listed, so the test
// folders exist before `SceneTest` starts and outlive it on the way down.
struct NoAdsOwnFolders {
    Engine::ScopedTestFolders folders;
};

// The shipped screen scene and a save, with the handler in front of one interstitial.
class NoAdsScreenTest : public ::testing::Test,
                        private NoAdsOwnFolders,
                        public Engine::Testing::SceneTest {
protected:
    NoAdsScreenTest() {
        Engine::SceneManager::AddSceneToApplication("NoAdsScreen", [](Engine::Scene scene) {
            const auto roots = Engine::SceneFile::Read(
                                   (SourceTree::Assets() / "scenes" / "NoAdsScreen.json").string())
                                   ->Instantiate(scene, nullptr);
            roots.front()->GetComponent<NoAdsScreen>()->SetParts(
                Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
        });
        // Has to sell the id the settings name, "noads", for the screen to have something to
        // offer.
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "noads", "PriceMicros": 2990000,
                                    "CurrencyCode": "USD", "PriceText": "$2.99"}]})");
        QuillKitInternal::Testing::StartQuillKit();
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterNoAdsComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    // Empties the global slot, so the next test does not start with this test's services.
    ~NoAdsScreenTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<CoreSaveArea> Core() { return CurrentSaveArea<CoreSaveArea>(); }

    // Hands one interstitial to the handler; the screen, when it opened.
    Engine::Ref<NoAdsScreen> Handle() {
        // The handler is a temporary and is gone before the screen answers; that works because the
        // screen's callback holds the context and not the handler.
        NoAdsScreenImpressionsHandler().HandleInterstitialImpression(_decision);
        // 0.4 s in all, longer than the 0.3 s of `OpenSeconds`.
        StepFrames(4, 0.1f);
        return UIScreenLayout::FindScreen<NoAdsScreen>();
    }

    static Engine::Ref<Engine::UI::Button> ButtonOf(const NoAdsScreen& screen,
                                                    const std::string& name) {
        for (const auto& button :
             screen.SceneObject()->GetComponentsInChildren<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == name) {
                return button;
            }
        }
        return nullptr;
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<RecordedDecision> _decision = std::make_shared<RecordedDecision>();
};

TEST_F(NoAdsScreenTest, EveryScreenShownCountsTowardsTheLimitOverTheSave) {
    Testing::InstallSettings(NoAdsSettingsJson(true, 2, "noads"));
    // One short of the limit of 2: the first interstitial passes the check with 1 and raises the
    // count to 2, and the second is stopped by 2 >= 2.
    Core()->SetNoAdsOfferImpressions(1);
    const Engine::Ref<NoAdsScreen> screen = Handle();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Core()->NoAdsOfferImpressions(), 2);
    EXPECT_FALSE(_decision->decided);
    ButtonOf(*screen, "ContinueButton")->OnClick.Raise();
    // 0.6 s leaves room for the 0.3 s of `CloseSeconds`; the decision is checked after that.
    StepFrames(6, 0.1f);
    EXPECT_EQ(_decision->decided, AdsImpressionHandlerResult::Show);
    EXPECT_EQ(_decision->calls, 1);

    // A fresh context, so the second interstitial's answer cannot be mistaken for the first one's.
    _decision = std::make_shared<RecordedDecision>();
    EXPECT_FALSE(Handle());
    EXPECT_EQ(_decision->decided, AdsImpressionHandlerResult::Show);
    EXPECT_EQ(Core()->NoAdsOfferImpressions(), 2);
}

TEST_F(NoAdsScreenTest, ALimitOfZeroNeverShowsTheScreen) {
    Testing::InstallSettings(NoAdsSettingsJson(true, 0, "noads"));
    EXPECT_FALSE(Handle());
    EXPECT_EQ(_decision->decided, AdsImpressionHandlerResult::Show);
    EXPECT_EQ(Core()->NoAdsOfferImpressions(), 0);
}

TEST_F(NoAdsScreenTest, ASwitchedOffScreenNeverShows) {
    // With no limit set, the switch is the only thing left that can keep the screen away.
    Testing::InstallSettings(NoAdsSettingsJson(false, -1, "noads"));
    EXPECT_FALSE(Handle());
    EXPECT_EQ(_decision->decided, AdsImpressionHandlerResult::Show);
    EXPECT_EQ(Core()->NoAdsOfferImpressions(), 0);
}

TEST_F(NoAdsScreenTest, AnUnansweredPurchaseHoldsTheCountdownUntilTheGameComesBack) {
    Testing::InstallSettings(NoAdsSettingsJson(true, -1, "noads"));
    // Without a limit the count never stops the screen.
    Core()->SetNoAdsOfferImpressions(1000);
    const Engine::Ref<NoAdsScreen> screen = Handle();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->PurchaseShown());
    // 0.4 s went by while it opened.
    StepFrames(6, 0.1f);
    // 0.4 s of opening and 0.6 s here leave 2.0 of the 3 seconds. The tolerance of 0.15 allows for
    // one frame more or less.
    ASSERT_NEAR(screen->Remaining().value_or(-1), 2.0f, 0.15f);
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    ButtonOf(*screen, "PurchaseButton")->OnClick.Raise();
    // 10 s, far more than the 2 s left: a countdown that kept running during the purchase would
    // have closed the screen.
    StepFrames(100, 0.1f);
    EXPECT_NEAR(screen->Remaining().value_or(-1), 2.0f, 0.15f);
    EXPECT_FALSE(_decision->decided);
    // False stands for coming back to the game, which ends the wait for the store and lets the
    // countdown go on from where it stopped.
    Engine::ApplicationMessages::SendPause(false);
    // 1.5 s off the 2.0 s that were held leaves 0.5 s.
    StepFrames(15, 0.1f);
    EXPECT_NEAR(screen->Remaining().value_or(-1), 0.5f, 0.15f);
    // 2 s cover the last 0.5 s of the countdown and the 0.3 s of closing.
    StepFrames(20, 0.1f);
    EXPECT_EQ(_decision->decided, AdsImpressionHandlerResult::Show);
    EXPECT_FALSE(QuillKitInternal::QuillKit::isPremium());
}

TEST_F(NoAdsScreenTest, ABoughtOfferSkipsTheInterstitial) {
    Testing::InstallSettings(NoAdsSettingsJson(true, -1, "noads"));
    Engine::Ref<NoAdsScreen> screen = Handle();
    ASSERT_TRUE(screen);
    // Set before the press, since the press is what starts the purchase.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    ButtonOf(*screen, "PurchaseButton")->OnClick.Raise();
    StepFrames(6, 0.1f);
    EXPECT_EQ(_decision->decided, AdsImpressionHandlerResult::Skip);
    EXPECT_TRUE(QuillKitInternal::QuillKit::isPremium());
    // No order may be left waiting once the purchase has been handed over.
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
}

TEST_F(NoAdsScreenTest, WithoutAProductTheScreenOnlyCountsDown) {
    Testing::InstallSettings(NoAdsSettingsJson(true, -1, ""));
    const Engine::Ref<NoAdsScreen> screen = Handle();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->PurchaseShown());
    // 4 s on top of the 0.4 s of opening, enough for the 3 s countdown and the closing.
    StepFrames(40, 0.1f);
    EXPECT_EQ(_decision->decided, AdsImpressionHandlerResult::Show);
}

}  // namespace
}  // namespace Game
