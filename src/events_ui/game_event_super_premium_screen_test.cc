/*
 * Drives the super-premium screen from its scene file, with a generated event configuration and
 * time moved on by hand. The fixture sets up services, save data, component types and the events
 * controller in that order; a test then opens the screen, steps frames and checks input, visible
 * parts, recorded purchases and the number of close callbacks. Parts are looked up by name among
 * active objects, so a missing result means hidden or absent. A purchase is simulated by raising
 * the unlock control's event, with no store involved.
 */
#include "events_ui/game_event_super_premium_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_premium_popups.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/live_features_area.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// "fair", running since 1 March with a premium tier, one upgrade and `variant` as the preview
// template's name; `more` adds to the premium's settings.
std::string PremiumFair(const std::string& variant, const std::string& upgrades,
                        const std::string& more = "") {
    // The arguments are spliced in as raw JSON. `upgrades` is the inside of a list, so an empty
    // string means no upgrades, while `more` follows that list and therefore has to begin with a
    // comma.
    return R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "fair",
        "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
        "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
        "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
        "_isEventRewardNotRequired": true, "_screenType": "Full",
        "_premiumSettings": {"_previewTemplateName": ")"
           + variant + R"(", "_premiumPassButtonNameKey": "k_premium",
            "_tiers": [{"_premiumIapID": "fair_premium"}], "_premiumUpgrades": [)"
           + upgrades + "]" + more + "}}]}}";
}

// The services' clock as the server's.
class PremiumScreenServerTime final : public Testing::RecordingServices {
public:
    // Answers at once with a fixed time, 2 March 2027, one day after the fair's start on 1 March
    // and well before its end.
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(Runtime::DateTime(2027, 3, 2, 0, 0, 0, Runtime::DateTimeKind::Utc));
    }
};

// A single list element without brackets, which PremiumFair adds. With one upgrade, level 1 is the
// highest the event can reach.
constexpr const char* kOneUpgrade = R"({"_fullPriceIapId": "fair_max",
    "_discountedIapId": "fair_max_off"})";

class GameEventSuperPremiumScreenTest : public Testing::BuildingsTest {
protected:
    // Each test starts with the column popup already launched; one that needs another popup calls
    // Launch again, which first stops this one.
    GameEventSuperPremiumScreenTest() { Launch("PremiumColumnPopup", kOneUpgrade); }

    ~GameEventSuperPremiumScreenTest() override { Stop(); }

    // Does nothing unless something is running, so Launch and the destructor can both call it. The
    // last frame steps the engine without moving time on.
    void Stop() {
        if (controller) {
            controller->Dispose();
            controller.reset();
            StepFrame(0);
        }
    }

    // The order matters: services and component types come before the scene that uses them, and
    // the save record before the controller, which then finds the event already started. The
    // manager is made first and receives the controller last, because creating the controller
    // takes the manager.
    void Launch(const std::string& variant, const std::string& upgrades,
                const std::string& more = "") {
        Stop();
        Start(PremiumFair(variant, upgrades, more));
        StartEnglishTexts({{"k_bonus", "x{0} points"}, {"k_premium", "Premium"}});
        GameSaveServices::SetCurrent(std::make_shared<PremiumScreenServerTime>());
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The scene is built in a callback, and the screen on its first root receives quiet parts
        // there, before a test gets hold of it.
        Engine::SceneManager::AddSceneToApplication(
            "GameEventSuperPremiumScreen", [](Engine::Scene scene) {
                const auto roots = Engine::SceneFile::Read((SourceTree::Assets() / "scenes"
                                                            / "GameEventSuperPremiumScreen.json")
                                                               .string())
                                       ->Instantiate(scene, nullptr);
                roots.front()->GetComponent<GameEventSuperPremiumScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
        GameEventsData& data = CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData();
        // Marks the save data as being of the controller's own version.
        data.DataVersion = GameEventsController::kDataVersion;
        record = data.AddGameEvent("fair");
        record->Start();
        // Puts the refresh at the end of time, so that none comes due during a test.
        record->RefreshDateTime = Runtime::DateTime::MaxValue();
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        controller = GameEventsController::Create(*manager, nullptr);
        manager->SetGameEventsController(controller);
    }

    Engine::Ref<GameEventSuperPremiumScreen>
    Open(IAPPremiumPassType type = IAPPremiumPassType::SinglePass) {
        // The view content is left null, so the templates come from the scene's own list. The
        // callback counts closings, and the count runs on over several openings in one test.
        GameEventSuperPremiumScreen::Show("GameEventSuperPremiumScreen", {type, "fair_premium", {}},
                                          [this](const auto&) { ++closed; });
        // Long enough for the screen to open, yet too short to move its animations noticeably. The
        // result is empty if the screen has already closed again.
        StepFrame(0.001f);
        return UIScreenLayout::FindScreen<GameEventSuperPremiumScreen>();
    }

    template <class T = Loomwork::UI::LoomButton>
    static Engine::Ref<T> Part(const std::string& name) {
        // Inactive objects are left out, which lets callers read an empty result as "not shown".
        // If several parts share a name, the first one found is returned.
        for (const auto& part :
             Engine::FindObjectsByType<T>(Engine::FindObjectsInactive::Exclude)) {
            if (part->SceneObject()->Name() == name) {
                return part;
            }
        }
        return {};
    }

    // The upgradable popup's controls that show, in the scene's order.
    static std::vector<std::string> ShownControls() {
        std::vector<std::string> shown;
        for (const char* name : {"PremiumUpgradable_BuyPremium", "PremiumUpgradable_BuyMaximum",
                                 "PremiumUpgradable_AllBought"}) {
            if (Part(name)) {
                // Skips the common prefix of 18 characters, so "PremiumUpgradable_BuyPremium" is
                // listed as "BuyPremium".
                shown.emplace_back(name + std::string("PremiumUpgradable_").size());
            }
        }
        return shown;
    }

    static void Obtain(const std::string& control) {
        // The control has to be showing, since the lookup passes over inactive objects.
        Part<GameEventPremiumUnlockControl>(control)->TierObtained.Raise();
    }

    static Loomwork::BackButtonPressedEventResult Back(GameEventSuperPremiumScreen& screen) {
        // Fresh arguments for each press, so the result reflects this screen's answer alone.
        Loomwork::BackButtonPressedEventArgs args;
        screen.OnBackButtonPressed(args);
        return args.Result();
    }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
    std::shared_ptr<GameEvent> record;
    // Counted rather than flagged, so that a second notice for the same opening would be seen.
    int closed = 0;
};

// Among a tier's templates the one named by the preview wins, else the tier's first.
TEST_F(GameEventSuperPremiumScreenTest, ThePreviewNameChoosesTheTiersTemplate) {
    const auto column = Engine::SceneObject::Create("Column");
    const auto wide = Engine::SceneObject::Create("Wide");
    // The MegaPass entry shares its object with the last one and stands first, so a search by name
    // alone would pick the wrong tier. Results are compared by address, which tells the two
    // entries apart.
    const std::vector<AIPPremiumPopupsSettings> popups{{IAPPremiumPassType::MegaPass, wide},
                                                       {IAPPremiumPassType::SinglePass, column},
                                                       {IAPPremiumPassType::SinglePass, wide}};

    struct Case {
        IAPPremiumPassType type;
        const char* variant;
        const AIPPremiumPopupsSettings* chosen;
    };

    // The first row wins by name; the next two fall back to the tier's first entry, for an empty
    // and an unknown name. "Column" exists only in another tier and so does not count for
    // MegaPass, and SuperPass has no entry at all.
    const Case cases[] = {{IAPPremiumPassType::SinglePass, "Wide", &popups[2]},
                          {IAPPremiumPassType::SinglePass, "", &popups[1]},
                          {IAPPremiumPassType::SinglePass, "Other", &popups[1]},
                          {IAPPremiumPassType::MegaPass, "Column", &popups[0]},
                          {IAPPremiumPassType::SuperPass, "Wide", nullptr}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.variant);
        EXPECT_EQ(GameEventSuperPremiumScreen::ChoosePopupTemplate(popups, one.type, one.variant),
                  one.chosen);
    }
}

// The column popup: the back button is swallowed while it shows; afterwards it closes the popup
// with its animation, and the screen goes with it. The touch blocker closes at once.
TEST_F(GameEventSuperPremiumScreenTest, BackWaitsForTheShowAndTheBlockerClosesAtOnce) {
    auto screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Part("PremiumColumn_Buy"));
    EXPECT_FALSE(Part("PremiumUpgradable_Close"));
    EXPECT_FALSE(screen->Interactable());
    // The show is still running, so the press is suppressed and the popup stays open.
    EXPECT_EQ(Back(*screen), Loomwork::BackButtonPressedEventResult::Suppress);
    // Three steps of 0.1 s outlast the shade's fade of 0.2 s, so its alpha has settled at 0.88.
    StepFrames(3, 0.1f);
    ASSERT_TRUE(screen->Interactable());
    EXPECT_NEAR(Part<Engine::UI::Image>("Shade")->Color().a,
                GameEventSuperPremiumScreen::kShadeAlpha, 1e-4);
    EXPECT_NE(Back(*screen), Loomwork::BackButtonPressedEventResult::Suppress);
    // Halfway through the shade's fade-out: it is already lighter, but the opener has not been
    // told yet.
    StepFrame(0.1f);
    EXPECT_EQ(closed, 0);
    EXPECT_LT(Part<Engine::UI::Image>("Shade")->Color().a,
              GameEventSuperPremiumScreen::kShadeAlpha);
    StepFrames(2, 0.1f);
    EXPECT_EQ(closed, 1);

    screen = Open();
    ASSERT_TRUE(screen);
    // Tapped right after opening, while the show still runs: unlike the back button, the blocker
    // does not wait for it.
    Part("PremiumTouchBlocker")->OnClick.Raise();
    StepFrame(0.001f);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventSuperPremiumScreen>());
}

// A tier the screen has no template for logs and closes at once, its opener told (the shipped
// screen has one for each of the three tiers, none for no tier).
TEST_F(GameEventSuperPremiumScreenTest, ATierWithoutTemplateLogsAndCloses) {
    // The capture has to exist before Open, because the error is logged during loading.
    Runtime::ConsoleCapture console;
    // Accepts either outcome of the immediate close: no screen found at all, or one that is no
    // longer active.
    EXPECT_FALSE(Open(IAPPremiumPassType::None)
                 && UIScreenLayout::FindScreen<GameEventSuperPremiumScreen>()->IsActive());
    StepFrame(0.001f);
    EXPECT_EQ(closed, 1);
    // Compares the whole list, so any further message would fail the test as well.
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{
                  "GameEventSuperPremiumScreen: no popup template for the tier None"}));
}

// The column popup's paid tier is recorded on the event and closes the popup.
TEST_F(GameEventSuperPremiumScreenTest, TheColumnsTierIsRecordedAndClosesIt) {
    ASSERT_TRUE(Open());
    StepFrames(3, 0.1f);
    Obtain("PremiumColumn_Buy");
    // Checked before any frame passes: the tier is recorded at once, and only the closing takes
    // time.
    EXPECT_TRUE(record->IsPremiumPurchased);
    StepFrames(3, 0.1f);
    EXPECT_EQ(closed, 1);
}

// Gold, a backpack the settings do not know and money: the unknown backpack makes no product.
constexpr const char* kRewardsPopup = R"(, "_superPremiumPopupSettings": {
    "_rewardTintColor": {"r": 1, "g": 0.5, "b": 0, "a": 1},
    "_rewardBackColor": {"r": 0, "g": 0, "b": 0.5, "a": 1},
    "_rewards": [{"_resourceType": "Gold", "_amount": 5},
        {"_rewardType": "Bag", "_id": "no_such_bag"},
        {"_resourceType": "Money", "_amount": 10}]})";

// The rewards popup makes a tile, in the tier's colours, for each reward that makes a product;
// its card comes in and its three elements start one interval apart, and at 0.35 s the screen
// takes input. On a challenge event it holds the challenge's own premium popup back a day.
TEST_F(GameEventSuperPremiumScreenTest, TheRewardsPopupShowsATileForEachRewardWithAProduct) {
    Launch("PremiumRewardsPopup", kOneUpgrade, kRewardsPopup);
    // Makes the fair the last event in the save data before the popup opens, for the check of the
    // challenge's next showing below.
    CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().SetLastEvent("fair");
    // Taken before opening, since the popup sets the next showing while it opens. The tolerance of
    // 0.01 hours allows 36 seconds between the two readings.
    const Runtime::DateTime shown = TimeManager::UTCNow();
    const auto screen = Open();
    EXPECT_NEAR((record->LeaderboardChallengeData->NextTimeToShow() - shown).TotalHours(), 24,
                0.01);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->PopupTemplateName(), "PremiumRewardsPopup");
    const auto popup = screen->Popup()->SceneObject()->GetComponent<GameEventSuperPremiumPopup>();
    ASSERT_TRUE(popup);
    // Three rewards are configured, but the unknown backpack makes no product, which leaves two
    // tiles.
    ASSERT_EQ(popup->RewardViews().size(), 2u);
    EXPECT_EQ(Part<Engine::UI::Image>("PremiumRewards_TileTint")->Color(),
              Engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(
        popup->RewardViews().front()->SceneObject()->GetComponent<Engine::UI::Image>()->Color(),
        Engine::Color(0, 0, 0.5f, 1));
    // Together with the 0.001 s spent in Open this makes 0.341 s, just short of 0.35; the next
    // step reaches 0.361 s and input is on.
    StepFrame(0.34f);
    EXPECT_FALSE(screen->Interactable());
    StepFrame(0.02f);
    EXPECT_TRUE(screen->Interactable());
    // The last element has only begun to grow.
    const auto buy = Part<Engine::UI::RectTransform>("PremiumRewards_Buy");
    EXPECT_LT(buy->Transform().LocalScale().x, 1);
    // At about 0.56 s in all, the button has grown to its full size.
    StepFrame(0.2f);
    EXPECT_FLOAT_EQ(buy->Transform().LocalScale().x, 1);
}

// Only the tier obtained through the unlock control is recorded; the got-it closes without it.
TEST_F(GameEventSuperPremiumScreenTest, TheRewardsPopupRecordsOnlyAnObtainedTier) {
    for (const bool obtained : {false, true}) {
        SCOPED_TRACE(obtained);
        Launch("PremiumRewardsPopup", kOneUpgrade, kRewardsPopup);
        // The fixture's counter outlives a relaunch, so it is reset for the second round; Launch
        // itself replaces the event record.
        closed = 0;
        ASSERT_TRUE(Open());
        StepFrames(4, 0.1f);
        if (obtained) {
            Obtain("PremiumRewards_Buy");
        } else {
            Part("PremiumRewards_GotIt")->OnClick.Raise();
        }
        // Read before the closing animation runs, so the result depends on the control used and
        // not on the close.
        EXPECT_EQ(record->IsPremiumPurchased, obtained);
        StepFrames(3, 0.1f);
        // Both ways out close the screen exactly once.
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventSuperPremiumScreen>());
    }
}

// The upgradable popup's table: with no tier the maximum is chosen and only its control shows;
// once the tier is owned at level 0 the maximum control stays; at level 1 only the all-owned
// button. The bonus texts read the doubled amount.
TEST_F(GameEventSuperPremiumScreenTest, TheUpgradablePopupShowsWhatTheTierAllows) {
    Launch("PremiumUpgradablePopup", kOneUpgrade);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    // Already true after the tiny frame in Open: this popup reports itself shown without a lengthy
    // animation.
    EXPECT_TRUE(screen->Interactable());
    EXPECT_EQ(ShownControls(), (std::vector<std::string>{"BuyMaximum"}));
    const auto premium = Part<GameEventUpgradePremiumChoice>("PremiumUpgradable_Premium");
    const auto maximum = Part<GameEventUpgradePremiumChoice>("PremiumUpgradable_Maximum");
    EXPECT_TRUE(maximum->IsCapShown());
    EXPECT_FALSE(premium->IsCapShown());
    // Choosing the lower tier swaps the single visible buy control and moves the cap to that
    // choice.
    Part("PremiumUpgradable_Premium_Select")->OnClick.Raise();
    EXPECT_EQ(ShownControls(), (std::vector<std::string>{"BuyPremium"}));
    EXPECT_TRUE(premium->IsCapShown());

    Obtain("PremiumUpgradable_BuyPremium");
    EXPECT_TRUE(record->IsPremiumPurchased);
    // Owning the tier moves the choice on to the maximum, the only thing left to buy.
    EXPECT_EQ(ShownControls(), (std::vector<std::string>{"BuyMaximum"}));
    EXPECT_TRUE(premium->IsCheckmarkShown());
    EXPECT_FALSE(Part("PremiumUpgradable_Premium_Select")->Interactable());
    // Raising the event directly gets past the button's disabled state, so this checks that the
    // choice stays on the maximum even then.
    Part("PremiumUpgradable_Premium_Select")->OnClick.Raise();
    EXPECT_EQ(ShownControls(), (std::vector<std::string>{"BuyMaximum"}));

    Obtain("PremiumUpgradable_BuyMaximum");
    // The only configured upgrade is now owned, so just the all-bought button remains.
    EXPECT_EQ(record->PremiumUpgradeLevel(), 1);
    EXPECT_EQ(ShownControls(), (std::vector<std::string>{"AllBought"}));
    EXPECT_TRUE(maximum->IsCheckmarkShown());

    const auto bonus =
        Part<Loomwork::Localization::LocalizedRichTextUIModule>("PremiumUpgradable_Bonus0");
    // The test sets only the key; the number in "x{0} points" was supplied beforehand and gives
    // "x2 points". The short frame lets the label take up the new text.
    bonus->SetKey("k_bonus");
    StepFrame(0.001f);
    EXPECT_EQ(Part<Engine::UI::RichTextLabel>("PremiumUpgradable_Bonus0")->Text(), "x2 points");
    EXPECT_EQ(Part<Engine::UI::RichTextLabel>("PremiumUpgradable_PremiumText")->Text(), "Premium");
    Part("PremiumUpgradable_Close")->OnClick.Raise();
    StepFrame(0.001f);
    EXPECT_EQ(closed, 1);
}

// Without the upgrade the popup stays uninitialised: it logs and closes at its show.
TEST_F(GameEventSuperPremiumScreenTest, AnUpgradablePopupWithoutUpgradeLogsAndCloses) {
    // An empty list of upgrades leaves the popup nothing to offer above the premium tier.
    Launch("PremiumUpgradablePopup", "");
    Runtime::ConsoleCapture console;
    // The result is ignored because the screen may already be closed when Open returns.
    Open();
    StepFrame(0.001f);
    EXPECT_EQ(closed, 1);
    // Looks at the last message only, so earlier ones do not matter here.
    EXPECT_EQ(console.Messages().back(),
              "GameEventUpgradablePremiumPopup is not initialized or it's initialization failed.");
}

// The whole screen fades out and back in over 0.15 s, without taps meanwhile.
TEST_F(GameEventSuperPremiumScreenTest, DoFadeFadesTheScreenOverItsDuration) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    // Lets the opening finish first, so that its own switching of input and its shade fade do not
    // mix with the fades under test.
    StepFrames(3, 0.1f);
    const auto group = screen->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    int faded = 0;
    // The second round starts from the alpha of 0 that the first one left, so both directions are
    // covered.
    for (const float target : {0.0f, 1.0f}) {
        SCOPED_TRACE(target);
        screen->DoFade(target, 0.15f, [&faded] { ++faded; });
        // Half of the 0.15 s; the wide limits of 0.1 and 0.9 leave room for a fade that is not
        // linear.
        StepFrame(0.075f);
        EXPECT_GT(group->Alpha(), 0.1f);
        EXPECT_LT(group->Alpha(), 0.9f);
        EXPECT_FALSE(group->Interactable());
        // Brings the total to 0.175 s, past the end, so the exact target is reached and input is
        // back on.
        StepFrame(0.1f);
        EXPECT_FLOAT_EQ(group->Alpha(), target);
        EXPECT_TRUE(group->Interactable());
    }
    // One callback for each of the two fades.
    EXPECT_EQ(faded, 2);
}

}  // namespace
}  // namespace Game
