#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "buildings/unlimited_stages_resource_receiver.h"
#include "content/service/content_service_test_support.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events/game_events_view_library_test_support.h"
#include "events/show_game_event_screen_action.h"
#include "events_ui/game_event_button.h"
#include "events_ui/game_event_ended_screen.h"
#include "events_ui/game_event_forced_completion_screen.h"
#include "events_ui/game_event_info_screen.h"
#include "events_ui/game_event_info_widgets.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/game_event_popup.h"
#include "events_ui/game_event_screen_middle_sized.h"
#include "events_ui/game_event_screen_premium_color_element.h"
#include "events_ui/game_event_screen_tabs.h"
#include "events_ui/game_event_screen_test_support.h"
#include "events_ui/game_event_section_background_view.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "events_ui/recorded_alerts_test_support.h"
#include "game/play/game_manager.h"
#include "game/play/game_play_component_types.h"
#include "game/play/game_session.h"
#include "game/play/game_session_action_scheduler.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/banner_layout_helpers.h"
#include "hud/notification_badge.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "save/save_test_support.h"
#include "settings/game_event_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_test_support.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/localization/string_case_overriding.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"
#include "world/view/camera_test_support.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace EventScreensLooksTest {

using Loomwork::UI::UIScreenLayout;

// The shipped level canvas's root, which holds the session, and its HUD event button's holder.
constexpr std::int64_t kLevelCanvasId = 1;
constexpr std::int64_t kEventButtonHolderId = 234800;

// The server's clock, on the fair's third day unless a test sets it elsewhere.
class FairServerTime final : public GameSaveServices {
public:
    explicit FairServerTime(Runtime::DateTime now) : _now(now) {}

    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(_now);
    }

private:
    Runtime::DateTime _now;
};

// How a test's fair differs from the shipped one running on its third day.
struct FairSetup {
    bool capitalHeaders = false;
    // Extra fields of the fair's settings record, each ending with a comma.
    std::string settings;
    Runtime::DateTime serverTime =
        Runtime::DateTime(2027, 4, 3, 9, 0, 0, Runtime::DateTimeKind::Utc);
    std::function<void(Halden::IAppHostBuilder&)> services;
};

// The spring fair running with its shipped looks, downloaded from the content server, and the
// shipped scenes of the screens that wear them.
class GameEventScreensLooksTest : public ::testing::Test,
                                  protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    explicit GameEventScreensLooksTest(const FairSetup& setup = {}) {
        Engine::Tweens::Install();
        RegisterEventsUiComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        if (setup.capitalHeaders) {
            Testing::ServeShippedEventLooks(
                [](nlohmann::ordered_json& looks) { looks["isHeaderCapitalized"] = true; });
        } else {
            Testing::ServeShippedEventLooks();
        }
        GameSaveServices::SetCurrent(std::make_shared<FairServerTime>(setup.serverTime));
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        RegisterCurrentSaveQueries();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddShippedScreenScene<GameEventInfoScreen>("GameEventInfoScreen",
                                                            "GameEventInfoScreen");
        Testing::AddShippedScreenScene<GameEventForcedCompletionScreen>(
            "GameEventForcedCompletionScreen", "GameEventForcedCompletionScreen");
        Testing::AddShippedScreenScene<GameEventEndedScreen>("GameEventEndedScreen",
                                                             "GameEventEndedScreen");
        Testing::InstallSettings(
            R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "spring_fair",)"
            + setup.settings +
            R"("_eventDateTime": {"_month": 4, "_day": 1}, "_startEventOffsetDateTime": {},
               "_endEventOffsetDateTime": {"_day": 14}, "_refreshInterval": 86400,
               "_progressBarClickBehavior": "FocusEventCharacter",
               "_passSettings": {"_ingameCharacterProductId": "FairStall"},
               "_sectionConfigs": [
                 {"sectionType": "Products", "hasSectionBackgroundHeader": true,
                  "hasSectionProgressBarOffsetView": true},
                 {"sectionType": "Quests", "hasSectionBackgroundHeader": true},
                 {"sectionType": "Pass", "hasSectionProgressBarOffsetView": true},
                 {"sectionType": "Offers", "hasSectionBackgroundHeader": true},
                 {"sectionType": "MinePass"}]}]}})");
        // The screens' texts, in English, with nothing translated.
        StartHost([&setup](Halden::IAppHostBuilder& builder) {
            Loomwork::Localization::Testing::AddEnglishTexts(builder);
            if (setup.services) {
                setup.services(builder);
            }
        });
        GameEventsData& data = CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData();
        data.DataVersion = GameEventsController::kDataVersion;
        // The fair was current at the last update, ended or not now.
        data.SetLastEvent("spring_fair");
        GameEvent& record = *data.AddGameEvent("spring_fair");
        record.Start();
        record.RefreshDateTime = Runtime::DateTime::MaxValue();
        _manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        _controller = GameEventsController::Create(*_manager, nullptr);
        _manager->SetGameEventsController(_controller);
        StepFrames(8);
        _controller->UpdateEvents();
        StepFrames(2);
    }

    ~GameEventScreensLooksTest() override {
        _manager->SetGameEventsController(nullptr);
        _controller->Dispose();
        StepFrame(0);
        GameSaveServices::SetCurrent(nullptr);
    }

    Engine::Ref<GameManager> _manager;
    std::shared_ptr<GameEventsController> _controller;
};

// The main screens the HUD button asks for, counted; the one asked stays open until closed.
class CountedMainScreens final : public GameEventScreens {
public:
    bool ShowMainScreen(const std::string&, const GameEventScreenParameters&,
                        std::function<void()> shown, std::function<void()> closed) override {
        ++shownScreens;
        close = std::move(closed);
        shown();
        return true;
    }

    bool IsMainScreenOpen() const override { return static_cast<bool>(close); }

    int shownScreens = 0;
    std::function<void()> close;
};

// The shipped level canvas's session, its two action queues and its HUD event button, each object
// with the components of the types registered here.
std::vector<Engine::Ref<Engine::SceneObject>> MakeShippedSessionWithEventButton() {
    RegisterGameSessionComponentTypes();
    RegisterGameSessionActionSchedulerComponentTypes();
    RegisterElementsActionSchedulerComponentTypes();
    Engine::ComponentTypes::Register<NotificationBadge>();
    Engine::ComponentTypes::Register<Loomwork::Timer::LegacyTextTimerView>();
    nlohmann::json canvas = nlohmann::json::parse(
        Testing::ReadShippedFile(SourceTree::Assets() / "prefabs" / "LevelCanvas.json"));
    std::map<std::int64_t, std::int64_t> parents;
    for (const auto& object : canvas["objects"]) {
        parents[object["id"]] = object.value("parent", std::int64_t{0});
    }
    const auto underButton = [&parents](std::int64_t id) {
        for (; id != 0; id = parents[id]) {
            if (id == kEventButtonHolderId) {
                return true;
            }
        }
        return false;
    };
    nlohmann::json kept = nlohmann::json::array();
    for (auto object : canvas["objects"]) {
        const std::int64_t id = object["id"];
        if (id != kLevelCanvasId && !underButton(id)) {
            continue;
        }
        nlohmann::json components = nlohmann::json::array();
        for (auto component : object.value("components", nlohmann::json::array())) {
            const std::string type = component["type"];
            if (Engine::ComponentTypes::Find(type) == nullptr) {
                continue;
            }
            if (type == "GameSession") {
                // Only the queues and the event button: the rest of the HUD is not made here.
                const nlohmann::json fields = component["fields"];
                component["fields"] = nlohmann::json::object();
                for (const char* field : {"_gameSessionActionScheduler", "_elementsActionScheduler",
                                          "_gameEventButtonRoot"}) {
                    component["fields"][field] = fields[field];
                }
            }
            components.push_back(std::move(component));
        }
        object["components"] = std::move(components);
        kept.push_back(std::move(object));
    }
    return Engine::SceneFile::Parse("LevelCanvas.json", nlohmann::json{{"objects", kept}}.dump())
        ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
}

// The shipped level canvas's session, its island queue and its HUD event button.
struct ShippedHudEventButton {
    ShippedHudEventButton() : roots(MakeShippedSessionWithEventButton()) {
        session = roots.front()->GetComponent<GameSession>();
        queue = roots.front()->GetComponent<GameSessionActionScheduler>();
        const auto buttons = roots.front()->GetComponentsInChildren<GameEventButton>(true);
        button = buttons.size() == 1 ? buttons.front() : nullptr;
    }

    // A tap on the button's own clickable.
    void Tap() const {
        button->SceneObject()
            ->Transform()
            .Find("GameEventButton")
            ->SceneObject()
            ->GetComponent<Loomwork::UI::LoomButton>()
            ->OnClick.Raise();
    }

    std::vector<Engine::Ref<Engine::SceneObject>> roots;
    Engine::Ref<GameSession> session;
    Engine::Ref<GameSessionActionScheduler> queue;
    Engine::Ref<GameEventButton> button;
};

// The HUD's event button on the shipped level canvas, over the running fair: hidden as the
// session is made and while the level hides it, whatever the events say; shown with the level;
// a lost connection hides it until the next state event; two quick taps queue one opening, and
// a tap whose opening the queue drops (one already waits) does not leave the button waiting.
TEST_F(GameEventScreensLooksTest, TheHudButtonShowsWithTheLevelAndQueuesOneOpeningAtATime) {
    const auto screens = std::make_shared<CountedMainScreens>();
    GameEventScreens::SetCurrent(screens);
    const ShippedHudEventButton hud;
    ASSERT_TRUE(hud.session && hud.queue && hud.button);
    const Engine::Ref<GameEventButton>& button = hud.button;
    const auto& queue = hud.queue;
    StepFrames(2, 0.1f);
    const auto tap = [&hud] {
        hud.Tap();
    };

    EXPECT_FALSE(button->IsShown()) << "shown before the level showed its HUD";
    _controller->EventsUpdated.Raise();
    _controller->EventUIContentLoaded.Raise(*_controller, "spring_fair");
    StepFrames(4, 0.1f);
    EXPECT_FALSE(button->IsShown()) << "an event's news showed the button the level hides";

    button->SetIsVisible(true);
    StepFrames(4, 0.1f);
    EXPECT_TRUE(button->IsShown());
    EXPECT_FALSE(button->IsEndedShown());

    button->SetIsVisible(false);
    StepFrames(4, 0.1f);
    EXPECT_FALSE(button->IsShown());
    _controller->EventsUpdated.Raise();
    StepFrames(4, 0.1f);
    EXPECT_FALSE(button->IsShown()) << "the level's hiding did not hold";

    button->SetIsVisible(true);
    _controller->InternetDisabled.Raise(*_controller, "spring_fair");
    StepFrames(4, 0.1f);
    EXPECT_FALSE(button->IsShown()) << "still shown without the connection";
    _controller->EventsUpdated.Raise();
    StepFrames(4, 0.1f);
    EXPECT_TRUE(button->IsShown()) << "not back at the next state event";

    // The level has not loaded: the island's queue holds what the taps ask.
    tap();
    tap();
    EXPECT_TRUE(button->IsScreenRequested());
    queue->SetLevelLoaded();
    queue->SetGameStarted();
    StepFrames(4, 0.1f);
    EXPECT_EQ(screens->shownScreens, 1);
    EXPECT_FALSE(button->IsScreenRequested());
    screens->close();
    screens->close = {};

    // Another opening already waits in the queue: the button's own is dropped, and it can ask
    // again once that one has run.
    hud.session->AddAction(std::make_shared<ShowGameEventScreenAction>(_controller, [] {}));
    tap();
    EXPECT_FALSE(button->IsScreenRequested()) << "left waiting for a dropped opening";
    StepFrames(4, 0.1f);
    EXPECT_EQ(screens->shownScreens, 2);
    GameEventScreens::SetCurrent(nullptr);
}

// A trip makes the next level's session, and its HUD event button, anew: hidden however the
// fair stands until that session runs, which the hero's first step on the new island does; then
// it shows again over the same running fair.
TEST_F(GameEventScreensLooksTest, TheHudButtonOfTheNextIslandsSessionWaitsForItsRun) {
    {
        const ShippedHudEventButton island;
        ASSERT_TRUE(island.session && island.button);
        StepFrames(2, 0.1f);
        island.session->RunLevel();
        StepFrames(4, 0.1f);
        EXPECT_TRUE(island.button->IsShown()) << "not shown on the island it started on";
        for (const Engine::Ref<Engine::SceneObject>& root : island.roots) {
            Engine::Object::Destroy(root.Get());
        }
        StepFrame(0);
    }
    const ShippedHudEventButton hub;
    ASSERT_TRUE(hub.session && hub.button);
    StepFrames(2, 0.1f);
    _controller->EventsUpdated.Raise();
    StepFrames(4, 0.1f);
    EXPECT_FALSE(hub.button->IsShown()) << "shown on arrival, before the hub's play started";

    hub.session->RunLevel();
    StepFrames(4, 0.1f);
    EXPECT_TRUE(hub.button->IsShown()) << "not back once the hub's play started";
}

// One state of the fair, as the HUD's event button shows it once the level shows its HUD, and
// what a tap on it does.
struct HudButtonCase {
    const char* name;
    std::string settings;
    Runtime::DateTime serverTime;
    bool shown;
    bool ended;
    // What a tap then does: queue an opening, and the main screens that opening shows.
    bool queued;
    int screensShown;
    std::vector<std::string> alerts;
};

void PrintTo(const HudButtonCase& c, std::ostream* out) {
    *out << c.name;
}

class GameEventHudButtonStatesTest : public GameEventScreensLooksTest,
                                     public ::testing::WithParamInterface<HudButtonCase> {
protected:
    GameEventHudButtonStatesTest()
        : GameEventHudButtonStatesTest(std::make_shared<Testing::RecordedAlerts>()) {}

    std::shared_ptr<Testing::RecordedAlerts> alerts;

private:
    explicit GameEventHudButtonStatesTest(std::shared_ptr<Testing::RecordedAlerts> recorded)
        : GameEventScreensLooksTest(FairWith(recorded))
        , alerts(std::move(recorded)) {}

    static FairSetup FairWith(const std::shared_ptr<Testing::RecordedAlerts>& recorded) {
        FairSetup setup;
        setup.settings = GetParam().settings;
        setup.serverTime = GetParam().serverTime;
        setup.services = [recorded](Halden::IAppHostBuilder& builder) {
            Testing::AddRecordedAlerts(builder, recorded);
        };
        return setup;
    }
};

// The button shows with a running fair and opens its screen; it stays, in its ended state, for a
// fair whose days are over; it never shows for an event that runs without content, nor for a fair
// that finishes early once all of it is bought, where a tap that came before the update hid the
// button tells why instead of opening the screen.
TEST_P(GameEventHudButtonStatesTest, TheButtonShowsWhatTheFairsStateAllows) {
    const HudButtonCase& c = GetParam();
    const auto screens = std::make_shared<CountedMainScreens>();
    GameEventScreens::SetCurrent(screens);
    const ShippedHudEventButton hud;
    ASSERT_TRUE(hud.session && hud.queue && hud.button);
    StepFrames(2, 0.1f);
    hud.button->SetIsVisible(true);
    _controller->EventsUpdated.Raise();
    StepFrames(4, 0.1f);
    EXPECT_EQ(hud.button->IsShown(), c.shown);
    EXPECT_EQ(hud.button->IsEndedShown(), c.ended);

    hud.Tap();
    EXPECT_EQ(hud.button->IsScreenRequested(), c.queued);
    EXPECT_EQ(alerts->shown, c.alerts);
    hud.queue->SetLevelLoaded();
    hud.queue->SetGameStarted();
    StepFrames(4, 0.1f);
    EXPECT_EQ(screens->shownScreens, c.screensShown);
    GameEventScreens::SetCurrent(nullptr);
}

const Runtime::DateTime kFairDay(2027, 4, 3, 9, 0, 0, Runtime::DateTimeKind::Utc);

INSTANTIATE_TEST_SUITE_P(
    FairStates, GameEventHudButtonStatesTest,
    ::testing::Values(HudButtonCase{"running", "", kFairDay, true, false, true, 1, {}},
                      // Its end screen comes in place of its main screen.
                      HudButtonCase{
                          "ended",
                          "",
                          Runtime::DateTime(2027, 4, 15, 0, 0, 1, Runtime::DateTimeKind::Utc),
                          true,
                          true,
                          true,
                          0,
                          {}},
                      HudButtonCase{"runningWithoutContent",
                                    R"("_isContentNotRequired": true,)",
                                    kFairDay,
                                    false,
                                    false,
                                    true,
                                    1,
                                    {}},
                      HudButtonCase{"soldOutForcedCompletion",
                                    R"("_useForcedCompete": true,)",
                                    kFairDay,
                                    false,
                                    false,
                                    false,
                                    0,
                                    {"ev_spring_fair_sold_out_alert for 0.8 s over a shade"}}),
    [](const ::testing::TestParamInfo<HudButtonCase>& info) { return info.param.name; });

// The fair's looks bring its own card: the screen shows it under its popup root in place of
// the scene's, pages through its three pages and closes through its got-it, not through focus.
TEST_F(GameEventScreensLooksTest, TheRunningEventsOwnCardTakesTheScenesPlace) {
    ASSERT_TRUE(_controller->ActiveEventViewContent());
    std::optional<bool> focus;
    GameEventInfoScreen::Show(
        [&focus](const GameEventInfoScreen::Result& result) { focus = result.FocusPressed; });
    StepFrames(6, 0.1f);
    const auto screen = UIScreenLayout::FindScreen<GameEventInfoScreen>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->Popup());
    ASSERT_TRUE(screen->IsInteractable());
    const Engine::Transform& root = screen->SceneObject()->Transform();
    EXPECT_EQ(screen->Popup()->SceneObject()->Transform().Parent(), root.Find("PopupRoot"));
    EXPECT_FALSE(root.Find("PopupRoot/InfoPopup")->SceneObject()->ActiveSelf())
        << "the scene's own card stayed up";

    const auto tutorials =
        screen->Popup()->SceneObject()->GetComponentsInChildren<PagingTutorial>();
    ASSERT_EQ(tutorials.size(), 1u);
    std::vector<std::string> pages;
    for (const auto& page : tutorials.front()->Pages()) {
        pages.push_back(page->SceneObject()->Name());
    }
    EXPECT_EQ(pages,
              (std::vector<std::string>{"InfoPageBalloons", "InfoPageStalls", "InfoPagePass"}));
    tutorials.front()->Next();
    tutorials.front()->Next();
    ASSERT_TRUE(tutorials.front()->GotItButton());
    ASSERT_TRUE(tutorials.front()->GotItButton()->SceneObject()->ActiveSelf());
    tutorials.front()->GotItButton()->OnClick.Raise();
    StepFrames(4, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventInfoScreen>());
    EXPECT_EQ(focus, std::optional<bool>(false));
}

// The fair's looks bring the forced-completion card and name its text, as end screen and after an
// early end (the title stays the card's), and the ended screen's header, decoration and claim.
TEST_F(GameEventScreensLooksTest, TheFairsLooksNameTheEndScreensTexts) {
    struct Case {
        bool endScreen;
        const char* title;
        const char* description;
    };

    for (const Case& c : {Case{true, ForcedCompletionPopup::DefaultNoExchangeTitleKey,
                               "ev_spring_fair_forcecomplete_no_exchange"},
                          Case{false, ForcedCompletionPopup::DefaultTitleKey,
                               "ev_spring_fair_forcecomplete_force_close"}}) {
        GameEventForcedCompletionScreen::Show(
            GameEventForcedCompletionScreenParameters{.UseAsEndScreen = c.endScreen},
            [](const auto&) {});
        StepFrames(6, 0.1f);
        const auto screen = UIScreenLayout::FindScreen<GameEventForcedCompletionScreen>();
        ASSERT_TRUE(screen && screen->Popup());
        EXPECT_EQ(screen->Popup()->Title()->Key(), c.title);
        EXPECT_EQ(screen->Popup()->Description()->Key(), c.description);
        // The card is the looks' own, the scene's hidden.
        EXPECT_EQ(screen->Popup()->SceneObject()->Name(), "FairForcedCompletionPopup");
        EXPECT_FALSE(screen->SceneObject()
                         ->Transform()
                         .Find("PopupRoot/ForcedCompletionPopup")
                         ->SceneObject()
                         ->ActiveSelf());
        screen->Popup()->Close();
        StepFrames(8, 0.1f);
        ASSERT_FALSE(UIScreenLayout::FindScreen<GameEventForcedCompletionScreen>());
    }

    GameEventEndedScreen::Show([](const auto&) {});
    StepFrames(6, 0.1f);
    const auto ended = UIScreenLayout::FindScreen<GameEventEndedScreen>();
    ASSERT_TRUE(ended && ended->HeaderText());
    EXPECT_EQ(ended->HeaderText()->Key(), "ev_spring_fair_complete_header");
    // The fair's looks keep the header in its own case.
    EXPECT_EQ(ended->HeaderText()->StringCaseOverriding(),
              Loomwork::Localization::StringCaseOverriding::Disabled);
    // The fair's garland hangs behind the ended screen's panel, a copy of the looks' own.
    ASSERT_TRUE(ended->Decor());
    EXPECT_EQ(ended->Decor()->Name(), "FairEndedGarland");
    EXPECT_EQ(ended->Decor()->Transform().Parent(),
              ended->SceneObject()->Transform().Find("EndedRoot/EndedBack"));
    // Its claim is the fair's button, standing where the scene's hidden one stood.
    ASSERT_TRUE(ended->ClaimButton());
    EXPECT_EQ(ended->ClaimButton()->SceneObject()->Name(), "FairEndedClaim");
    const Engine::Transform* builtIn =
        ended->SceneObject()->Transform().Find("EndedRoot/EndedClaim");
    ASSERT_NE(builtIn, nullptr);
    EXPECT_FALSE(builtIn->SceneObject()->ActiveSelf());
    EXPECT_EQ(ended->ClaimButton()->Transform().Parent(), builtIn->Parent());
}

// The tabs put up the header picture with its icon and the pass bar's backing of the fair's looks
// on the sections that ask for them, the previous icon gone at once; a section without looks of its
// own (the offers) leaves them as they stand.
TEST_F(GameEventScreensLooksTest, TheTabsShowTheSectionsBackgroundsFromTheFairsLooks) {
    const auto roots = Engine::SceneFile::Parse("Tabs.json", R"({"objects": [
            {"id": 1, "name": "Tabs", "components": [{"id": 2,
             "type": "Game.GameEventScreenTabsController", "fields": {
               "_tabs": [31, 33, 35, 37, 39], "_sectionBackgroundView": 13,
               "_sectionProgressBarOffetView": 23, "_bigHeader3DIconContainer": 14}}]},
            {"id": 10, "name": "Header", "active": false, "components": [
             {"id": 11, "type": "Engine.UI.RectTransform"}, {"id": 12, "type": "Engine.UI.Image"},
             {"id": 13, "type": "Game.GameEventSectionBackgroundView", "fields": {"_view": 12}}]},
            {"id": 14, "name": "HeaderIcon", "parent": 10, "components": [
             {"id": 15, "type": "Engine.UI.RectTransform"}]},
            {"id": 20, "name": "BarBack", "active": false, "components": [
             {"id": 21, "type": "Engine.UI.RectTransform"}, {"id": 22, "type": "Engine.UI.Image"},
             {"id": 23, "type": "Game.GameEventSectionBackgroundView", "fields": {"_view": 22}}]},
            {"id": 30, "name": "Tab_Products", "parent": 1, "components": [{"id": 31,
             "type": "Game.GameEventScreenTab", "fields": {"_sectionType": "Products"}}]},
            {"id": 32, "name": "Tab_Quests", "parent": 1, "components": [{"id": 33,
             "type": "Game.GameEventScreenTab", "fields": {"_sectionType": "Quests"}}]},
            {"id": 34, "name": "Tab_Pass", "parent": 1, "components": [{"id": 35,
             "type": "Game.GameEventScreenTab", "fields": {"_sectionType": "Pass"}}]},
            {"id": 36, "name": "Tab_Offers", "parent": 1, "components": [{"id": 37,
             "type": "Game.GameEventScreenTab", "fields": {"_sectionType": "Offers"}}]},
            {"id": 38, "name": "Tab_MinePass", "parent": 1, "components": [{"id": 39,
             "type": "Game.GameEventScreenTab", "fields": {"_sectionType": "MinePass"}}]}]})")
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    const auto tabs = roots.front()->GetComponent<GameEventScreenTabsController>();
    ASSERT_TRUE(tabs && tabs->SectionBackgroundView() && tabs->ProgressBarOffsetView());
    const GameEventSettings* settings = _controller->GetActiveGameEventSettings();
    ASSERT_TRUE(settings);
    using Section = GameEventScreenSectionType;
    tabs->Initialize(settings->SectionConfigs(), Section::Products, *_controller);

    // "hidden" for a background that does not stand; the header's icons shown follow its picture.
    const auto picture = [](const Engine::Ref<GameEventSectionBackgroundView>& view) {
        if (!view->SceneObject()->ActiveSelf()) {
            return std::string("hidden");
        }
        const auto& sprite = view->View()->Sprite();
        std::string text = sprite ? sprite->Name() : std::string("empty");
        const Engine::Transform& icons = view->Transform();
        for (int index = 0; index < icons.ChildCount(); ++index) {
            const Engine::Transform& holder = icons.GetChild(index);
            for (int icon = 0; icon < holder.ChildCount(); ++icon) {
                if (holder.GetChild(icon).SceneObject()->ActiveSelf()) {
                    text += " with " + holder.GetChild(icon).SceneObject()->Name();
                }
            }
        }
        return text;
    };
    EXPECT_EQ(picture(tabs->SectionBackgroundView()), "StallsHeader with FairStallsIcon");
    EXPECT_EQ(picture(tabs->ProgressBarOffsetView()), "PassBarBack");
    // The selection's listeners find the section's backgrounds already standing.
    std::string seenHeader;
    const auto subscription = tabs->SectionSelected.Subscribe(
        [&](Section) { seenHeader = picture(tabs->SectionBackgroundView()); });

    struct Case {
        Section section;
        const char* header;
        const char* barBack;
    };

    const Case cases[] = {{Section::Quests, "QuestsHeader with FairQuestsIcon", "hidden"},
                          {Section::Offers, "QuestsHeader with FairQuestsIcon", "hidden"},
                          {Section::Pass, "hidden", "PassBarBack"},
                          {Section::MinePass, "hidden", "hidden"},
                          {Section::Products, "StallsHeader with FairStallsIcon", "PassBarBack"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.section));
        ASSERT_TRUE(tabs->SelectTab(c.section));
        EXPECT_EQ(seenHeader, c.header);
        EXPECT_EQ(picture(tabs->SectionBackgroundView()), c.header);
        EXPECT_EQ(picture(tabs->ProgressBarOffsetView()), c.barBack);
    }
}

// The fair's panel wears the header ribbon, the bunting over its sections and the sparkles of
// both premium holders of its looks, each copied once under its holder.
TEST_F(GameEventScreensLooksTest, TheMiddleSizedPanelWearsTheFairsHeaderDecorations) {
    RegisterBannerLayoutComponentTypes();
    Testing::AddShippedEventScreenScene("GameEventScreenMiddleSized");
    ASSERT_TRUE(_controller->ActiveEventViewContent());
    GameEventScreenBase::Show("GameEventScreenMiddleSized", {}, [](const auto&) {});
    StepFrames(2, 0.1f);
    const auto screen = UIScreenLayout::FindScreen<GameEventScreenMiddleSized>();
    ASSERT_TRUE(screen);

    // The names of the copies under a holder, each as it stands.
    const auto copies = [](const Engine::Ref<Engine::SceneObject>& holder) {
        std::vector<std::string> names;
        for (int index = 0; index < holder->Transform().ChildCount(); ++index) {
            const auto& copy = holder->Transform().GetChild(index).SceneObject();
            names.push_back(copy->Name() + (copy->ActiveSelf() ? "" : " (hidden)"));
        }
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(copies(screen->HeaderBack()), Names{"FairHeaderRibbon"});
    EXPECT_EQ(copies(screen->SectionDecorRoot()), Names{"FairBunting"});
    ASSERT_EQ(screen->PremiumDecor().size(), 2u);
    for (const auto& holder : screen->PremiumDecor()) {
        EXPECT_TRUE(holder->ActiveSelf());
        EXPECT_EQ(copies(holder), Names{"FairPremiumSparkles"});
    }
    screen->ForceClose({});
    StepFrames(4, 0.1f);
}

// The pass bar's hint: the camera flies to the fair's character, the panel fades out meanwhile
// with its hint button held, and both come back once the camera is back.
TEST_F(GameEventScreensLooksTest, TheHintFadesThePanelWhileTheCameraVisitsTheFairsCharacter) {
    RegisterBannerLayoutComponentTypes();
    Testing::AddShippedEventScreenScene("GameEventScreenMiddleSized");
    const auto camera = Testing::NewGameplayCamera();
    camera->SetTarget(Testing::NewCameraTarget({0, 0, 0}).Get());
    const auto stall = Engine::SceneObject::Create("FairStall");
    stall->Transform().SetPosition({30, 0, 30});
    stall->AddComponent<UnlimitedStagesResourceReceiver>()->SetProductId("FairStall");
    GameEventScreenBase::Show("GameEventScreenMiddleSized", {}, [](const auto&) {});
    StepFrames(10, 0.1f);
    const auto screen = UIScreenLayout::FindScreen<GameEventScreenMiddleSized>();
    ASSERT_TRUE(screen);
    const auto& hint = screen->EventHintButton();
    ASSERT_TRUE(hint);
    const auto content = screen->SceneObject()->Transform().Find("Content");
    ASSERT_NE(content, nullptr);
    const auto root = content->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_FLOAT_EQ(root->Alpha(), 1);

    hint->OnClick.Raise();
    StepFrames(3, 0.1f);
    EXPECT_TRUE(camera->FocusActionActive());
    EXPECT_FALSE(hint->Interactable());
    EXPECT_FLOAT_EQ(root->Alpha(), 0);
    StepFrames(60, 0.1f);
    EXPECT_FALSE(camera->FocusActionActive());
    EXPECT_TRUE(hint->Interactable());
    EXPECT_FLOAT_EQ(root->Alpha(), 1);
    screen->ForceClose({});
    StepFrames(4, 0.1f);
}

// The footer's back takes the fair's footer colour, and its premium colour at each purchase of
// the fair's premium pass; without a graphic the element only logs.
TEST_F(GameEventScreensLooksTest, APremiumColourElementTakesItsPremiumRoleAtEachPurchase) {
    const auto made = Engine::SceneObject::Create("FooterView");
    made->SetActive(false);
    const auto image = made->AddComponent<Engine::UI::Image>();
    const auto element = made->AddComponent<GameEventScreenPremiumColorElement>();
    element->SetSlot(GameEventScreenColoredElementsGroupType::Footer,
                     GameEventScreenColoredElementType::FadeColor0);
    element->SetPremiumSlot(GameEventScreenColoredElementsGroupType::FooterPremium,
                            GameEventScreenColoredElementType::FadeColor0);
    element->SetGraphic(image);
    made->SetActive(true);
    EXPECT_EQ(image->Color(), (Engine::Color{0.3f, 0.6f, 1, 1}));
    EXPECT_EQ(element->GroupType(), GameEventScreenColoredElementsGroupType::Footer);

    GameEvent& record =
        *CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().GetGameEvent("spring_fair");
    record.IsPremiumPurchased = true;
    _controller->PremiumPurchased.Raise();
    const Engine::Color premium{1, 0.8f, 0.25f, 1};
    EXPECT_EQ(image->Color(), premium);
    EXPECT_EQ(element->GroupType(), GameEventScreenColoredElementsGroupType::FooterPremium);
    // A later purchase event paints it the same way again.
    image->SetColor(Engine::Color::White());
    _controller->PremiumPurchased.Raise();
    EXPECT_EQ(image->Color(), premium);
    // Disabled, it no longer listens.
    made->SetActive(false);
    image->SetColor(Engine::Color::White());
    _controller->PremiumPurchased.Raise();
    EXPECT_EQ(image->Color(), Engine::Color::White());

    const auto bare = Engine::SceneObject::Create("Bare");
    const auto lone = bare->AddComponent<GameEventScreenPremiumColorElement>();
    Runtime::ConsoleCapture console;
    lone->TryApplyColorScheme({});
    EXPECT_EQ(console.Messages(), std::vector<std::string>{"Graphics not applied in : Bare"});
}

// Looks that ask for capitals put the ended screen's header in capitals.
class GameEventScreensCapitalLooksTest : public GameEventScreensLooksTest {
protected:
    GameEventScreensCapitalLooksTest() : GameEventScreensLooksTest(CapitalHeaders()) {}

private:
    static FairSetup CapitalHeaders() {
        FairSetup setup;
        setup.capitalHeaders = true;
        return setup;
    }
};

TEST_F(GameEventScreensCapitalLooksTest, TheEndedScreensHeaderIsInCapitals) {
    GameEventEndedScreen::Show([](const auto&) {});
    StepFrames(6, 0.1f);
    const auto ended = UIScreenLayout::FindScreen<GameEventEndedScreen>();
    ASSERT_TRUE(ended && ended->HeaderText());
    EXPECT_EQ(ended->HeaderText()->StringCaseOverriding(),
              Loomwork::Localization::StringCaseOverriding::ToUpper);
}

}  // namespace EventScreensLooksTest
}  // namespace Game
