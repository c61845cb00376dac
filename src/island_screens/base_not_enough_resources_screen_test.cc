/*
 * Opens the not-enough-resources screen through its static Show and checks what comes back through
 * the callbacks, the player's resource counts, the analytics tracking context and the HUD header.
 * Open builds the parameters and finds the shown instance; a test then raises a row's event,
 * clicks, closes or destroys the screen, and steps frames so that the closing can finish before it
 * looks. The callbacks write to the fixture's counters and its list of gains. These add up over a
 * whole test, so a test that opens the screen several times compares totals.
 */
#include "island_screens/base_not_enough_resources_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "game/play/game_hud_manager.h"
#include "game/play/hud_header_test_support.h"
#include "island_screens/base_exchange_resource_item.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/json_codec.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/game_save_services.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace BaseNotEnoughResourcesScreenTests {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

// Fills the rate by its serialized field names, so the JSON below must spell them as the record
// does. A field the text leaves out is not set here.
ResourceItemExchangeRate Rate(const std::string& json) {
    ResourceItemExchangeRate rate;
    Runtime::PopulateFromJsonText(json, Runtime::RecordRef(rate));
    return rate;
}

// An ad row that gives 20 of the tool, with two uses before the cooldown.
const ResourceItemExchangeRate kByAd = Rate(R"({"_isByReward": true, "_receivedResourceCount": 20,
    "_freeAmountBeforeCooldown": 2, "_rewardedCoolDown": 30})");
// A price row: 5 gold for 30 of the tool. The price test pays it once with 2 gold and once with
// exactly 5.
const ResourceItemExchangeRate kForGold =
    Rate(R"({"_receivedResourceCount": 30, "_price": {"Type": "Gold", "Value": 5}})");

// GoogleTest builds a new fixture for each test, so the counters start at zero and the list of
// gains starts empty.
class BaseNotEnoughResourcesScreenTest : public Testing::BuildingsTest {
protected:
    // Everything Show needs has to be in place before the first Open: texts, tweens, scene types,
    // a screen manager and the scene registered under the screen's name. The manager is new for
    // each test, so a screen left open by one test is not found by the next.
    BaseNotEnoughResourcesScreenTest() {
        Start("{}");
        StartEnglishTexts({{"not_enough_tool_title_key", "Not enough"},
                           {"seller_title", "Short of wood?"},
                           {"not_enough_free_uses_key", "{0} free"}});
        Engine::Tweens::Install();
        Testing::RegisterIslandScreenSceneTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddShippedScreenScene<BaseNotEnoughResourcesScreen>(
            "BaseNotEnoughResourcesScreen");
    }

    // Shows the screen for Wood and returns the instance, or an empty reference if none came up,
    // which is why callers assert on it first. An empty `headerKey` means no override.
    Engine::Ref<BaseNotEnoughResourcesScreen> Open(std::vector<ResourceItemExchangeRate> rates,
                                                   bool ownKeys, std::string headerKey = {}) {
        BaseNotEnoughResourcesScreen::Show(
            BaseNotEnoughResourcesScreen::Parameters{
                .Placement = "resource_seller",
                .ToolType = Wood,
                .ExchangeViewTemplate = {},
                .ExchangeRates = std::move(rates),
                .RewardedVideoPlacement = "ad_rewarded_resource_seller",
                .TicketPlacement = "resource_seller",
                .OnScreenLoaded = [this](ResourceType) { ++loaded; },
                .OnClose =
                    [this](Engine::Vector3 position, const std::vector<ResourceSet>& sets,
                           const std::string& placement) {
                        // Reached on a gain, not on a plain close: the first test closes three
                        // times and expects this list to stay empty, while `closed` counts both
                        // ways out.
                        gains.push_back({position, sets, placement});
                    },
                .HeaderKeyOverride = std::move(headerKey),
                .DescriptionOverride = {},
                .ShouldUseDifferentSaveIdForEachExchange = ownKeys,
                .ParentScreen = {}},
            [this](const auto&) { ++closed; });
        // One very short frame lets the screen come up but leaves it at the start of its opening,
        // which the back button test depends on.
        StepFrame(0.01f);
        return UIScreenLayout::FindScreen<BaseNotEnoughResourcesScreen>();
    }

    // Steps 20 frames of 0.05, one second in all, so that the closing is over before the caller
    // asks whether the screen is open.
    void CloseAndSettle(BaseNotEnoughResourcesScreen& screen) {
        screen.CloseScreen();
        StepFrames(20, 0.05f);
    }

    // The keys in row order, so comparing them also checks the number of rows.
    static std::vector<std::string> Keys(const BaseNotEnoughResourcesScreen& screen) {
        std::vector<std::string> keys;
        for (const auto& row : screen.ExchangeRows()) {
            keys.push_back(row->KeyPlacement());
        }
        return keys;
    }

    // Reads the text component beside the module, so the tests compare the translated words and
    // not the key.
    static std::string
    Text(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& module) {
        return module->SceneObject()->GetComponent<Engine::UI::UIText>()->Text();
    }

    // Looks at the parent's own active flag, so the state of the objects above it does not matter.
    static bool RowsShown(const BaseNotEnoughResourcesScreen& screen) {
        return screen.SceneObject()->Transform().Find("Content/Rows")->SceneObject()->ActiveSelf();
    }

    // One call of the OnClose callback, with its arguments copied so that they outlive the screen.
    struct Gain {
        Engine::Vector3 position;
        std::vector<ResourceSet> sets;
        std::string placement;
    };

    int loaded = 0;
    int closed = 0;
    std::vector<Gain> gains;
};

// One row per rate in order; with the flag each row keys its uses by the placement and its
// index, without it the rows of one tool share a key. No rates hide the rows' parent.
TEST_F(BaseNotEnoughResourcesScreenTest, EachRateHasItsRowAndTheFlagGivesEachItsOwnKey) {
    // The rates and the flag go into Open; the keys and the visibility are what the rows must then
    // show.
    struct Case {
        std::vector<ResourceItemExchangeRate> rates;
        bool ownKeys;
        std::vector<std::string> keys;
        bool rowsShown;
    };

    // A key is the rewarded video placement, the row's index if the flag is set, then an
    // underscore and the tool: index 1 and Wood end in "seller1_Wood", without the flag in
    // "seller_Wood".
    const Case cases[] = {
        {{kByAd, kForGold},
         true,
         {"ad_rewarded_resource_seller0_Wood", "ad_rewarded_resource_seller1_Wood"},
         true},
        {{kByAd, kForGold},
         false,
         {"ad_rewarded_resource_seller_Wood", "ad_rewarded_resource_seller_Wood"},
         true},
        {{}, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rates.size()) + (c.ownKeys ? " own keys" : " shared"));
        const auto screen = Open(c.rates, c.ownKeys);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(BaseNotEnoughResourcesScreen::IsOpen());
        EXPECT_EQ(Keys(*screen), c.keys);
        EXPECT_EQ(RowsShown(*screen), c.rowsShown);
        // Each case must be fully closed before the next opens, or FindScreen could pick up the
        // earlier screen.
        CloseAndSettle(*screen);
        EXPECT_FALSE(BaseNotEnoughResourcesScreen::IsOpen());
    }
    // Three cases, each with one opening and one plain close.
    EXPECT_EQ(loaded, 3);
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(gains.empty());
}

// The opener's header key replaces the scene's; without one the scene's stays.
TEST_F(BaseNotEnoughResourcesScreenTest, TheHeaderOverrideReplacesTheScenesText) {
    auto screen = Open({kByAd}, true, "seller_title");
    ASSERT_TRUE(screen);
    EXPECT_EQ(Text(screen->Header()), "Short of wood?");
    CloseAndSettle(*screen);
    screen = Open({kByAd}, true);
    ASSERT_TRUE(screen);
    StepFrame(0.01f);
    EXPECT_EQ(Text(screen->Header()), "Not enough");
}

// An ad row's gain puts the tool in the bag, hands its one set and the placement over and
// closes the screen once; a second gain on the way out hands nothing more. The row's use is
// counted under its own key.
TEST_F(BaseNotEnoughResourcesScreenTest, AGainHandsItsSetOverOnceAndCloses) {
    const auto screen = Open({kByAd, kForGold}, true);
    ASSERT_TRUE(screen);
    // Half a second of frames, so that the gain comes after the opening has had time to play and
    // the row's position is read then.
    StepFrames(10, 0.05f);
    const Engine::Ref<BaseExchangeResourceItem> row = screen->ExchangeRows().front();
    // Copied before the gain, because the row may be gone once the screen has closed.
    const Engine::Vector3 rowPosition = row->Transform().Position();
    // Raising the event directly stands for a finished exchange, so no ad has to be played. The
    // second one arrives before any frame has passed, while the screen is still on its way out.
    row->Bought.Raise(20, "resource_seller");
    screen->ExchangeRows().back()->Bought.Raise(30, "resource_seller");
    StepFrames(20, 0.05f);
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains.front().position, rowPosition);
    ASSERT_EQ(gains.front().sets.size(), 1u);
    EXPECT_EQ(gains.front().sets.front().Type(), Wood);
    EXPECT_EQ(gains.front().sets.front().Count(), 20);
    EXPECT_EQ(gains.front().placement, "resource_seller");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(BaseNotEnoughResourcesScreen::IsOpen());
    // Both gains reach the bag, 20 + 30 = 50, though only the first was handed to the opener.
    EXPECT_EQ(Held(Wood), 50);
}

// A price row short of its gold takes nothing and the screen stays open; with the gold it
// takes it and gives the tool, closing the screen.
TEST_F(BaseNotEnoughResourcesScreenTest, APriceRowPaysOnlyWhenTheGoldIsThere) {
    // Opens the screen, clicks the price row's button and waits a second. A failed ASSERT inside
    // leaves only the lambda, so the checks after the call still run.
    const auto pay = [this] {
        const auto screen = Open({kForGold}, true);
        StepFrames(10, 0.05f);
        const auto buttons = screen->ExchangeRows()
                                 .front()
                                 ->SceneObject()
                                 ->GetComponentsInChildren<Loomwork::UI::LoomButton>();
        // The row must hold exactly one button, so that the click below can only be the purchase.
        ASSERT_EQ(buttons.size(), 1u);
        buttons.front()->OnClick.Raise();
        StepFrames(20, 0.05f);
    };
    // 2 gold is less than the price of 5, so the click must change nothing.
    Give(Gold, 2);
    pay();
    EXPECT_TRUE(BaseNotEnoughResourcesScreen::IsOpen());
    EXPECT_EQ(Held(Gold), 2);
    EXPECT_EQ(Held(Wood), 0);
    EXPECT_TRUE(gains.empty());
    // The refused purchase left the screen open; it has to go before `pay` opens another.
    CloseAndSettle(*UIScreenLayout::FindScreen<BaseNotEnoughResourcesScreen>());

    // 2 + 3 = 5, exactly the price: the purchase goes through and leaves no gold.
    Give(Gold, 3);
    pay();
    EXPECT_FALSE(BaseNotEnoughResourcesScreen::IsOpen());
    EXPECT_EQ(Held(Gold), 0);
    EXPECT_EQ(Held(Wood), 30);
    EXPECT_EQ(gains.size(), 1u);
}

// The screen takes the purchase-tracking context only when none is set, and gives back only its
// own, on a gain as on a plain close.
TEST_F(BaseNotEnoughResourcesScreenTest, TheTrackingContextIsClearedOnlyWhenItWasTheScreens) {
    auto screen = Open({kByAd}, true);
    ASSERT_TRUE(screen);
    // The attempt fails because the open screen already holds the context.
    EXPECT_FALSE(AnalyticsHelper::TrySetPurchaseTrackingData("other", ActionInitiator::User));
    screen->ExchangeRows().front()->Bought.Raise(20, "resource_seller");
    StepFrames(20, 0.05f);
    // This both checks that the gain released the context and takes it for "store", so the next
    // screen opens with a context that is not its own.
    EXPECT_TRUE(AnalyticsHelper::TrySetPurchaseTrackingData("store", ActionInitiator::User));
    screen = Open({kByAd}, true);
    ASSERT_TRUE(screen);
    CloseAndSettle(*screen);
    // Still refused: the plain close left the "store" context in place.
    EXPECT_FALSE(AnalyticsHelper::TrySetPurchaseTrackingData("other", ActionInitiator::User));
    // The context is static and would otherwise stay set for the tests that run after this one.
    AnalyticsHelper::ResetPurchaseTrackingData();
}

// The back button closes the screen even while it opens.
TEST_F(BaseNotEnoughResourcesScreenTest, BackClosesTheScreen) {
    const auto screen = Open({kByAd}, true);
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    // Only the single short frame of Open has passed, so the screen is still opening here.
    screen->OnBackButtonPressed(early);
    StepFrames(20, 0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(BaseNotEnoughResourcesScreen::IsOpen());
}

// The player's counters stand above the screen from its opening until its close, or until it is
// destroyed without closing, as a level change does.
TEST_F(BaseNotEnoughResourcesScreenTest, TheHeaderStandsAboveTheScreenUntilItClosesOrGoes) {
    // The HUD and its header have to exist before the screen opens, as the request to raise the
    // header is made during opening.
    auto hud = Engine::SceneObject::Create("HUD");
    hud->AddComponent<GameHudManager>();
    const auto header = Engine::SceneObject::Create("Header", hud->Transform())
                            ->AddComponent<Testing::RecordingHudHeader>();
    using Request = Testing::RecordingHudHeader::Request;

    auto screen = Open({kByAd}, true);
    ASSERT_TRUE(screen);
    // Kept as a plain pointer for comparing identity only; it is never dereferenced, so it may
    // outlast the screen.
    const Engine::Object* first = screen.Get();
    EXPECT_EQ(header->requests, (std::vector<Request>{{true, first}}));
    screen->CloseScreen();
    // The header is released at once by CloseScreen, before any frame has passed.
    EXPECT_EQ(header->requests, (std::vector<Request>{{true, first}, {false, first}}));
    StepFrames(20, 0.05f);
    // Only the last request is compared, so a repeated release at the end of the closing is
    // accepted, but not a new raise.
    EXPECT_EQ(header->requests.back(), (Request{false, first}));

    header->requests.clear();
    screen = Open({kByAd}, true);
    ASSERT_TRUE(screen);
    const Engine::Object* second = screen.Get();
    // Destroys the object without CloseScreen; the release must then come from the destruction
    // itself, and exactly once.
    Engine::Object::Destroy(screen->SceneObject().Get());
    StepFrames(2, 0.05f);
    EXPECT_EQ(header->requests, (std::vector<Request>{{true, second}, {false, second}}));
}

}  // namespace BaseNotEnoughResourcesScreenTests
}  // namespace Game
