/*
 * Drives the not-enough screen through a real scene, a running event and stepped frames, and
 * checks its rows, texts and callbacks. The fixture starts the event from the JSON settings, and
 * Open shows the screen while recording what its callbacks report in loaded, granted and closed.
 * The resource passed to Open picks the path: Stone has a full hint section, Wood an empty one and
 * Gold none. Time moves just when a test steps frames, so closing has to be followed by enough
 * frames before its results are checked.
 */
#include "events_ui/game_event_not_enough_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_hint_view.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/play/game_manager.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "island_screens/base_exchange_resource_item.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/json_codec.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/game_save_services.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

// "fair", running since 1 March: the stone's hint has its texts, a rewarded rate and two target
// sections; the wood's hint is empty; the gold has none.
constexpr const char* kFair = R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [
    {"_id": "fair", "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "Full",
    "_sectionConfigs": [{"sectionType": "Mine", "sectionTabNameKey": "tab_mine"},
                        {"sectionType": "Quests", "sectionTabNameKey": "tab_quests"}],
    "_hintsResourceSectionSettings": {"_sectionHints": [
        {"_resourceType": "Stone", "_hintScreenTitleKey": "hint_title",
         "_hintScreenDescriptionKey": "hint_description", "_targetSections": ["Mine", "Quests"],
         "_exhangeRates": [{"_isByReward": true, "_receivedResourceCount": 10}]},
        {"_resourceType": "Wood"}]}}]}})";

// Fills the rate through the JSON reader under the same field names the settings use, so Rate(10)
// equals the rate in the stone's section.
ResourceItemExchangeRate Rate(int amount) {
    ResourceItemExchangeRate rate;
    Runtime::PopulateFromJsonText(R"({"_isByReward": true, "_receivedResourceCount": )"
                                      + std::to_string(amount) + "}",
                                  Runtime::RecordRef(rate));
    return rate;
}

class GameEventNotEnoughScreenTest : public Testing::BuildingsTest {
protected:
    // The event has to run before a screen opens, because the screen finds its hint section
    // through the events controller. The English texts map the section's keys and the scene's own
    // title key to distinct strings, so a test can tell which of the two the header shows.
    GameEventNotEnoughScreenTest() {
        Start(kFair);
        GameSaveServices::SetCurrent(std::make_shared<Testing::EventServerTime>());
        StartEnglishTexts({{"hint_title", "Need stone?"},
                           {"hint_description", "Dig for it"},
                           {"tab_mine", "Mine"},
                           {"tab_quests", "Quests"},
                           {"ev_not_enough_title_key", "Not enough"}});
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
        Engine::ComponentTypes::Register<TicketRewardedVideoButtonModule>();
        RegisterEventsUiComponentTypes();
        controller = Testing::StartRunningEvent("fair", manager);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddShippedScreenScene<GameEventNotEnoughScreen>("GameEventNotEnoughScreen");
    }

    // The controller is disposed while the fixture's other members still exist, and one frame with
    // a zero time step follows without moving the clock.
    ~GameEventNotEnoughScreenTest() override {
        controller->Dispose();
        StepFrame(0);
    }

    // Shows the screen and returns it after one short frame. The result can be empty, which is why
    // the tests assert it before use. ParentScreen stays empty, so a hint row here can show that
    // the screen closes but not that a tab is switched.
    Engine::Ref<GameEventNotEnoughScreen> Open(ResourceType tool,
                                               std::vector<ResourceItemExchangeRate> rates) {
        GameEventNotEnoughScreen::Show(
            GameEventNotEnoughScreen::Parameters{
                .Placement = "game_event_screen",
                .ToolType = tool,
                .ExchangeViewTemplate = {},
                .ExchangeRates = std::move(rates),
                .RewardedVideoPlacement = "ad_rewarded_notenough_event_resource",
                .TicketPlacement = "game_event_screen",
                .OnScreenLoaded = [this](ResourceType type) { loaded.push_back(type); },
                .OnClose =
                    [this](Engine::Vector3, const std::vector<ResourceSet>& sets,
                           const std::string& placement) {
                        granted.push_back({sets, placement});
                    },
                .HeaderKeyOverride = {},
                .DescriptionOverride = {},
                .ShouldUseDifferentSaveIdForEachExchange = false,
                .ParentScreen = {}},
            [this](const auto&) { ++closed; });
        StepFrame(0.01f);
        return UIScreenLayout::FindScreen<GameEventNotEnoughScreen>();
    }

    // Reads the UI text on the module's own object, so the checks see the displayed string and not
    // the localization key.
    static std::string
    Text(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& module) {
        return module->SceneObject()->GetComponent<Engine::UI::UIText>()->Text();
    }

    // ActiveSelf reads the rows' parent's own flag, whatever the state of the objects above it.
    static bool RowsShown(const GameEventNotEnoughScreen& screen) {
        return screen.SceneObject()->Transform().Find("Content/Rows")->SceneObject()->ActiveSelf();
    }

    // One OnClose call; the position it also receives is dropped.
    struct Grant {
        std::vector<ResourceSet> sets;
        std::string placement;
    };

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
    std::vector<ResourceType> loaded;
    std::vector<Grant> granted;
    // Counts the result callback, which comes on a close with or without a grant, unlike granted.
    int closed = 0;
};

// With the tool's hint: its texts, a row for the first rate only and a hint row per target
// section, each with its tab's name.
TEST_F(GameEventNotEnoughScreenTest, TheHintShowsItsTextsOneRowAndItsSections) {
    // The second rate is there to be dropped: with a section that has rates, one row is built from
    // front(), so the quantity reads x10 and the 20 appears nowhere.
    const auto screen = Open(Stone, {Rate(10), Rate(20)});
    ASSERT_TRUE(screen);
    EXPECT_EQ(loaded, std::vector<ResourceType>{Stone});
    EXPECT_EQ(Text(screen->Header()), "Need stone?");
    EXPECT_EQ(Text(screen->Description()), "Dig for it");
    ASSERT_EQ(screen->ExchangeRows().size(), 1u);
    EXPECT_EQ(screen->ExchangeRows().front()->QuantityText(), "x10");
    ASSERT_EQ(screen->HintViews().size(), 2u);
    EXPECT_EQ(screen->HintViews()[0]->TargetSection(), GameEventScreenSectionType::Mine);
    EXPECT_EQ(Text(screen->HintViews()[0]->HintText()), "Mine");
    EXPECT_EQ(screen->HintViews()[1]->TargetSection(), GameEventScreenSectionType::Quests);
    EXPECT_EQ(Text(screen->HintViews()[1]->HintText()), "Quests");
    EXPECT_TRUE(RowsShown(*screen));
}

// An empty hint keeps the scene's texts and shows no rows, whatever rates come; without a hint
// every passed rate has its row, and with none the rows' parent hides.
TEST_F(GameEventNotEnoughScreenTest, WithoutAUsefulHintThePassedRatesDecide) {
    struct Case {
        ResourceType tool;
        std::vector<ResourceItemExchangeRate> rates;
        std::size_t rows;
        bool rowsShown;
    };

    // Wood has a section with no keys and no rates, so the scene's title stays, Rate(10) gives no
    // row and the rows' parent is left shown. Gold has no section and goes through the base class,
    // where two rates give two rows and an empty list hides the parent.
    const Case cases[] = {
        {Wood, {Rate(10)}, 0, true},
        {Gold, {Rate(10), Rate(20)}, 2, true},
        {Gold, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.tool) + " " + std::to_string(c.rates.size()));
        const auto screen = Open(c.tool, c.rates);
        ASSERT_TRUE(screen);
        EXPECT_EQ(Text(screen->Header()), "Not enough");
        EXPECT_EQ(screen->ExchangeRows().size(), c.rows);
        EXPECT_TRUE(screen->HintViews().empty());
        EXPECT_EQ(RowsShown(*screen), c.rowsShown);
        screen->CloseScreen();
        // Twenty frames of 0.05 s make one second, enough for the close to finish before the next
        // case opens the same screen. Three cases therefore leave closed at 3.
        StepFrames(20, 0.05f);
    }
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(granted.empty());
}

// A row's grant hands its single set and the placement over, then closes once; a second grant
// on the way out hands nothing more. While it stands, the island's openers see a not-enough
// screen open.
TEST_F(GameEventNotEnoughScreenTest, AGrantedRowHandsItsSetOverAndCloses) {
    const auto screen = Open(Stone, {Rate(10)});
    ASSERT_TRUE(screen);
    EXPECT_TRUE(BaseNotEnoughResourcesScreen::IsOpen());
    // Half a second of opening passes before the grant, unlike the back press in the next test,
    // which follows Open directly.
    StepFrames(10, 0.05f);
    const auto& row = screen->ExchangeRows().front();
    // Raising Bought by hand stands for a finished exchange, without an ad or a ticket. No frame
    // runs between the two raises, so the second reaches a screen that is already closing and must
    // not add another entry to granted.
    row->Bought.Raise(10, "game_event_screen");
    row->Bought.Raise(10, "game_event_screen");
    StepFrames(20, 0.05f);
    ASSERT_EQ(granted.size(), 1u);
    ASSERT_EQ(granted.front().sets.size(), 1u);
    // The type comes from the ToolType given to Open and the count from the raised event, so the
    // set is 10 Stone.
    EXPECT_EQ(granted.front().sets.front().Type(), Stone);
    EXPECT_EQ(granted.front().sets.front().Count(), 10);
    EXPECT_EQ(granted.front().placement, "game_event_screen");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventNotEnoughScreen>());
    EXPECT_FALSE(BaseNotEnoughResourcesScreen::IsOpen());
}

// The back button closes the screen even while it opens; a hint row's find closes it too.
TEST_F(GameEventNotEnoughScreenTest, BackAndAHintRowClose) {
    auto screen = Open(Stone, {});
    ASSERT_TRUE(screen);
    // Just 0.01 s has passed since the screen was shown, so the press arrives during the opening.
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    StepFrames(20, 0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventNotEnoughScreen>());

    screen = Open(Stone, {});
    ASSERT_TRUE(screen);
    StepFrames(10, 0.05f);
    // The click reaches the callback that SetExchangeOffers gave the hint view, which calls
    // CloseScreen. No rates were passed, but the hint rows stand regardless, as they come from the
    // section's targets.
    screen->HintViews().front()->FindButton()->OnClick.Raise();
    StepFrames(20, 0.05f);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(granted.empty());
}

// The screen takes the purchase-tracking context only when none is set, and gives back only its
// own.
TEST_F(GameEventNotEnoughScreenTest, TheTrackingContextIsClearedOnlyWhenItWasTheScreens) {
    auto screen = Open(Gold, {});
    ASSERT_TRUE(screen);
    // A refused set means the context is already held, here by the open screen. Once it has
    // closed, "store" can take the context.
    EXPECT_FALSE(AnalyticsHelper::TrySetPurchaseTrackingData("other", ActionInitiator::User));
    screen->CloseScreen();
    StepFrames(20, 0.05f);
    EXPECT_TRUE(AnalyticsHelper::TrySetPurchaseTrackingData("store", ActionInitiator::User));
    screen = Open(Gold, {});
    ASSERT_TRUE(screen);
    screen->CloseScreen();
    StepFrames(20, 0.05f);
    // "store" still holds the context after the second screen came and went, so that screen
    // neither replaced nor cleared it.
    EXPECT_FALSE(AnalyticsHelper::TrySetPurchaseTrackingData("other", ActionInitiator::User));
    // The context is reached through static calls and is not part of the fixture, so "store" has
    // to be cleared here or it would stay set for later tests.
    AnalyticsHelper::ResetPurchaseTrackingData();
}

}  // namespace
}  // namespace Game
