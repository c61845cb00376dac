/*
 * Follows the season pass and the farm pass from the save through the session to the screens, with
 * a fixed clock and a recorder in place of real screens. The first test drives the screen actions
 * directly; the others run a whole session and step frames, because its screens wait in the action
 * queue and its buttons in the reveal scheduler. The last-shown times in the save link the tests'
 * steps: an opening writes them, and an automatic opening is measured against them. By default the
 * save services report that no island is loaded, so arriving opens no pass screen unless a test
 * changes that.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/clock/time_manager.h"
#include "game/play/elements_action_scheduler.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "game/play/show_pass_screen_actions.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/season_pass_button.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/pass_seasons_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

using Log = std::vector<std::string>;
using Runtime::DateTime;

// Serves as both the server's time and the game clock, so seasons and timeouts are measured from
// the same moment.
const DateTime kNow{2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc};

// The server's time for the seasons, and whether the loaded level is an island.
class PassSaveServices final : public GameSaveServices {
public:
    // Answers inside the call, so tests need no extra frames for the server's time to arrive.
    void TryGetServerTime(std::function<void(std::optional<DateTime>)> answer) override {
        answer(kNow);
    }

    bool IsIslandLevelLoaded() const override { return island; }

    bool island = false;
};

// Supplies only the name of the event's island; the other calls do nothing.
class EventOnIsland final : public IGameEventsController {
public:
    explicit EventOnIsland(std::string island) : _island(std::move(island)) {}

    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    std::string GetActiveEventIslandName() const override { return _island; }

    void Dispose() override {}

private:
    std::string _island;
};

// The season pass "A" and the farm pass "F", each opening by itself at most every 10 minutes,
// with a season of each running on the island "Island_2"; the game clock at kNow.
class PassFlowsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The settings and services are installed before the save is filled, and both seasons started
    // a day ago, so they are running at kNow. The version 2 given for farm pass "F" matches the
    // "_version" in the settings above.
    PassFlowsTest() {
        Restart();  // the data folders reset the process once more
        Testing::AddLevelCanvasTemplate(_folders);
        _settings.Author(R"({
            "_battlePassSettings": {"_isEnabled": true, "_missionToUnlock": "m",
                "_battlePassScreenShowTimeoutMinutes": 10,
                "_battlePasses": [{"_passID": "A", "_entries": [{}, {}, {}, {}, {}, {}, {}]}]},
            "_farmPassSettings": {"_isEnabled": true, "_missionToUnlock": "m",
                "_farmPassScreenShowTimeoutMinutes": 10,
                "_farmPasses": [{"_passID": "F", "_entries": [{}, {}, {}], "_version": 2,
                                 "_pointsForReward": 10}]}})");
        _settings.Install();
        Engine::Tweens::Install();
        Testing::InstallFileSaveProvider();
        Testing::SetSessionScreens(_screens);
        GameSaveServices::SetCurrent(_saveServices);
        // The clock is set by saving kNow and loading it back, so both calls are needed.
        TimeManager::SaveTime(kNow);
        TimeManager::LoadSavedTime();
        SaveArea<LocationArea>(Save())->SetCurrentLocation("Island_2", TravelType::ForceTravel);
        SaveArea<PassSeasonsArea>(Save())->GetBattlePassSeason("A").Start(kNow.AddDays(-1));
        SaveArea<PassSeasonsArea>(Save())->GetFarmPassSeason("F", 2).Start(kNow.AddDays(-1));
    }

    // The services are static and would otherwise stay installed for the next test.
    ~PassFlowsTest() override {
        Testing::SetSessionScreens(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    static const GameSettings::BattlePassSet& SeasonPass() {
        return GameSettings::Get().GetBattlePassSettings().BattlePasses().front();
    }

    // Hands out the save's own shared handle, as the screen action expects. The first entry is
    // "A", the only season pass the fixture has started.
    static std::shared_ptr<BattlePassSeason> Season() {
        return SaveArea<PassSeasonsArea>(Save())->BattlePassSeasons().begin()->second;
    }

    // A session whose level has loaded and runs.
    static Engine::Ref<GameSession> RunningSession() {
        const auto session = GameSession::Create();
        session->OnLevelLoaded({});
        session->RunLevel();
        return session;
    }

    // Steps frames and closes every screen as it opens, until the queue has run empty.
    void CloseScreensAsTheyOpen(const Engine::Ref<GameSession>& session) {
        // The limit of 20 frames ends the loop if an action never completes, so the test fails at
        // its next check and does not hang. Closing a screen completes its action, which lets the
        // next one in the queue open on a later frame.
        for (int frame = 0; frame < 20 && session->HasGameSessionActions(); ++frame) {
            StepFrame();
            while (_screens->OpenCount() > 0) {
                _screens->CloseOldest();
            }
        }
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<Testing::RecordingSessionScreens> _screens =
        std::make_shared<Testing::RecordingSessionScreens>();
    std::shared_ptr<PassSaveServices> _saveServices = std::make_shared<PassSaveServices>();
};

TEST_F(PassFlowsTest, APassScreenOpensByItselfOnlyAfterMoreThanItsTimeout) {
    struct Case {
        const char* name;
        bool useTimeout;
        int secondsSinceLastShow;
        bool screenOpen;
        bool opens;
    };

    // The timeout is 10 minutes, or 600 s, and must be exceeded: 600 does not open, 601 does. A
    // tap ignores the timeout, but not a screen that is already open.
    const Case cases[] = {
        {"10 minutes after the last", true, 600, false, false},
        {"10 minutes 1 s after the last", true, 601, false, true},
        {"a tap right after the last", false, 0, false, true},
        {"a tap while the screen is open", false, 600, true, false},
    };
    for (const Case& c : cases) {
        const DateTime lastShow = kNow.AddSeconds(-c.secondsSinceLastShow);
        SaveArea<PassSeasonsArea>(Save())->SetLastBattlePassScreenShowTime(lastShow);
        _screens->seasonPassScreenOpen = c.screenOpen;
        _screens->shown.clear();
        int callbacks = 0;
        const auto action = std::make_shared<ShowSeasonPassScreenAction>(
            &SeasonPass(), Season(), c.useTimeout, [&callbacks] { ++callbacks; });
        action->Execute();
        EXPECT_EQ(_screens->shown, c.opens ? Log{"season pass A"} : Log{}) << c.name;
        // Every opening is recorded, a tap's too.
        EXPECT_EQ(SaveArea<PassSeasonsArea>(Save())->LastBattlePassScreenShowTime(),
                  c.opens ? kNow : lastShow)
            << c.name;
        // An opened screen keeps its action incomplete until it is closed, which is what holds the
        // queue back meanwhile.
        if (c.opens) {
            EXPECT_FALSE(action->IsCompleted()) << c.name;
            _screens->CloseOldest();
        }
        // For an opened screen the close has already run the callback, so forcing completion must
        // not run it again. For one that did not open, the callback must still have run once by
        // now. Both ways the count is 1.
        action->ForseSetCompleted();
        EXPECT_TRUE(action->IsCompleted()) << c.name;
        EXPECT_EQ(callbacks, 1) << c.name;
    }

    // The farm pass's screen scrolls to the reward asked for; no season opens nothing.
    _screens->shown.clear();
    const FarmPassSet& farmPass = GameSettings::Get().FarmPasses().front();
    // With the timeout off and "reward_3" given, the log reads "farm pass F at reward_3". The
    // second action has no season and must add no line.
    std::make_shared<ShowFarmPassScreenAction>(
        &farmPass, SaveArea<PassSeasonsArea>(Save())->FarmPassSeasons().begin()->second, false,
        nullptr, "reward_3")
        ->Execute();
    std::make_shared<ShowFarmPassScreenAction>(&farmPass, nullptr, false, nullptr, std::nullopt)
        ->Execute();
    EXPECT_EQ(_screens->shown, Log{"farm pass F at reward_3"});
    EXPECT_EQ(SaveArea<PassSeasonsArea>(Save())->LastFarmPassScreenShowTime(), kNow);
}

TEST_F(PassFlowsTest, ArrivingOnAnIslandOpensBothPassScreensExceptOnTheLiveEventsIsland) {
    struct Case {
        const char* name;
        bool island;
        const char* eventIsland;  // none: no live-events controller
        Log shown;
    };

    // The player is on "Island_2". An event on "Island_3" changes nothing, while one on "Island_2"
    // holds back both pass screens. The farm pass comes before the season pass, and the comparison
    // checks that order too.
    const Case cases[] = {
        {"an island", true, nullptr, {"update info", "farm pass F", "season pass A"}},
        {"another island's event",
         true,
         "Island_3",
         {"update info", "farm pass F", "season pass A"}},
        {"the event's island", true, "Island_2", {"update info"}},
        {"not an island", false, nullptr, {"update info"}},
    };
    const auto manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    for (const Case& c : cases) {
        _saveServices->island = c.island;
        manager->SetGameEventsController(
            c.eventIsland ? std::make_shared<EventOnIsland>(c.eventIsland) : nullptr);
        // Each case starts with the oldest possible show times; otherwise the openings of the case
        // before, recorded at kNow, would hold these back through the timeout.
        SaveArea<PassSeasonsArea>(Save())->SetLastBattlePassScreenShowTime(DateTime::MinValue());
        SaveArea<PassSeasonsArea>(Save())->SetLastFarmPassScreenShowTime(DateTime::MinValue());
        _screens->shown.clear();
        const auto session = RunningSession();
        CloseScreensAsTheyOpen(session);
        EXPECT_EQ(_screens->shown, c.shown) << c.name;
        // The session is destroyed and a frame stepped before the next case creates its own, so no
        // queue or button carries over.
        Engine::Object::Destroy(session->SceneObject().Get());
        StepFrame();
    }
}

TEST_F(PassFlowsTest, ATapOpensTheScreenAtOnceAndDelaysTheNextAutomaticOpening) {
    const auto session = RunningSession();
    CloseScreensAsTheyOpen(session);
    _screens->shown.clear();
    int callbacks = 0;

    // The tap opens the screen and records kNow as its last showing. The automatic request that
    // follows is then 0 s into the 600 s timeout: it opens nothing, but its callback still runs.
    session->OnSeasonPassButtonClicked();
    CloseScreensAsTheyOpen(session);
    session->ShowSeasonPass(true, [&callbacks] { ++callbacks; });  // within the timeout now
    CloseScreensAsTheyOpen(session);
    EXPECT_EQ(_screens->shown, Log{"season pass A"});
    EXPECT_EQ(callbacks, 1);

    // With the passes switched off the save knows no season: a tap hides the button.
    _settings.Author(R"({"_battlePassSettings": {"_isEnabled": false}})");
    const auto button = session->SeasonPassButtonCanvas()->SceneObject();
    // Activated by hand, so that the check below proves the button was hidden and not merely never
    // shown.
    button->SetActive(true);
    session->ShowSeasonPass(false, [&callbacks] { ++callbacks; });
    // No frame is stepped before these checks: without a season nothing is queued, so the button
    // is hidden and the callback run inside the call.
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(_screens->shown, Log{"season pass A"});
}

TEST_F(PassFlowsTest, ThePassButtonsAreRevealedOnceTheRunningSeasonsAreKnown) {
    // Only the pass buttons are revealed; a probe element after them shows when they are done.
    _settings.Author(R"({"_levelSettings": {"_levelCanvasSettings": [
        {"_name": "Island_2", "_hideInventoryButton": true, "_hideHeroButton": true}]}})");
    const auto session = GameSession::Create();
    const auto seasonPass = session->SeasonPassButtonCanvas();
    const auto farmPass = session->FarmPassButtonCanvas();
    ASSERT_TRUE(seasonPass && farmPass);
    EXPECT_FALSE(seasonPass->SceneObject()->ActiveSelf());
    EXPECT_EQ(farmPass->Alpha(), 0);
    // The probe has order 5, after the pass buttons' 3 and 4, and starts at alpha 0. It can reach
    // 1 only when the scheduler has got past both buttons.
    const auto probe =
        Engine::SceneObject::Create("Probe")->AddComponent<Engine::UI::CanvasGroup>();
    probe->SetAlpha(0);
    session->SceneObject()->GetComponent<ElementsActionScheduler>()->AddAction(
        std::make_shared<CanvasElementShowingAction>(probe, 5, 0.15f, 0));

    session->OnLevelLoaded({});
    session->RunLevel();
    // Asked again while the reveal waits: it is reused, with its own length.
    EXPECT_TRUE(session->UpdateSeasonPassButton(5));
    // 20 frames of 0.05 s make 1 s. A reveal using the 5 s asked for above would still be running,
    // so the probe's alpha of 1 below shows that the first, shorter length was kept.
    StepFrames(20, 0.05f);
    EXPECT_TRUE(seasonPass->SceneObject()->ActiveSelf());
    EXPECT_TRUE(farmPass->SceneObject()->ActiveSelf());
    EXPECT_EQ(seasonPass->Alpha(), 1);
    EXPECT_EQ(farmPass->Alpha(), 1);
    EXPECT_EQ(probe->Alpha(), 1);
    EXPECT_FALSE(session->UpdateSeasonPassButton(0.15f));  // shown already

    // Without a running season the button stays hidden.
    _settings.Author(R"({"_battlePassSettings": {"_isEnabled": false}})");
    // A new session is needed because the first one's button is already visible. Only the season
    // pass is switched off, so the farm pass button must still appear.
    Engine::Object::Destroy(session->SceneObject().Get());
    StepFrame();
    const auto next = RunningSession();
    StepFrames(20, 0.05f);
    EXPECT_FALSE(next->SeasonPassButtonCanvas()->SceneObject()->ActiveSelf());
    EXPECT_TRUE(next->FarmPassButtonCanvas()->SceneObject()->ActiveSelf());
}

TEST_F(PassFlowsTest, ADueSeasonStartsWithTheRevealAndOpensItsScreenWithoutTheTimeout) {
    // Mission "m" is the one that unlocks the passes, so it must be completed before a new season
    // can start.
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("m");
    SaveArea<PassSeasonsArea>(Save())->GetBattlePassSeason("A").Start(
        kNow.AddDays(-30));  // over: a new pass is due
    _settings.Author(R"({"_battlePassSettings": {"_battlePasses": [
        {"_passID": "A", "_entries": [{}, {}, {}, {}, {}, {}, {}]},
        {"_passID": "B", "_entries": [{}, {}, {}, {}, {}, {}, {}]}]}})");
    // With the last showing at kNow, an automatic opening would be held back by the timeout. The
    // screen for "B" opens all the same, because a newly started season skips it.
    SaveArea<PassSeasonsArea>(Save())->SetLastBattlePassScreenShowTime(kNow);
    const auto session = RunningSession();
    CloseScreensAsTheyOpen(session);
    // No island is reported here, so arriving opens no pass screen: the line for "B" comes from
    // the season's start alone, and the finished "A" must not appear.
    EXPECT_EQ(_screens->shown, (Log{"update info", "season pass B"}));
    // One second of frames lets the reveal run. It was requested while "A" was over, so the button
    // can show only because "B" was put into it afterwards.
    StepFrames(20, 0.05f);
    EXPECT_TRUE(session->SeasonPassButtonCanvas()->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
