/*
 * Runs the shipped info screen against a running spring fair and checks which card it shows and
 * how that card closes. The fixture builds a small host: content served locally, save data,
 * settings and a started event record, then a manager and an events controller sharing that state.
 * The info scene is registered as a callback that builds it from its JSON when the scene is
 * loaded. The test then shows the screen, steps frames, pages the tutorial to its end and presses
 * the got-it, reading the outcome from the result callback.
 */
#include "events_ui/game_event_info_screen.h"

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "events/game_events_controller.h"
#include "events/game_events_view_library_test_support.h"
#include "events_ui/game_event_info_widgets.h"
#include "events_ui/game_event_popup.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/play/game_manager.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/date_time.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace InfoScreenLooksTest {

using Loomwork::UI::UIScreenLayout;

// Gives a fixed server time, two days after the event date in the fixture's settings, so the
// fair's state does not depend on the clock of the machine running the test.
class FairDayServerTime final : public GameSaveServices {
public:
    // Answers before returning, so a caller has the time at once and needs no extra frames.
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(Runtime::DateTime(2027, 4, 3, 9, 0, 0, Runtime::DateTimeKind::Utc));
    }
};

// The spring fair running with its shipped looks, downloaded from the content server, and the
// shipped info screen's scene.
class GameEventInfoScreenLooksTest : public ::testing::Test,
                                     protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    // The order matters: component types are registered before a scene is built from JSON, the
    // save provider is installed before a save area is read, and the event record is started
    // before the controller is created over it.
    GameEventInfoScreenLooksTest() {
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
        AddInfoScreenScene();
        Testing::InstallSettings(
            R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "spring_fair",
               "_eventDateTime": {"_month": 4, "_day": 1}, "_startEventOffsetDateTime": {},
               "_endEventOffsetDateTime": {"_day": 14}, "_refreshInterval": 86400}]}})");
        StartHost();
        GameEventsData& data = CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData();
        // Marks the save with the controller's own data version, so the record added below belongs
        // to data of the version the controller uses.
        data.DataVersion = GameEventsController::kDataVersion;
        GameEvent& record = *data.AddGameEvent("spring_fair");
        record.Start();
        // The latest possible date, so the record's refresh does not come due while the test runs.
        record.RefreshDateTime = Runtime::DateTime::MaxValue();
        _manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        _controller = GameEventsController::Create(*_manager, nullptr);
        _manager->SetGameEventsController(_controller);
        // Frames pass both before and after UpdateEvents, since the event's content arrives over
        // frames; the test asserts that it is there before showing the screen.
        StepFrames(8);
        _controller->UpdateEvents();
        StepFrames(2);
    }

    // Detaches the controller from the manager before disposing of it, so the manager does not
    // hold a disposed controller during the last frame. The server time is process-wide and is
    // cleared for later tests.
    ~GameEventInfoScreenLooksTest() override {
        _manager->SetGameEventsController(nullptr);
        _controller->Dispose();
        StepFrame(0);
        GameSaveServices::SetCurrent(nullptr);
    }

    // Reads the scene's text once, here, and moves it into the callback, which parses it on each
    // load. The callback therefore owns its text and does not depend on the file stream.
    static void AddInfoScreenScene() {
        std::ifstream file(SourceTree::Assets() / "scenes" / "GameEventInfoScreen.json");
        std::stringstream text;
        text << file.rdbuf();
        Engine::SceneManager::AddSceneToApplication(
            "GameEventInfoScreen", [text = text.str()](Engine::Scene scene) {
                const auto roots = Engine::SceneFile::Parse("GameEventInfoScreen.json", text)
                                       ->Instantiate(scene, nullptr);
                Loomwork::UI::UIScreenBase::Parts parts = Loomwork::UI::QuietScreenParts();
                parts.canvas = roots.front()->GetComponent<Engine::UI::Canvas>();
                parts.rootCanvasGroup = roots.front()->GetComponent<Engine::UI::CanvasGroup>();
                roots.front()->GetComponent<GameEventInfoScreen>()->SetParts(std::move(parts));
            });
    }

    Engine::Ref<GameManager> _manager;
    std::shared_ptr<GameEventsController> _controller;
};

// The fair's looks bring its own card: the screen shows it under its popup root in place of
// the scene's, pages through its three pages and closes through its got-it, not through focus.
TEST_F(GameEventInfoScreenLooksTest, TheRunningEventsOwnCardTakesTheScenesPlace) {
    // A precondition: without the event's loaded content the checks below would say nothing about
    // its card.
    ASSERT_TRUE(_controller->ActiveEventViewContent());
    // Starts empty, so the last check tells a callback that never ran from one that ran with
    // false.
    std::optional<bool> focus;
    GameEventInfoScreen::Show(
        [&focus](const GameEventInfoScreen::Result& result) { focus = result.FocusPressed; });
    StepFrames(6, 0.1f);
    const auto screen = UIScreenLayout::FindScreen<GameEventInfoScreen>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->Popup());
    ASSERT_TRUE(screen->IsInteractable());
    const Engine::Transform& root = screen->SceneObject()->Transform();
    // The event's card must hang directly under PopupRoot, while the scene's InfoPopup is still
    // found there but switched off.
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
    // Two steps go from page 0 through 1 to 2, the last of three, which is where Next shows the
    // got-it.
    tutorials.front()->Next();
    tutorials.front()->Next();
    ASSERT_TRUE(tutorials.front()->GotItButton());
    ASSERT_TRUE(tutorials.front()->GotItButton()->SceneObject()->ActiveSelf());
    tutorials.front()->GotItButton()->OnClick.Raise();
    // Gives the closing 0.4 seconds of frames before the screen is looked up again.
    StepFrames(4, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventInfoScreen>());
    EXPECT_EQ(focus, std::optional<bool>(false));
}

}  // namespace InfoScreenLooksTest
}  // namespace Game
