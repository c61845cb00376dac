#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "events/game_events_controller.h"
#include "events/game_events_view_library_test_support.h"
#include "events_ui/game_event_ended_screen.h"
#include "events_ui/game_event_forced_completion_screen.h"
#include "events_ui/game_event_info_screen.h"
#include "events_ui/game_event_info_widgets.h"
#include "events_ui/game_event_popup.h"
#include "events_ui/game_event_screen_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/play/game_manager.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/date_time.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "save/save_test_support.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace EventScreensLooksTest {

using Loomwork::UI::UIScreenLayout;

class FairDayServerTime final : public GameSaveServices {
public:
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(Runtime::DateTime(2027, 4, 3, 9, 0, 0, Runtime::DateTimeKind::Utc));
    }
};

// The spring fair running with its shipped looks, downloaded from the content server, and the
// shipped scenes of the screens that wear them.
class GameEventScreensLooksTest : public ::testing::Test,
                                  protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    GameEventScreensLooksTest() {
        Engine::Tweens::Install();
        RegisterEventsUiComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Testing::ServeShippedEventLooks();
        GameSaveServices::SetCurrent(std::make_shared<FairDayServerTime>());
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
            R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "spring_fair",
               "_eventDateTime": {"_month": 4, "_day": 1}, "_startEventOffsetDateTime": {},
               "_endEventOffsetDateTime": {"_day": 14}, "_refreshInterval": 86400}]}})");
        StartHost();
        GameEventsData& data = CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData();
        data.DataVersion = GameEventsController::kDataVersion;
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

// The fair's looks name the forced-completion card's text, as end screen and after an early
// end (the title stays the card's), and the ended screen's header.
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
        GameEventForcedCompletionScreen::Show({.UseAsEndScreen = c.endScreen}, [](const auto&) {});
        StepFrames(6, 0.1f);
        const auto screen = UIScreenLayout::FindScreen<GameEventForcedCompletionScreen>();
        ASSERT_TRUE(screen && screen->Popup());
        EXPECT_EQ(screen->Popup()->Title()->Key(), c.title);
        EXPECT_EQ(screen->Popup()->Description()->Key(), c.description);
        screen->Popup()->Close();
        StepFrames(8, 0.1f);
        ASSERT_FALSE(UIScreenLayout::FindScreen<GameEventForcedCompletionScreen>());
    }

    GameEventEndedScreen::Show([](const auto&) {});
    StepFrames(6, 0.1f);
    const auto ended = UIScreenLayout::FindScreen<GameEventEndedScreen>();
    ASSERT_TRUE(ended && ended->HeaderText());
    EXPECT_EQ(ended->HeaderText()->Key(), "ev_spring_fair_complete_header");
}

}  // namespace EventScreensLooksTest
}  // namespace Game
