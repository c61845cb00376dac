/*
 * Drives a level session through creation, load, start and stop, and checks what it asks of the
 * services around it. One recorder serves both the screens and the level's requests and writes
 * them into a single list, so the tests can check their order as well as their presence. The save
 * is the other side: the tests change locations, items, missions and experience there, and the
 * session picks the changes up from it. Where the starting state matters, settings and save are
 * prepared before the session is created.
 */
#include "game/play/game_session.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/elements_action_scheduler.h"
#include "game/play/play_test_support.h"
#include "game/play/session_level_services.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/splash_transition.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/exception.h"
#include "resources/equipment_item.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/experience_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Log = std::vector<std::string>;

// The screens recorded, and a line for each other request of the session.
class RecordingSessionServices final : public Testing::RecordingSessionScreens,
                                       public SessionLevelServices {
public:
    void EnableJoystick() override { shown.emplace_back("joystick"); }

    void ReportIntroJoystickTouches() override { shown.emplace_back("intro touches"); }

    void DownloadContentInBackground(const std::string& key) override {
        shown.push_back("download " + key);
    }

    void ShowHeroButtonTutorial(const Engine::Ref<Loomwork::UI::LoomButton>&) override {
        shown.emplace_back("hero tutorial");
    }

    bool CreateLevelUpRewards(const std::vector<ResourcePrice>& rewards) override {
        // Records the number of rewards, not their kinds; the answer below decides whether the
        // session clears them from the save.
        shown.push_back("rewards " + std::to_string(rewards.size()));
        return placesRewards;
    }

    bool placesRewards = true;
};

class IntroSaveServices final : public GameSaveServices {
public:
    bool IsIntroSceneLoaded() const override { return true; }
};

class GameSessionTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameSessionTest() {
        Restart();  // the data folders reset the process once more
        Testing::AddLevelCanvasTemplate(_folders);
        _settings.Install();
        Engine::Tweens::Install();
        Testing::InstallFileSaveProvider();
        Testing::SetSessionScreens(_services);
        SessionLevelServices::SetCurrent(_services);
    }

    ~GameSessionTest() override {
        Testing::SetSessionScreens(nullptr);
        SessionLevelServices::SetCurrent(nullptr);
        // The HUD table test sets these services; they are cleared here so that an intro answer
        // does not reach the next test.
        GameSaveServices::SetCurrent(nullptr);
    }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    static float HudAlpha(const Engine::Ref<GameSession>& session) {
        return session->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha();
    }

    // Items of the two kinds the hero button's tutorial follows.
    void AuthorItems() {
        _settings.Author(R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [
            {"_id": "helmet_1", "_type": "Helmet"}, {"_id": "sword_1", "_type": "Weapon"},
            {"_id": "sword_2", "_type": "Weapon"}]}})");
    }

    // Puts the item into the save and leaves it to the session to notice; the session itself is
    // not called.
    static void Collect(const char* id) {
        SaveArea<EquipmentArea>(Save())->CollectItem(
            std::make_shared<EquipmentItem>(id, ItemRarity::Common, 1), "chest", false);
    }

    // True when the start of the level may bring in the HUD's buttons. The HUD itself can be
    // visible while this is false, as on the intro.
    static bool RevealsButtons(const Engine::Ref<GameSession>& session) {
        return session->SceneObject()
            ->GetComponent<ElementsActionScheduler>()
            ->IsExecuteActionsEnabled();
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<RecordingSessionServices> _services =
        std::make_shared<RecordingSessionServices>();
    Log _log;
};

TEST_F(GameSessionTest, TheLevelLoadedCallbacksRunOnceEachAndLateOnesAtOnce) {
    const auto session = GameSession::Create();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->SceneObject()->Name(), "LevelCanvas");
    session->SubscribeLevelLoaded([this](const GameSession::Parameters& parameters) {
        _log.push_back("early " + std::to_string(static_cast<int>(parameters.TransitionStyle)));
    });
    session->OnLevelLoaded({.EnemyLevelMode = EnemyLevelMode::SpecialRaid,
                            .TransitionStyle = SplashTransition::ViewStyle::Raid,
                            .GoToLevelIfNotDownloaded = false});
    session->OnLevelLoaded(session->SessionParameters());  // heard once only
    // Subscribed after the load, so it has to run inside this call: the log is checked without
    // another load or frame.
    session->SubscribeLevelLoaded(
        [this](const GameSession::Parameters&) { _log.push_back("late"); });
    EXPECT_EQ(_log, (Log{"early 1", "late"}));
    EXPECT_EQ(session->SessionParameters().EnemyLevelMode, EnemyLevelMode::SpecialRaid);
}

TEST_F(GameSessionTest, TheLevelLoadEnablesTheJoystickAndReportsItsTouchesOnTheIntroOnly) {
    struct Case {
        const char* location;
        Log requests;
    };

    // "loaded" comes last in both lists: subscribers hear of the load after the joystick requests.
    const Case cases[] = {
        {"Intro_1_IslandCastle_Short", {"joystick", "intro touches", "loaded"}},
        {"Island_2", {"joystick", "loaded"}},
    };
    for (const Case& c : cases) {
        SaveArea<LocationArea>(Save())->SetCurrentLocation(c.location, TravelType::ForceTravel);
        _services->shown.clear();
        const auto session = GameSession::Create();
        session->SubscribeLevelLoaded(
            [this](const GameSession::Parameters&) { _services->shown.emplace_back("loaded"); });
        session->OnLevelLoaded({});
        EXPECT_EQ(_services->shown, c.requests) << c.location;
        Engine::Object::Destroy(session->SceneObject().Get());
        StepFrame();
    }
}

TEST_F(GameSessionTest, RunningRevealsTheHudOncePerStartAndStoppingHidesIt) {
    const auto session = GameSession::Create();
    EXPECT_EQ(HudAlpha(session), 0);  // hidden from creation
    session->OnRunning.Add([this, &session] {
        // The cast turns a partly faded HUD into 0, so "running 1" means the HUD was fully visible
        // by the time the event was raised.
        _log.push_back("running " + std::to_string(static_cast<int>(HudAlpha(session))));
    });
    session->RunLevel();
    session->RunLevel();
    EXPECT_TRUE(session->IsRunning());
    EXPECT_TRUE(RevealsButtons(session));
    session->StopLevel();
    EXPECT_FALSE(session->IsRunning());
    EXPECT_EQ(HudAlpha(session), 0);
    EXPECT_FALSE(session->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Interactable());
    // The second RunLevel above raised no event; this one does, because the level was stopped in
    // between. That makes two lines for three calls.
    session->RunLevel();
    EXPECT_EQ(_log, (Log{"running 1", "running 1"}));
}

// Each completed cave or arena since the last start of a level gives one dungeon award as a
// level starts: into the island XP while its mission runs, else held back as tutorial XP.
TEST_F(GameSessionTest, StartingALevelGivesTheDungeonXPOfTheCavesAndArenasCompleted) {
    _settings.Author(R"({"_xpSettings": {"_dungeonXP": 30}})");
    const auto experience = SaveArea<ExperienceArea>(Save());
    const auto session = GameSession::Create();
    // Two arenas before one start give 30 and not 60: the award depends on arenas having been
    // completed, not on how many.
    experience->IncrementCompletedArenaCount();
    experience->IncrementCompletedArenaCount();
    session->RunLevel();
    EXPECT_EQ(experience->TutorialXP(), 30) << "one award for both arenas";
    EXPECT_EQ(experience->XP(), 0);

    session->RunLevel();
    EXPECT_EQ(experience->TutorialXP(), 30) << "nothing new completed";

    // From here an arena award counts as island XP. The next start finds one arena and one cave:
    // 30 goes to XP, and the cave's 30 joins the 30 already held back, which makes 60.
    experience->SetArenaMissionActive(true);
    experience->IncrementCompletedArenaCount();
    experience->IncrementCompletedCaveCount();
    session->RunLevel();
    EXPECT_EQ(experience->XP(), 30) << "the arena's award into the island XP";
    EXPECT_EQ(experience->TutorialXP(), 60) << "the cave's held back, no cave mission running";
}

TEST_F(GameSessionTest, TheRevealShowsTheInventoryThenTheHeroButtonOneAfterTheOther) {
    AuthorItems();
    // Collected before the session exists, so both buttons are already due at the first start.
    Collect("helmet_1");
    const auto session = GameSession::Create();
    const auto inventory = session->InventoryButtonCanvas();
    const auto hero = session->HeroButtonCanvas();
    ASSERT_TRUE(inventory && hero);
    EXPECT_FALSE(inventory->SceneObject()->ActiveSelf());
    EXPECT_EQ(hero->Alpha(), 0);

    session->RunLevel();
    EXPECT_TRUE(inventory->SceneObject()->ActiveSelf());
    EXPECT_TRUE(hero->SceneObject()->ActiveSelf());
    // Four steps of 0.1 s reach 0.4 s, early in the inventory button's fade and before the hero
    // button's. The eight steps that follow bring the total to 1.2 s, enough for both.
    StepFrames(4, 0.1f);  // after the task cards' 0.3 s the inventory button fades in
    EXPECT_GT(inventory->Alpha(), 0);
    EXPECT_EQ(hero->Alpha(), 0);
    StepFrames(8, 0.1f);
    EXPECT_EQ(inventory->Alpha(), 1);
    EXPECT_EQ(hero->Alpha(), 1);
}

TEST_F(GameSessionTest, TheHeroButtonTutorialRunsForTheFirstItemAndTheFirstSwordOnly) {
    AuthorItems();
    const auto session = GameSession::Create();
    session->RunLevel();
    // One tutorial for helmet_1 and one for sword_1, the first weapon. The repeated helmet, the
    // second sword and the restart add none, so the count stays at 2.
    Collect("helmet_1");  // the first item
    Collect("helmet_1");
    Collect("sword_1");  // the first sword
    Collect("sword_2");
    session->StopLevel();
    session->RunLevel();
    const auto tutorials =
        std::count(_services->shown.begin(), _services->shown.end(), "hero tutorial");
    EXPECT_EQ(tutorials, 2);
    EXPECT_FALSE(session->UpdateHeroButton(0.15f));  // shown already
}

TEST_F(GameSessionTest, TheCanvasSettingsAndTheIntroDecideHowMuchOfTheHudShows) {
    struct Case {
        const char* name;
        bool dontShowUI;
        bool intro;
        bool placesRewards;
        float alpha;
        bool revealsButtons;
        // Whether the backup is still in the save after the start, which is the case when the
        // rewards were not handed out.
        bool rewardsKept;
    };

    // The intro and island rows differ only in the save services, the last two only in whether
    // rewards can be placed. A hidden HUD keeps the rewards although they could be placed.
    const Case cases[] = {
        {"hidden HUD", true, false, true, 0, false, true},
        {"intro", false, true, true, 1, false, true},
        {"island", false, false, true, 1, true, false},
        {"island without a level for the rewards", false, false, false, 1, true, true},
    };
    for (const Case& c : cases) {
        _settings.Author(std::string(R"({"_levelSettings": {"_levelCanvasSettings": [
            {"_name": "Island_2", "_dontShowUI": )")
                         + (c.dontShowUI ? "true" : "false") + "}]}}");
        GameSaveServices::SetCurrent(c.intro ? std::make_shared<IntroSaveServices>() : nullptr);
        _services->placesRewards = c.placesRewards;
        SaveArea<LocationArea>(Save())->SetCurrentLocation("Island_2", TravelType::ForceTravel);
        // Written anew for each row, since a row that hands the rewards out leaves the backup
        // empty.
        SaveArea<CoreSaveArea>(Save())->BackupLevelUpRewards(
            {{ResourceType::Wood, 3}, {ResourceType::Ticket, 1}});

        const auto session = GameSession::Create();
        session->OnLevelLoaded({});
        session->RunLevel();
        EXPECT_EQ(HudAlpha(session), c.alpha) << c.name;
        EXPECT_EQ(RevealsButtons(session), c.revealsButtons) << c.name;
        EXPECT_EQ(SaveArea<CoreSaveArea>(Save())->GetLevelUpRewardsBackup().empty(), !c.rewardsKept)
            << c.name;
        Engine::Object::Destroy(session->SceneObject().Get());
        StepFrame();
    }
}

TEST_F(GameSessionTest, CompletedTutorialMissionsStartTheirContentDownloadsWhileEnabled) {
    _settings.Author(R"({"_contentDownloadSettings": {"_contentDownloadTriggers": [
        {"_key": "Island_2", "_mission": "m1"}, {"_key": "Island_3", "_mission": "m2"},
        {"_key": "Island_4", "_mission": "m3"}]}})");
    // Completed before the session exists, so this download is requested as the session is
    // created.
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("m1");
    const auto session = GameSession::Create();
    EXPECT_EQ(_services->shown, Log{"download Island_2"});
    // Completing m2 brings up the triggers of the missions completed earlier as well, so Island_2
    // is requested a second time before Island_3. Whoever answers the request has to cope with
    // repeats.
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("m2");
    EXPECT_EQ(_services->shown,
              (Log{"download Island_2", "download Island_2", "download Island_3"}));

    _services->shown.clear();
    // A disabled session no longer reacts to the save, so m3 requests nothing.
    session->SetEnabled(false);
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("m3");
    EXPECT_TRUE(_services->shown.empty());
}

TEST_F(GameSessionTest, TheNewVersionNoticeQueuedAtTheLoadOpensOnceTheLevelRuns) {
    const auto session = GameSession::Create();
    session->OnLevelLoaded({});
    // Drops the joystick line of the load, so the list shows whether the notice opened too early.
    _services->shown.clear();
    StepFrames(2);
    EXPECT_TRUE(_services->shown.empty());  // it waits for the game to start
    EXPECT_TRUE(session->HasGameSessionActions());

    session->RunLevel();  // as the hero's first move does
    StepFrames(2);
    EXPECT_EQ(_services->shown, Log{"update info"});
    // The action stays pending while its screen is open; closing it lets the queue run empty.
    _services->CloseOldest();
    StepFrames(2);
    EXPECT_FALSE(session->HasGameSessionActions());

    // Without the notice's screen the action completes at once.
    Testing::SetSessionScreens(nullptr);
    const auto next = GameSession::Create();
    next->OnLevelLoaded({});
    next->RunLevel();
    // No CloseOldest is needed here, as the base answer runs the close callback itself.
    StepFrames(4);
    EXPECT_FALSE(next->HasGameSessionActions());
}

TEST_F(GameSessionTest, ATemplateWithoutASessionIsRefused) {
    // Overwrites the template the fixture wrote. The temporary stream is closed at the end of this
    // statement, so Create reads the finished file.
    std::ofstream(_folders.Data() / "prefabs/LevelCanvas.json")
        << R"({"objects": [{"id": 1, "name": "LevelCanvas"}]})";
    EXPECT_THROW(GameSession::Create(), Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Game
