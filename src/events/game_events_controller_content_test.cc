/*
 * Runs a real events controller through the download of an event's UI content and checks when the
 * event becomes active. Each test installs the settings, starts the content host if it wants one,
 * and then creates the controller, whose creation already begins the download. Stepping frames
 * lets the load end, and UpdateEvents then makes the controller look at its events again. Results
 * are read from the captured console lines, the controller's queries and two counters fed by its
 * events. The order matters: settings and changed looks must be in place before the host starts.
 */
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/service/content_service_test_support.h"
#include "events/event_in_progress_condition.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events/game_events_view_library_test_support.h"
#include "game/play/game_event_looks.h"
#include "game/play/game_manager.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace EventsContentTest {

using Runtime::DateTime;

// Pins the clock to 09:00 UTC on 3 April 2027, inside the 14 days that start on 1 April, so the
// installed event is running whatever the date of the test run.
class FixedServerTime final : public GameSaveServices {
public:
    void TryGetServerTime(std::function<void(std::optional<DateTime>)> answer) override {
        // Answers within the call, so the controller never has to wait frames for the time and the
        // frames stepped by the tests go to the content load.
        answer(DateTime(2027, 4, 3, 9, 0, 0, Runtime::DateTimeKind::Utc));
    }
};

// One event `id` running from 1 April for 14 days that needs its UI content; the shipped
// catalogue, the spring fair's bundle and the built-in view library as the content server's.
class GameEventsControllerContentTest : public ::testing::Test,
                                        protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    GameEventsControllerContentTest() {
        // Served first as the default; a test may serve changed looks again before it starts the
        // host.
        Testing::ServeShippedEventLooks();
        GameSaveServices::SetCurrent(std::make_shared<FixedServerTime>());
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        // Create reads the current save, so the provider has to be installed by then.
        Game::Testing::InstallSaveProvider(provider);
        _manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

    ~GameEventsControllerContentTest() override {
        // Empty when a test ends before Create. Otherwise the controller is disposed while the
        // manager and services it uses still exist, and one frame is stepped before they go.
        if (_controller) {
            _controller->Dispose();
            StepFrame(0);
        }
        // The services are global, so the fixed clock is taken out again to keep it from later
        // tests.
        GameSaveServices::SetCurrent(nullptr);
    }

    // The settings go in before the host starts, which keeps the assets it finds.
    static void InstallEvent(const std::string& id) {
        // The id is pasted into the JSON unescaped, so it must be a plain name. The refresh
        // interval is in seconds: 86400 is one day, which the daily refresh test relies on.
        Testing::InstallSettings(
            R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": ")" + id
            + R"(", "_eventDateTime": {"_month": 4, "_day": 1}, "_startEventOffsetDateTime": {},
               "_endEventOffsetDateTime": {"_day": 14}, "_refreshInterval": 86400}]}})");
    }

    // Writes a started event record into the save and then builds the controller on it. The
    // default refresh time is never reached, which keeps daily resets out of the tests that don't
    // ask for one.
    void Create(const std::string& id, DateTime refresh = DateTime::MaxValue()) {
        GameEventsData& data = CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData();
        data.DataVersion = GameEventsController::kDataVersion;
        GameEvent& record = *data.AddGameEvent(id);
        record.Start();
        record.RefreshDateTime = refresh;
        // The record must be complete by now, as the controller starts the download during its
        // creation. The listeners can only be added afterwards, so anything raised inside Create
        // is not counted.
        _controller = GameEventsController::Create(*_manager, nullptr);
        _controller->EventUIContentLoaded.Add(
            [this](IGameEventsController&, const std::string& loaded) { ++_loaded[loaded]; });
        _controller->EventPerDayDataReset.Add([this](IGameEventsController&) { ++_dayResets; });
    }

    // The download's log lines, a failure without its reason.
    std::vector<std::string> DownloadLines() const {
        std::vector<std::string> lines;
        for (const std::string& message : _console.Messages()) {
            if (message.starts_with("Event UI Content download")) {
                // Looks for the second ": ", which parts the event id from the reason. A line that
                // ends in "failed: autumn_fair: some reason" is cut after autumn_fair; a line
                // without a reason has no second match, and substr then keeps it whole.
                const std::size_t reason = message.find(": ", message.find(": ") + 2);
                lines.push_back(message.substr(0, reason));
            }
        }
        return lines;
    }

    // Each of two steps started a load that failed; the event stayed inactive.
    void ExpectFailedTwice(const std::string& id) {
        EXPECT_EQ(DownloadLines(),
                  (std::vector<std::string>{"Event UI Content download starting: " + id,
                                            "Event UI Content download failed: " + id,
                                            "Event UI Content download starting: " + id,
                                            "Event UI Content download failed: " + id}))
            << ::testing::PrintToString(_console.Messages());
        // The log shows that both loads ended, so these checks see the final state and not one
        // still waiting.
        EXPECT_FALSE(_controller->IsEventActive());
        EXPECT_FALSE(_controller->EventViewContent(id));
        EXPECT_EQ(_loaded[id], 0);
    }

    // Declared first, so it captures before the constructor body builds the manager and until the
    // other members are gone.
    Runtime::ConsoleCapture _console;
    Engine::Ref<GameManager> _manager;
    std::shared_ptr<GameEventsController> _controller;
    // Counts finished loads by event id, so a load reported twice shows as 2; an id never reported
    // reads as 0.
    std::map<std::string, int> _loaded;
    int _dayResets = 0;
};

TEST_F(GameEventsControllerContentTest, TheRunningEventIsActiveOnceItsUiContentHasLoaded) {
    InstallEvent("spring_fair");
    StartHost();
    Create("spring_fair");
    // The conditions find the controller through the manager, so it has to be set there before
    // they are asked.
    _manager->SetGameEventsController(_controller);
    const EventInProgressCondition fairRuns("spring_fair");
    const EventInProgressCondition dropsRun("spring_drops");
    // No frame has been stepped yet, so the load is still open and the event must look inactive
    // from every side.
    EXPECT_FALSE(_controller->IsEventActive());
    EXPECT_FALSE(_controller->ActiveEventViewContent());
    EXPECT_FALSE(_controller->GetActiveEventLevelObject("fair_stall"));
    EXPECT_FALSE(fairRuns.IsMet()) << "met while the fair's looks were loading";
    StepFrames(8);
    // The load has ended by now; this makes the controller look at its events again, and the
    // frames after it let the result settle.
    _controller->UpdateEvents();
    StepFrames(2);

    EXPECT_EQ(DownloadLines(),
              (std::vector<std::string>{"Event UI Content download starting: spring_fair",
                                        "Event UI Content download completed: spring_fair"}))
        << ::testing::PrintToString(_console.Messages());
    EXPECT_EQ(_loaded["spring_fair"], 1);
    EXPECT_TRUE(_controller->IsEventActive());
    const Engine::Ref<GameEventViewContent> content = _controller->ActiveEventViewContent();
    ASSERT_TRUE(content);
    EXPECT_EQ(content, _controller->EventViewContent("spring_fair"));
    EXPECT_EQ(content->ColorScheme(), GameEventScreenColorScheme::Blue);
    // Only the running event's content is held, not that of others in the library.
    EXPECT_FALSE(_controller->EventViewContent("spring_drops"));
    // The looks' level objects by id, the first of an id; none for an id they do not hold.
    const auto stall = _controller->GetActiveEventLevelObject("fair_stall");
    ASSERT_TRUE(stall);
    EXPECT_EQ(stall->Name(), "FairStall");
    EXPECT_FALSE(_controller->GetActiveEventLevelObject("fair_tent"));
    EXPECT_TRUE(fairRuns.IsMet());
    EXPECT_FALSE(dropsRun.IsMet());
    // Taking the controller away while its event is still active shows that the condition copes
    // with a missing controller.
    _manager->SetGameEventsController(nullptr);
    EXPECT_FALSE(fairRuns.IsMet()) << "met without a controller";
}

// The screens below the live events (the fast-travel map's event island, the event-locked pet
// screen) ask the controller's hook for the running event's badge and pet screen record, read
// from its downloaded looks under their own keys.
TEST_F(GameEventsControllerContentTest, TheHookGivesTheRunningEventsBadgeAndPetScreenRecord) {
    // Changes the shipped looks for this test only, and must come before StartHost for the host to
    // serve them.
    Testing::ServeShippedEventLooks([](nlohmann::ordered_json& looks) {
        looks["hudIcon"] = "Events/AutumnSweets/SweetsBadge";
        looks["LockedPetScreenColorScheme"] = {
            {"DescriptionLocalizationKey", "fair_pet_description"},
            {"BackMainColor", {{"r", 0.25}, {"g", 0.5}, {"b", 0.75}, {"a", 1}}},
            {"HasVertivalRays", true},
            {"LogoTemplate", 3}};
    });
    InstallEvent("spring_fair");
    StartHost();
    Create("spring_fair");
    // Goes through the const interface, as the screens below the live events do, and not through
    // the concrete class.
    const IGameEventsController& hook = *_controller;
    EXPECT_EQ(hook.GetActiveGameEventViewContent(), nullptr) << "looks before they loaded";
    StepFrames(8);
    _controller->UpdateEvents();
    StepFrames(2);

    ASSERT_TRUE(_controller->IsEventActive());
    const GameEventLooks* looks = hook.GetActiveGameEventViewContent();
    ASSERT_NE(looks, nullptr);
    // Compares addresses: the hook must hand out the loaded content's own looks, not a copy.
    EXPECT_EQ(looks, &_controller->ActiveEventViewContent()->Looks());
    ASSERT_TRUE(looks->hudIcon);
    EXPECT_EQ(looks->hudIcon->Name(), "SweetsBadge");
    const GameEventPetLockedColorSchemeData& scheme = looks->LockedPetScreenColorScheme;
    EXPECT_EQ(scheme.DescriptionLocalizationKey, "fair_pet_description");
    // Exact comparison works because 0.25, 0.5 and 0.75 have exact binary forms.
    EXPECT_EQ(scheme.BackMainColor, Engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_TRUE(scheme.HasVertivalRays);
    // Left out of the changed looks, like the dark frame colour and the decor below, so these
    // check the defaults of unset fields.
    EXPECT_FALSE(scheme.HasBottomLightSpot);
    EXPECT_EQ(scheme.BackFrameColorDark, Engine::Color(1, 1, 1, 1)) << "an unset colour";
    ASSERT_TRUE(scheme.LogoTemplate);
    EXPECT_EQ(scheme.LogoTemplate->Name(), "Logo");
    EXPECT_FALSE(scheme.BackgroundDecor);
}

// The new day's automatic opening of the event's screen needs its looks: a refresh that fell
// due while they were loading waits for them.
TEST_F(GameEventsControllerContentTest, ADueDailyRefreshWaitsForTheUiContent) {
    InstallEvent("spring_fair");
    StartHost();
    // Midnight on 3 April is nine hours before the fixed clock, so the refresh is already due when
    // the controller is created.
    Create("spring_fair", DateTime(2027, 4, 3, 0, 0, 0, Runtime::DateTimeKind::Utc));
    EXPECT_EQ(_dayResets, 0);
    StepFrames(8);
    _controller->UpdateEvents();
    StepFrames(2);
    ASSERT_EQ(_loaded["spring_fair"], 1);
    // Exactly one reset, and it comes with the load: the refresh was neither lost during the wait
    // nor run twice.
    EXPECT_EQ(_dayResets, 1);
    // The next refresh is one interval after the one that was due, 3 April 00:00 plus 86400
    // seconds, and not a day after 09:00 when it ran.
    EXPECT_EQ(_controller->GetEventData("spring_fair")->RefreshDateTime,
              DateTime(2027, 4, 4, 0, 0, 0, Runtime::DateTimeKind::Utc));
}

// The settings know this event but the view library does not, so the host runs and the load itself
// fails. Create makes the first try and UpdateEvents the second.
TEST_F(GameEventsControllerContentTest, AnEventTheLibraryDoesNotListFailsAndIsTriedAgain) {
    InstallEvent("autumn_fair");
    StartHost();
    Create("autumn_fair");
    StepFrames(4);
    _controller->UpdateEvents();
    StepFrames(4);
    ExpectFailedTwice("autumn_fair");
}

// Leaves out StartHost on purpose: the event is a listed one, so only the missing service can make
// the load fail.
TEST_F(GameEventsControllerContentTest, WithoutAContentServiceTheLoadFailsAndIsTriedAgain) {
    InstallEvent("spring_fair");
    Create("spring_fair");
    StepFrames(4);
    _controller->UpdateEvents();
    StepFrames(4);
    ExpectFailedTwice("spring_fair");
}

TEST_F(GameEventsControllerContentTest, ALoadEndingAfterDisposeChangesNothing) {
    InstallEvent("spring_fair");
    StartHost();
    Create("spring_fair");
    // Disposed before any frame is stepped, with the download begun but not ended. The destructor
    // disposes it again, so Dispose must bear a second call.
    _controller->Dispose();
    StepFrames(8);
    // The frames above gave the load time to end, yet neither a completed nor a failed line may
    // follow the first.
    EXPECT_EQ(DownloadLines(),
              std::vector<std::string>{"Event UI Content download starting: spring_fair"});
    EXPECT_EQ(_loaded["spring_fair"], 0);
    EXPECT_FALSE(_controller->EventViewContent("spring_fair"));
}

}  // namespace EventsContentTest
}  // namespace Game
