/*
 * Tests how a live event's props reach the island: whether they download, when they unlock and
 * which skins a view gets. Each test calls Start with an event id and extra settings, which builds
 * the host, the controller and the props source and then steps frames, so the outcome is ready to
 * read when it returns. The clock is fixed inside the event's window, so only the settings, the
 * view library and the save decide the result. Downloads are observed through captured console
 * lines, and finished loads through the source's own signal.
 */
#include "bootstrap/island_event_props.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bootstrap/island_world_object_services.h"
#include "content/service/content_service_test_support.h"
#include "events/game_events_controller.h"
#include "events/game_events_view_library_test_support.h"
#include "game/play/game_manager.h"
#include "host/framework/loom_game_save_data.h"
#include "level/objects/object_view_skin.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace IslandEventPropsTest {

using Runtime::DateTime;

// Answers inside the call, so code that asks for the server time has it before its next statement.
// 3 April lies between the event's start on 1 April and its end 14 days later, on 15 April, and
// also after the download start two days before the event.
class FairDayTime final : public GameSaveServices {
public:
    void TryGetServerTime(std::function<void(std::optional<DateTime>)> answer) override {
        answer(time);
    }

    DateTime time = DateTime(2027, 4, 3, 9, 0, 0, Runtime::DateTimeKind::Utc);
};

// The shipped looks' bundle and view library as the content server's; one event `id` from 1
// April for 14 days, with `more` members; the island's world-object services asked for its
// props as the object views ask.
class IslandEventPropsTest : public ::testing::Test,
                             protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    // The members exist before this body runs, so _time can be installed here although it is
    // declared further down. The clock, the looks and the save are all in place before any test
    // calls Start.
    IslandEventPropsTest() {
        RegisterWorldObjectComponentTypes();
        Testing::ServeShippedEventLooks();
        GameSaveServices::SetCurrent(_time);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        _manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

    // Undoes Start in reverse: the manager lets go of the controller before it is disposed, and
    // one more frame runs while the test clock is still installed. The controller is null when a
    // test never reached its creation.
    ~IslandEventPropsTest() override {
        if (_controller) {
            _manager->SetGameEventsController(nullptr);
            _controller->Dispose();
            StepFrame(0);
        }
        GameSaveServices::SetCurrent(nullptr);
    }

    // The text of `more` is spliced in straight after the refresh interval's number, so it must be
    // empty or begin with a comma: `, "_isEnvironmentPropsEnabled": true` becomes one more member
    // of the same event object.
    void Start(const std::string& id, const std::string& more) {
        Testing::InstallSettings(
            R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": ")" + id
            + R"(", "_eventDateTime": {"_month": 4, "_day": 1}, "_startEventOffsetDateTime": {},
               "_endEventOffsetDateTime": {"_day": 14},
               "_startDownloadEventContentOffsetDateTime": {"_day": -2},
               "_refreshInterval": 86400)"
            + more + "}]}}");
        StartHost();
        _controller = GameEventsController::Create(*_manager, nullptr);
        _manager->SetGameEventsController(_controller);
        // The source is asked for only after the manager has its controller, the order in which
        // the tests rely on it.
        _props = _services.EventProps();
        ASSERT_NE(_props, nullptr);
        // Listening starts before the first frame is stepped, so a load that finishes early is
        // still recorded.
        _props->EventPropsContentLoaded.Add(
            [this](const std::string& loaded) { _loaded.push_back(loaded); });
        StepFrames(8);
        // Updates the events directly instead of waiting for a refresh, then gives the result two
        // frames to settle.
        _controller->UpdateEvents();
        StepFrames(2);
    }

    // Marks a skin whose object is missing, so comparing with the plain id also proves that the
    // object came with it.
    std::vector<std::string> SkinIds(const std::string& view) const {
        std::vector<std::string> ids;
        for (const ObjectViewSkinSettings& skin : _props->GetObjectViewSkinSettings(view)) {
            ids.push_back(skin.id + (skin.skinObject ? "" : " (no object)"));
        }
        return ids;
    }

    // Keeps console order and every line with this prefix, so an equality check also fails on a
    // repeated or unexpected download message.
    std::vector<std::string> DownloadLines() const {
        std::vector<std::string> lines;
        for (const std::string& message : _console.Messages()) {
            if (message.starts_with("Event Props Content download")) {
                lines.push_back(message);
            }
        }
        return lines;
    }

    Runtime::ConsoleCapture _console;
    std::shared_ptr<FairDayTime> _time = std::make_shared<FairDayTime>();
    Engine::Ref<GameManager> _manager;
    std::shared_ptr<GameEventsController> _controller;
    IslandWorldObjectServices _services;
    IEventPropsSource* _props = nullptr;
    std::vector<std::string> _loaded;
};

TEST_F(IslandEventPropsTest, TheRunningFairsPropsDressTheMarketOnceTheyHaveLoaded) {
    Start("spring_fair", R"(, "_isEnvironmentPropsEnabled": true)");
    EXPECT_EQ(DownloadLines(),
              (std::vector<std::string>{"Event Props Content download starting: spring_fair",
                                        "Event Props Content download completed: spring_fair"}))
        << ::testing::PrintToString(_console.Messages());
    // A single entry shows that the loaded signal was raised once, not again by the later update.
    EXPECT_EQ(_loaded, std::vector<std::string>{"spring_fair"});
    EXPECT_TRUE(_props->IsEventPropsAvailable());
    EXPECT_FALSE(_props->IsPropsLocked());
    EXPECT_EQ(SkinIds("Market"), std::vector<std::string>{"Market_SpringFair"});
    EXPECT_TRUE(SkinIds("HealingFountain").empty()) << "a view the props do not list";
    // The same adapter answers while the manager keeps its controller.
    EXPECT_EQ(_services.EventProps(), _props);
}

TEST_F(IslandEventPropsTest, TheFairsPropsWaitForTheirStoryMission) {
    Start("spring_fair",
          R"(, "_isEnvironmentPropsEnabled": true, "_propsLockerMissionId": "Level_Harvest_Wood")");
    EXPECT_TRUE(_props->IsEventPropsAvailable());
    EXPECT_TRUE(_props->IsPropsLocked());
    // No frame is stepped before the next check, so the lock has to follow the save's missions at
    // the moment it is asked.
    CurrentSaveArea<MissionsArea>()->SetMissionCompleted("Level_Harvest_Wood");
    EXPECT_FALSE(_props->IsPropsLocked());
}

// Props the event does not place are neither downloaded nor shown.
TEST_F(IslandEventPropsTest, PropsTheEventDoesNotPlaceAreNotDownloaded) {
    Start("spring_fair", "");
    EXPECT_TRUE(DownloadLines().empty()) << ::testing::PrintToString(DownloadLines());
    EXPECT_FALSE(_props->IsEventPropsAvailable());
    EXPECT_TRUE(SkinIds("Market").empty());
}

// An event the view library does not list never gets its props, and later steps do not ask again.
TEST_F(IslandEventPropsTest, AnEventTheLibraryDoesNotListWaitsForItsPropsForTheRun) {
    // The props are enabled here as for the spring fair, so the id is what differs. The start line
    // appears once despite a second update and four more frames, and no completed line follows it.
    Start("autumn_fair", R"(, "_isEnvironmentPropsEnabled": true)");
    _controller->UpdateEvents();
    StepFrames(4);
    EXPECT_EQ(DownloadLines(),
              std::vector<std::string>{"Event Props Content download starting: autumn_fair"});
    EXPECT_TRUE(_loaded.empty());
    EXPECT_FALSE(_props->IsEventPropsAvailable());
    EXPECT_TRUE(SkinIds("Market").empty());
}

}  // namespace IslandEventPropsTest
}  // namespace Game
