/*
 * Drives a GameManager through launch, initialisation, shutdown and level loading, frame by frame,
 * with its services replaced by recording ones. The services, the scene handles, the events
 * controller and a bootstrap log extension append to one shared list of strings, so a test can
 * compare the order of steps taken by quite different parts. The base fixture sets up process-wide
 * state before it creates the manager; the level fixture adds a saved location and listeners on
 * top. A test starts a task, steps frames until the scene work is done, then checks the task, the
 * list and the manager's state.
 */
#include "game/play/game_manager.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "game/clock/time_manager.h"
#include "game/play/app_splash.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "host/app_host/app_host.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/bootstrap_logger.h"
#include "host/framework/loom_game_save_data.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/camera.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/task_completion_source.h"
#include "platform/runtime/yield.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_camera.h"

namespace Game {
namespace {

using SharedLog = std::shared_ptr<std::vector<std::string>>;

// The bootstrap log's lines, in the same list as the services' calls.
class LogRecorder final : public Loomwork::Loggers::IBootstrapLoggerExtension {
public:
    explicit LogRecorder(SharedLog log) : _log(std::move(log)) {}

    void LoggerStarted() override {}

    void LoggerStopped() override {}

    // Keeps only the text and drops the type and the time, so that expected lists can be written
    // as plain strings. The text goes in unchanged, which is why those lists carry prefixes such
    // as " - " and " > ".
    void MessageReceived(Runtime::LogType, Runtime::TimeSpan, std::string_view message) override {
        _log->emplace_back(message);
    }

    void MessageLogged(std::string_view) override {}

private:
    SharedLog _log;
};

// Made by RecordingServices::CreateGameEventsController. Its "dispose events" entry lets the
// shutdown test see where in the order of deinitialised managers the controller is given up.
class RecordingEventsController final : public IGameEventsController {
public:
    explicit RecordingEventsController(SharedLog log) : _log(std::move(log)) {}

    void Dispose() override { _log->push_back("dispose events"); }

    void TryReleaseChallengeMissions() override { _log->push_back("release challenges"); }

    void UpdateEvents() override { _log->push_back("update events"); }

private:
    SharedLog _log;
};

// The services create handles and the handles read the services' switches, so each class needs the
// other. The handle's methods that use the services are therefore defined further down, where
// RecordingServices is complete.
class RecordingServices;

// A handle over the application's scenes that writes its loads and unloads to the log, can be
// held, can fail, can load nothing and can report its scene as not downloaded.
class RecordingHandle final : public ISceneHandle {
public:
    RecordingHandle(std::string name, RecordingServices& services)
        : _name(std::move(name))
        , _services(services) {}

    std::string SceneName() const override { return _name; }

    Runtime::Task<bool> IsDownloadedAsync(Runtime::CancellationToken) override;

    Runtime::Task<std::int64_t> GetDownloadSizeAsync(Runtime::CancellationToken) override {
        co_return 0;
    }

    Runtime::Task<> DownloadAsync(std::shared_ptr<IOperationProgress>,
                                  std::shared_ptr<IOperationPolicy>,
                                  Runtime::CancellationToken) override;
    Runtime::Task<> LoadAsync(std::shared_ptr<IOperationProgress>,
                              std::shared_ptr<IOperationPolicy>,
                              Runtime::CancellationToken cancellation) override;
    Runtime::Task<> UnloadAsync(std::shared_ptr<IOperationProgress>,
                                Runtime::CancellationToken) override;

protected:
    // Looked up by name on each call, with no scene stored in the handle. After a hollow load
    // there is nothing under that name, and the manager reports the scene as invalid.
    Engine::Scene LoadedScene() const override {
        return Engine::SceneManager::GetSceneByName(_name);
    }

private:
    std::string _name;
    // A plain reference, so the services must outlive the handles they create. The fixture's
    // _services member keeps them alive while a test's body runs.
    RecordingServices& _services;
};

class RecordingServices final : public GameManagerServices {
public:
    explicit RecordingServices(SharedLog log) : _log(std::move(log)) {}

    std::shared_ptr<ISceneHandle> CreateLevelSceneHandle(const std::string& key) override {
        return std::make_shared<RecordingHandle>(key, *this);
    }

    void ShowStoryDialogIfRequired(const std::string& scene) override { Write("story ", scene); }

    void ShowAdsBanner() override { Write("banner"); }

    void Initialize(std::string_view manager) override { Write("init ", manager); }

    void Deinitialize(std::string_view manager) override { Write("deinit ", manager); }

    void TrackMigrationIssues() override { Write("track migration issues"); }

    // The two texts tell a real input set from a null one. The launch test expects "gamepad
    // input", so passing null at that step would fail it.
    void SetGamepadInputActions(const std::shared_ptr<GameInputActions>& input) override {
        Write(input ? "gamepad input" : "no gamepad input");
    }

    void InitializeAudio() override { Write("audio glue"); }

    bool IsCloudSaveReady() const override { return true; }

    void RunCloudSaves() override { Write("cloud saves"); }

    void ComposeUpdateInfoMail() override { Write("update mail"); }

    void ValidateReviewStatus() override { Write("review status"); }

    void SetTutorialsCamera() override { Write("tutorials camera"); }

    // Offer ids go to a list of their own and not to the log, so the offers test can check their
    // count and order without the other calls in between.
    void SpecialOfferWasShown(const std::string& offerId) override { offers.push_back(offerId); }

    void CalculatePurchaseBasedLevelProgress() override { Write("island progress"); }

    std::shared_ptr<IGameEventsController> CreateGameEventsController(GameManager&) override {
        return std::make_shared<RecordingEventsController>(_log);
    }

    void CheckDailyReward(std::string_view handler) override { Write("check ", handler); }

    void SyncRewards() override { Write("sync rewards"); }

    void TrackLevelFailed() override { Write("level failed"); }

    void HideTutorials() override { Write("hide tutorials"); }

    void ForbidRemoteOffersSync() override { Write("forbid offers sync"); }

    void RemoveOpenScreens() override { Write("remove screens"); }

    // Joins both parts without a separator, so callers put the space at the end of the first:
    // "load " and "Level" become "load Level". Without a name the first part stands alone, as in
    // "banner".
    void Write(std::string_view what, std::string_view name = {}) {
        _log->push_back(std::string(what) + std::string(name));
    }

    // While this is set, each LoadAsync waits for its task, which lets a test look at the manager
    // in the middle of a load. Once SetResult has been called, later loads pass straight through
    // even if the pointer is still set.
    std::shared_ptr<Runtime::TaskCompletionSource<>> load;
    std::vector<std::string> offers;
    // Scene names the handles report as missing from the device. DownloadAsync only counts and
    // does not take the name out, so a scene stays "not downloaded" for the rest of the test
    // unless the set is changed.
    std::set<std::string> notDownloaded;
    // Scene names whose load throws. LoadAsync looks here before it looks at the hollow names, so
    // a name in both sets throws.
    std::set<std::string> failing;
    std::set<std::string> hollow;
    int downloads = 0;

private:
    SharedLog _log;
};

Runtime::Task<bool> RecordingHandle::IsDownloadedAsync(Runtime::CancellationToken) {
    co_return !_services.notDownloaded.contains(_name);
}

Runtime::Task<> RecordingHandle::DownloadAsync(std::shared_ptr<IOperationProgress>,
                                               std::shared_ptr<IOperationPolicy>,
                                               Runtime::CancellationToken) {
    ++_services.downloads;
    co_return;
}

// Waits a frame at a time until the engine's operation is done.
Runtime::Task<> WaitFor(std::shared_ptr<Engine::AsyncOperation> operation) {
    // A null operation counts as finished, so the wait ends at once. The operation is taken by
    // value, which keeps it alive in the coroutine between frames.
    while (operation && !operation->IsDone()) {
        co_await Runtime::Yield();
    }
}

Runtime::Task<> RecordingHandle::LoadAsync(std::shared_ptr<IOperationProgress>,
                                           std::shared_ptr<IOperationPolicy>,
                                           Runtime::CancellationToken) {
    // Written before the wait and before the failure, so held and failing loads leave their entry
    // too. The fallback test relies on this when it expects "load Island_2" ahead of "travel to
    // Level".
    _services.Write("load ", _name);
    // The local copy keeps the completion source alive across the await, even if a test replaces
    // or clears the member meanwhile.
    if (const auto held = _services.load) {
        Runtime::Task<> wait = held->Task();
        co_await wait;
    }
    if (_services.failing.contains(_name)) {
        throw Runtime::InvalidOperationException("The scene '" + _name + "' is broken.");
    }
    if (_services.hollow.contains(_name)) {
        co_return;  // reports success, loads nothing
    }
    Runtime::Task<> load =
        WaitFor(Engine::SceneManager::LoadSceneAsync(_name, Engine::LoadSceneMode::Additive));
    co_await load;
}

Runtime::Task<> RecordingHandle::UnloadAsync(std::shared_ptr<IOperationProgress>,
                                             Runtime::CancellationToken) {
    // Marks only unloads that go through a handle. DeinitAsync's expected list has no such entry
    // although Level goes away there, so that path does not use the handle.
    _services.Write("unload ", _name);
    Runtime::Task<> unload = WaitFor(Engine::SceneManager::UnloadSceneAsync(LoadedScene()));
    co_await unload;
}

// Members are constructed before the constructor's body and destroyed after the destructor's body,
// so the folders, the list and the services exist throughout both. The manager comes last, once
// the settings, the save provider, the services and the logger it may ask for are in place.
class GameManagerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameManagerTest() {
        Restart();  // the data folders reset the process once more
        Engine::Tweens::Install();
        // Tests run offline. The destructor makes the network reachable again so that the clock's
        // synchronisation can come to its end.
        Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [] { return std::make_shared<GameSettings>(); });
        Testing::InstallFileSaveProvider();
        GameManagerServices::SetCurrent(_services);
        Testing::AddLevelCanvasTemplate(_folders);
        // The two locations the tests travel between. LoadAsync asks the scene manager for them by
        // name, so they are registered before a test can start a load.
        for (const char* level : {"Level", "Island_2"}) {
            Engine::SceneManager::AddSceneToApplication(level);
        }
        // Both build kinds get the same logging mode, so the recorded lines do not depend on which
        // of the two settings applies.
        Loomwork::Loggers::BootstrapLoggerSettings settings;
        settings.SetReleaseLoggingMode(Halden::BootstrapLoggingMode::Summary);
        settings.SetDevLoggingMode(Halden::BootstrapLoggingMode::Summary);
        _logger = std::make_shared<Loomwork::Loggers::BootstrapLogger>(settings);
        _logger->AddExtension(std::make_shared<LogRecorder>(_log));
        Loomwork::Loggers::BootstrapLogger::SetCurrent(_logger);
        _logger->Start();
        _log->clear();  // its start line
        _manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

    // The clock's synchronisation (without a time server every query fails at once) ends before
    // the next reset could cut it off.
    ~GameManagerTest() override {
        Engine::InternetReachability::Set(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // At most 20 steps of one second each. If the clock is still not synchronised by then, the
        // loop gives up and the expectation below fails the test instead of hanging it.
        for (int second = 0; second < 20 && !TimeManager::IsSynchronized(); ++second) {
            StepFrame(1);
        }
        EXPECT_TRUE(TimeManager::IsSynchronized());
        // Clears the process-wide pointer while the fixture still holds the services, so that the
        // next test does not start with this one's recorder.
        GameManagerServices::SetCurrent(nullptr);
    }

    // Declared first and therefore destroyed last, after the manager reference, the logger and the
    // services have been released.
    Engine::ScopedTestFolders _folders;
    SharedLog _log = std::make_shared<std::vector<std::string>>();
    // Its initialiser reads _log, so _log has to stay declared above it. The recorder then writes
    // to the same list as the logger extension and the tests' own listeners.
    std::shared_ptr<RecordingServices> _services = std::make_shared<RecordingServices>(_log);
    std::shared_ptr<Loomwork::Loggers::BootstrapLogger> _logger;
    Engine::Ref<GameManager> _manager;
};

// What InitAsync writes during a launch. Entries starting with " - ", " > " or " < " come from the
// bootstrap log, the others from service calls. A step with only a log entry, such as the one for
// WardrobeController, makes no recorded call. The island loads between the two LoadLevelAsync
// marks, so the daily reward checks and the reward sync run with the level already there.
const std::vector<std::string> kInitSteps = {" - Game init pre-actions",
                                             "review status",
                                             "tutorials camera",
                                             "init GameplayCamera",
                                             " - Init GameplayData",
                                             "init GameplayData",
                                             " - Init MissionsManager",
                                             "init MissionsManager",
                                             " - Init VipDailyRewardHandler",
                                             "init VipDailyRewardHandler",
                                             " - Init MinerDailyRewardHandler",
                                             "init MinerDailyRewardHandler",
                                             " - Init StoreManager",
                                             "init StoreManager",
                                             " - Init HUD",
                                             "init HUD",
                                             " - Reset current island position",
                                             " - Init FarmPassNotificationsHandler",
                                             "init FarmPassNotificationsHandler",
                                             " - Init BackpacksManager",
                                             "init BackpacksManager",
                                             " - Init WardrobeController",
                                             " - Init BuildingsViewController",
                                             " - Init GameEventsController",
                                             " - Init UserProfileCloudSyncManager",
                                             "init UserProfileCloudSyncManager",
                                             " - Init MedalsManager",
                                             "init MedalsManager",
                                             " - Init AchievementManager",
                                             "init AchievementManager",
                                             " - Init TeleportManager",
                                             "init TeleportManager",
                                             " - Init ClansManager",
                                             "init ClansManager",
                                             " - Init LeaderboardsManager",
                                             "init LeaderboardsManager",
                                             " - Init RegattaManager",
                                             "init RegattaManager",
                                             " - Init FacadeStoreService",
                                             "init FacadeStoreService",
                                             " > LoadLevelAsync",
                                             "load Level",
                                             "story Level",
                                             "banner",
                                             " < LoadLevelAsync",
                                             " - Check VipDailyRewardHandler",
                                             "check VipDailyRewardHandler",
                                             " - Check MinerDailyRewardHandler",
                                             "check MinerDailyRewardHandler",
                                             " - RewardsHandler.SyncRewards",
                                             "sync rewards",
                                             " - Invoke DeferredSceneBehaviour events."};

// Compares the complete list, so an added, missing or moved step fails it. A step put into
// GameManager on purpose needs its entry here or in kInitSteps, at the place where it runs.
TEST_F(GameManagerTest, LaunchRunsEveryStepInItsFixedOrder) {
    auto launch = _manager->LaunchAsync({});
    StepFrames(2);  // the island's scene loads over a frame
    ASSERT_TRUE(launch.IsCompletedSuccessfully());

    std::vector<std::string> expected = {" - App launch pre-actions",
                                         "track migration issues",
                                         "gamepad input",
                                         "audio glue",
                                         " - Apply GameSettings overrides",
                                         " - Init OfferWall Manager",
                                         "init OfferWall Manager",
                                         " - Init AdsService",
                                         "init AdsService",
                                         " - Init TimeManager",
                                         " - Init TimeScaleManager",
                                         "init TimeScaleManager",
                                         " - Init MonumentManager",
                                         "init MonumentManager"};
    // Initialisation sits between the launch's own first steps and its post-actions, so cloud
    // saves and the update mail start only after the island has loaded and the rewards have been
    // synchronised.
    expected.insert(expected.end(), kInitSteps.begin(), kInitSteps.end());
    expected.insert(expected.end(), {" - App launch post-actions", "cloud saves", "update mail"});
    EXPECT_EQ(*_log, expected);
    EXPECT_TRUE(_manager->GameEventsController());
}

TEST_F(GameManagerTest, TheStartingMoneyIsSetOnAFirstLaunchOnly) {
    auto save = CurrentSave();
    ASSERT_TRUE(AreaOf<Loomwork::LoomGameSaveData>(*save).IsFirstLaunch());
    // The balance is set to 5 before both launches. The first replaces it with StartingMoney; the
    // second, with the flag cleared, has to leave 5 alone, or returning players would lose their
    // money at each start.
    AreaOf<ResourceStorageArea>(*save).SetMoney(5, "test");
    static_cast<void>(_manager->LaunchAsync({}));
    StepFrames(2);  // to its end, past the island load
    EXPECT_EQ(AreaOf<ResourceStorageArea>(*save).GetMoney(), GameSettings::Get().StartingMoney());

    AreaOf<Loomwork::LoomGameSaveData>(*save).SetIsFirstLaunch(false);
    AreaOf<ResourceStorageArea>(*save).SetMoney(5, "test");
    static_cast<void>(_manager->LaunchAsync({}));
    StepFrames(2);  // to its end, past the island load
    EXPECT_EQ(AreaOf<ResourceStorageArea>(*save).GetMoney(), 5);
}

TEST_F(GameManagerTest, TheSplashMovesThroughItsBandsOnRealTime) {
    auto splash = Engine::SceneObject::Create("Splash")->AddComponent<AppSplash>();
    splash->SetProgressAnimationSpeed(0.015f);
    // Holding the island's load stops initialisation at a known point. No frame has been stepped
    // when the progress is first read, so InitAsync itself runs up to that point within the call.
    _services->load = std::make_shared<Runtime::TaskCompletionSource<>>();
    // With a time scale of 0, scaled time stands still. Any movement of the bar after this comes
    // from unscaled time.
    Engine::Time::SetTimeScale(0);
    auto init = _manager->InitAsync(GameReinitSource::Launch, {});
    EXPECT_FLOAT_EQ(splash->Progress(), 0.75f);  // the last band starts while the island loads
    // Eight frames of 0.25 seconds make 2 seconds. At 0.015 per second the bar moves by 0.03, from
    // 0.75 to 0.78; on scaled time it would stay at 0.75.
    StepFrames(8, 0.25f);
    EXPECT_NEAR(splash->Progress(), 0.75f + 2 * 0.015f, 1e-4f);

    _services->load->SetResult();
    // Frames of zero length give the animation no time to move, so the jump to 1 has to come from
    // initialisation finishing.
    StepFrames(2, 0);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(splash->Progress(), 1.0f);
}

TEST_F(GameManagerTest, DeinitUnloadsEveryOtherSceneAndStopsTheManagersForACloudSave) {
    // Main is the one scene that must survive. Level and ScreenScene check that the unloading
    // takes both a location and a scene that is not one.
    for (const char* name : {"Main", "Level", "ScreenScene"}) {
        Engine::SceneManager::AddSceneToApplication(name);
        static_cast<void>(
            Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive));
    }
    StepFrames(2);
    static_cast<void>(_manager->InitAsync(GameReinitSource::Launch, {}));
    StepFrames(2);
    _log->clear();

    auto deinit = _manager->DeinitAsync({});
    StepFrames(3);
    ASSERT_TRUE(deinit.IsCompletedSuccessfully());
    std::vector<std::string> names;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        names.push_back(Engine::SceneManager::GetSceneAt(i).Name());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Main"});
    // Roughly the reverse of the initialisation order, with the missions managers last, but not an
    // exact mirror: RegattaManager goes before FacadeStoreService although it also comes up before
    // it. MonumentManager is listed even though only LaunchAsync initialises it and this test
    // calls InitAsync directly, so the shutdown does not depend on how the manager was started.
    EXPECT_EQ(*_log, (std::vector<std::string>{"level failed",
                                               "hide tutorials",
                                               "forbid offers sync",
                                               "deinit GameplayCamera",
                                               "remove screens",
                                               "deinit RegattaManager",
                                               "deinit FacadeStoreService",
                                               "deinit LeaderboardsManager",
                                               "deinit ClansManager",
                                               "deinit UserProfileCloudSyncManager",
                                               "deinit MonumentManager",
                                               "deinit TeleportManager",
                                               "deinit AchievementManager",
                                               "deinit MedalsManager",
                                               "dispose events",
                                               "deinit UpgradeController",
                                               "deinit BackpacksManager",
                                               "deinit FarmPassNotificationsHandler",
                                               "deinit HUD",
                                               "deinit StoreManager",
                                               "deinit MinerDailyRewardHandler",
                                               "deinit VipDailyRewardHandler",
                                               "deinit QuestMissionsManager",
                                               "deinit PassMissionsManager",
                                               "deinit MissionsManager"}));
    EXPECT_FALSE(_manager->GameEventsController());

    // The cloud save's flags reach the sound services, and the controllers come back.
    auto host = Halden::AppHost::CreateDefault()->Build();
    // Attached only now, so it is the second initialisation that has to carry the save's flags
    // over to these services. Music is muted and haptics are off in the save while sound effects
    // are left alone, which shows that the flags are passed on separately.
    Halden::AppHost::AttachAppHost(host);
    auto audio = std::make_shared<Loomwork::Testing::RecordingAudioService>();
    auto haptics = std::make_shared<Loomwork::Testing::RecordingHapticService>();
    Loomwork::Testing::RegisterSoundServices(*host, audio, haptics);
    auto save = CurrentSave();
    AreaOf<Loomwork::LoomGameSaveData>(*save).SetMuteMusic(true);
    AreaOf<Loomwork::LoomGameSaveData>(*save).SetIsHapticEnabled(false);
    // The current mission is marked as tracked on purpose: applying a cloud save has to clear that
    // mark.
    AreaOf<MissionsArea>(*save).SetCurrentMission("m1");
    AreaOf<MissionsArea>(*save).SetMissionTracked("m1");
    _log->clear();
    static_cast<void>(_manager->InitAsync(GameReinitSource::CloudSaveApplying, {}));
    StepFrames(2);  // to its end, past the island load
    EXPECT_FALSE(
        AreaOf<MissionsArea>(*save).IsMissionTracked("m1"));  // so that its start is reported again
    EXPECT_TRUE(audio->MuteMusic());
    EXPECT_FALSE(audio->MuteSfx());
    EXPECT_FALSE(haptics->IsEnabled());
    // This entry is not in kInitSteps, so the purchase-based progress is computed for an applied
    // cloud save and not during a launch.
    EXPECT_NE(std::find(_log->begin(), _log->end(), "island progress"), _log->end());
    EXPECT_TRUE(_manager->GameEventsController());
}

TEST_F(GameManagerTest, AltWithIMarksTheTestOffersInDevelopmentBuildsOnly) {
    using Engine::Input::InputSystem;
    // The same manager is launched twice, Release first. The offers are cleared on each pass, so
    // the Development count cannot include anything left from the pass before.
    for (const auto configuration :
         {Loomwork::BuildConfiguration::Release, Loomwork::BuildConfiguration::Development}) {
        SCOPED_TRACE(static_cast<int>(configuration));
        _services->offers.clear();
        GameSettings::Get().SetBuildConfiguration(configuration);
        static_cast<void>(_manager->LaunchAsync({}));
        StepFrames(2);  // to its end, past the island load
        // Starts after the launch, so console output from the launch itself is not counted below.
        Runtime::ConsoleCapture console;
        InputSystem::Press("<Keyboard>/i");  // without Alt
        InputSystem::Release("<Keyboard>/i");
        InputSystem::Press("<Keyboard>/alt");
        InputSystem::Press("<Keyboard>/i");
        InputSystem::Release("<Keyboard>/i");
        InputSystem::Release("<Keyboard>/alt");
        if (configuration == Loomwork::BuildConfiguration::Release) {
            EXPECT_TRUE(_services->offers.empty());
            EXPECT_TRUE(console.Entries().empty());
            continue;
        }
        ASSERT_EQ(_services->offers.size(), 53u);
        // The first and last ids pin the order as well as the count. Adding an offer at either end
        // of the list means changing these expectations too.
        EXPECT_EQ(_services->offers.front(), "coneoffer");
        EXPECT_EQ(_services->offers.back(), "ratatouilleoffer");
        ASSERT_EQ(console.Entries().size(), 1u);
        EXPECT_EQ(console.Entries()[0].message, "Test offers was added!");
    }
}

TEST_F(GameManagerTest, InitialisationEnablesTheInputSetAndThePlayerMapWaitsForTheLevelToRun) {
    static_cast<void>(_manager->LaunchAsync({}));
    StepFrames(2);  // to its end, past the island load
    const auto& input = _manager->InputActions();
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->UI().Enabled());
    EXPECT_TRUE(input->Cheats().Enabled());
    EXPECT_FALSE(input->Player().Enabled());  // off from the start of the load
    // RunLevel and StopLevel switch the player map and the running flag together. The UI and cheat
    // maps are already on before the level runs.
    _manager->RunLevel();
    EXPECT_TRUE(input->Player().Enabled());
    EXPECT_TRUE(_manager->IsLevelRunning());
    _manager->StopLevel();
    EXPECT_FALSE(input->Player().Enabled());
    EXPECT_FALSE(_manager->IsLevelRunning());
}

TEST_F(GameManagerTest, ANewLevelNameIsAnnouncedBeforeTheSaveStoresIt) {
    std::vector<std::string> heard;
    _manager->OnStartLocationChange.Add([&](const std::string& location) {
        // Reads the stored name from inside the event. Hearing the old name here proves that the
        // save is written after the listeners have run.
        heard.push_back(location + " while at " + GameManager::CurrentLevelName());
    });
    const std::string start = GameManager::CurrentLevelName();
    _manager->SetCurrentLevelName("Island_2", TravelType::Ship, "Pier");
    // Same name, no spawn point. It must neither raise the event again nor write to the save;
    // otherwise "Pier" could be lost.
    _manager->SetCurrentLevelName("Island_2", TravelType::Teleport);
    EXPECT_EQ(heard, std::vector<std::string>{"Island_2 while at " + start});
    EXPECT_EQ(GameManager::CurrentLevelName(), "Island_2");
    std::string point;
    ASSERT_TRUE(AreaOf<LocationArea>(*CurrentSave()).TryGetPlayerSpawnpoint("Island_2", point));
    EXPECT_EQ(point, "Pier");  // the repeated call stored nothing
}

TEST_F(GameManagerTest, ARefusedUnloadFailsInsteadOfWaitingForEver) {
    Engine::SceneManager::AddSceneToApplication("Level");
    // Loaded without the additive mode the other tests pass, which leaves Level as a scene the
    // engine will not unload.
    static_cast<void>(Engine::SceneManager::LoadSceneAsync("Level"));
    StepFrames(2);
    auto deinit = _manager->DeinitAsync({});
    // Checked without stepping a frame: the refusal has to surface within the call, not after a
    // wait for an operation that never comes.
    ASSERT_TRUE(deinit.IsFaulted());
    try {
        deinit.Result();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The scene 'Level' cannot be unloaded.");
    }
}

TEST_F(GameManagerTest, TheEventsControllerRaisesItsChangeOnlyForADifferentValue) {
    std::vector<bool> changes;
    _manager->GameEventsControllerChanged.Add(
        [&](const std::shared_ptr<IGameEventsController>& value) {
            changes.push_back(bool(value));
        });
    auto controller = std::make_shared<RecordingEventsController>(_log);
    _manager->SetGameEventsController(controller);
    // The same pointer again raises nothing, so three calls give two changes: true for the
    // controller, false for null.
    _manager->SetGameEventsController(controller);
    _manager->SetGameEventsController(nullptr);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerTest, HideUiRoundTripsThroughTheUiCameraMask) {
    auto object = Engine::SceneObject::Create("UICamera");
    auto camera = object->AddComponent<Engine::Camera>();
    // The mask starts with bit 5 alone, which is 32. Hiding takes it to 0 and showing brings back
    // 32, and HideUI has to agree with the mask at each step.
    camera->SetCullingMask(1 << 5);
    object->AddComponent<Loomwork::UICamera>()->SetCamera(camera);
    static_cast<void>(_manager->LaunchAsync({}));
    StepFrames(2);  // to its end, past the island load
    EXPECT_FALSE(_manager->HideUI());
    _manager->SetHideUI(true);
    EXPECT_TRUE(_manager->HideUI());
    EXPECT_EQ(camera->CullingMask(), 0);
    _manager->SetHideUI(false);
    EXPECT_FALSE(_manager->HideUI());
    EXPECT_EQ(camera->CullingMask(), 1 << 5);
}

// Only builds the parameters; it loads nothing. The flag decides whether a location missing from
// the device is checked for and swapped for Level before the load starts.
GameSession::Parameters Load(SplashTransition::ViewStyle style, bool goToLevelIfNotDownloaded) {
    return {.EnemyLevelMode = EnemyLevelMode::Default,
            .TransitionStyle = style,
            .GoToLevelIfNotDownloaded = goToLevelIfNotDownloaded};
}

constexpr auto kNoSplash = SplashTransition::ViewStyle::None;

// These tests call LoadLevelAsync without a launch or an initialisation, so the list holds just
// the level's own entries and can be compared in full.
class GameManagerLevelTest : public GameManagerTest {
protected:
    GameManagerLevelTest() {
        // Written straight to the save area, not through SetCurrentLevelName, so no "travel to
        // Island_2" entry appears. A "travel to" entry in a test therefore means that the manager
        // itself changed the location.
        AreaOf<LocationArea>(*CurrentSave()).SetCurrentLocation("Island_2", TravelType::Ship);
        _manager->OnStartLocationChange.Add(
            [this](const std::string& location) { _log->push_back("travel to " + location); });
        _manager->OnLevelLoaded.Add([this] {
            // The listener uses the current session directly, so the event must be raised while
            // there is one. "yes" means the session was told of the loaded level before the
            // manager's own listeners.
            _log->push_back(std::string("level loaded, session heard: ")
                            + (_manager->CurrentSession()->IsLevelLoaded() ? "yes" : "no"));
        });
    }

    // Runs the load to its end.
    Runtime::Task<> LoadLevel(GameSession::Parameters parameters) {
        auto load = _manager->LoadLevelAsync(parameters, {});
        // Not a coroutine: it steps the frames itself and then hands the task back, so the caller
        // can check for success or for a failure.
        StepFrames(2);
        return load;
    }

    // Turns a task's failure into "type: message", so that one comparison covers both. A task that
    // ended well gives "no failure".
    static std::string FailureOf(const Runtime::Task<>& task) {
        try {
            task.Result();
        } catch (...) {
            return Runtime::ExceptionTypeName(std::current_exception()) + ": "
                   + Runtime::ExceptionMessage(std::current_exception());
        }
        return "no failure";
    }

    // The game HUD with its transition splash, awake.
    Engine::Ref<GameHudManager> AddHud() {
        auto object = Engine::SceneObject::Create("HUD");
        // The object stays inactive while its components are added and connected, so that they
        // wake only at SetActive(true), with their parts already set.
        object->SetActive(false);
        auto hud = object->AddComponent<GameHudManager>();
        hud->SetParts({.canvas = object->AddComponent<Engine::UI::Canvas>(),
                       .canvasScaler = object->AddComponent<Engine::UI::CanvasScaler>(),
                       .canvasTransform = object->AddComponent<Engine::UI::RectTransform>(),
                       .rootTransform = {},
                       .overlayRootTransform = {},
                       .currencyDefinitions = {},
                       .currencyControls = {},
                       .shadow = {}});
        auto splash = object->AddComponent<SplashTransition>();
        splash->SetRootCanvasGroup(object->AddComponent<Engine::UI::CanvasGroup>());
        hud->SetGameParts({.mailButton = {},
                           .menuPopupButton = {},
                           .settingButton = {},
                           .pauseButton = {},
                           .gameGroup = {},
                           .loadingSplash = splash,
                           .timerIconsRoot = {},
                           .announcer = {}});
        object->SetActive(true);
        return hud;
    }
};

TEST_F(GameManagerLevelTest, TheLocationLoadsBesideTheOthersAndTakesTheSessionAlong) {
    auto load = LoadLevel(Load(kNoSplash, true));
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    const auto session = _manager->CurrentSession();
    ASSERT_TRUE(session);
    // The session's object belongs to the location's scene, not to the manager's. That is why
    // unloading the scene below is enough to end the session.
    EXPECT_EQ(session->SceneObject()->Scene().Name(), "Island_2");
    EXPECT_EQ(*_log, (std::vector<std::string>{"load Island_2", "level loaded, session heard: yes",
                                               "story Island_2", "banner"}));

    auto unload = _manager->UnloadLevelAsync();
    StepFrames(2);
    EXPECT_TRUE(unload.IsCompletedSuccessfully());
    EXPECT_FALSE(session);  // it went with its scene
    EXPECT_FALSE(_manager->CurrentSession());
}

TEST_F(GameManagerLevelTest, ALocationNotOnTheDeviceDownloadsOnceWhileLevelLoads) {
    _services->notDownloaded = {"Island_2"};
    // With the flag off, the manager does not act on the missing download: Island_2 is loaded
    // although the handle reports it as not on the device.
    auto skipped = LoadLevel(Load(kNoSplash, false));  // no check asked for
    EXPECT_EQ(_services->downloads, 0);
    EXPECT_EQ(_log->front(), "load Island_2");
    static_cast<void>(_manager->UnloadLevelAsync());
    StepFrames(2);

    _log->clear();
    auto load = LoadLevel(Load(kNoSplash, true));
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    // One download for Island_2, while the player is sent to Level. The location changes before
    // the load begins, so the "travel to" entry comes first.
    EXPECT_EQ(_services->downloads, 1);
    EXPECT_EQ(GameManager::CurrentLevelName(), "Level");
    EXPECT_EQ(_log->at(0), "travel to Level");
    EXPECT_EQ(_log->at(1), "load Level");
    EXPECT_EQ(_manager->CurrentSession()->SceneObject()->Scene().Name(), "Level");
}

TEST_F(GameManagerLevelTest, AFailedLoadFallsBackToLevelOnceAndAFailedLevelLeavesNothing) {
    // Only the wanted location fails, so the load as a whole still succeeds: the manager moves the
    // saved location to Level and tries again.
    _services->failing = {"Island_2"};
    auto load = LoadLevel(Load(kNoSplash, false));
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(std::vector<std::string>(_log->begin(), _log->begin() + 3),
              (std::vector<std::string>{"load Island_2", "travel to Level", "load Level"}));
    static_cast<void>(_manager->UnloadLevelAsync());
    StepFrames(2);

    // The fallback above left Level as the saved location, so this load asks for Level at once.
    // With nothing further to fall back to, the error reaches the caller, and no session object
    // may stay behind.
    _services->failing = {"Level"};
    auto failed = LoadLevel(Load(kNoSplash, false));
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_EQ(FailureOf(failed), "System.InvalidOperationException: The scene 'Level' is broken.");
    EXPECT_FALSE(_manager->CurrentSession());
    EXPECT_FALSE(Engine::FindAnyObjectByType<GameSession>());
}

// The save never gives an empty location (it falls back to its default one), so the load's
// error for one is not reachable from here.
TEST_F(GameManagerLevelTest, TheLoadsErrorsUseTheirTexts) {
    // The handle reports success but no scene appears. The error names Island_2, so this case is
    // not retried with Level the way a throwing load is.
    _services->hollow = {"Island_2"};
    auto invalid = LoadLevel(Load(kNoSplash, false));
    EXPECT_EQ(FailureOf(invalid), "System.InvalidOperationException: Failed to prepare level "
                                  "'Island_2'. Scene 'Island_2 is invalid.'");

    _services->hollow.clear();
    _services->load = std::make_shared<Runtime::TaskCompletionSource<>>();
    auto orphaned = _manager->LoadLevelAsync(Load(kNoSplash, false), {});
    // The session already exists while the scene's load is held. Destroying it there, with a frame
    // for the destruction to take effect, makes the load go on without one.
    Engine::Object::Destroy(_manager->CurrentSession()->SceneObject().Get());
    StepFrame();
    _services->load->SetResult();
    StepFrames(2);
    EXPECT_EQ(FailureOf(orphaned), "System.NullReferenceException: Current GameSession is null.");
}

TEST_F(GameManagerLevelTest, ARestartSavesThenReloadsUnderTheSplashAndCallsBackAfterIt) {
    const auto hud = AddHud();
    static_cast<void>(LoadLevel(Load(kNoSplash, false)));
    _manager->RunLevel();
    EXPECT_EQ(hud->SettingsButtonMode(), SettingsScreenMode::Pause);
    // Notes whether the level is still running when the splash covers the screen. "yes" is
    // expected, because the stop comes after the cover, where the player cannot see it.
    _manager->OnTransitSplashFullCover.Add([this] {
        _log->push_back(std::string("covered, running: ")
                        + (_manager->IsLevelRunning() ? "yes" : "no"));
    });
    SavingOf(*CurrentSave()).Add([this] { _log->push_back("save"); });
    _log->clear();

    _manager->RestartLevel(Load(SplashTransition::ViewStyle::Raid, false));
    EXPECT_TRUE(hud->TransitionSplashVisible());
    // Enough frames for the splash to cover the screen, the scene to unload and load again, and
    // the splash to go away.
    StepFrames(12);
    // The stop before the unload hides the tutorial overlays with the HUD.
    EXPECT_EQ(*_log, (std::vector<std::string>{"island progress", "save", "covered, running: yes",
                                               "hide tutorials", "unload Island_2", "load Island_2",
                                               "level loaded, session heard: yes", "story Island_2",
                                               "banner"}));
    EXPECT_FALSE(hud->TransitionSplashVisible());
    // A restart does not set the level running again; that takes another RunLevel.
    EXPECT_FALSE(_manager->IsLevelRunning());
    EXPECT_EQ(hud->SettingsButtonMode(), SettingsScreenMode::Settings);  // the restart's callback

    // Without a splash nothing covers the screen.
    _log->clear();
    bool calledBack = false;
    _manager->ReloadLevel(Load(kNoSplash, false), [&calledBack] { calledBack = true; });
    EXPECT_FALSE(hud->TransitionSplashVisible());
    StepFrames(4);
    EXPECT_TRUE(calledBack);
    // The first entry is the unload: ReloadLevel itself does not compute the progress or save
    // first, as RestartLevel does.
    EXPECT_EQ(_log->front(), "unload Island_2");
}

// The quit cancels the global work after the manager's scene has gone: a reload still waiting
// under the splash unwinds without touching the manager or calling back.
TEST_F(GameManagerLevelTest, AReloadCancelledAfterTheManagerWentEndsQuietly) {
    const auto hud = AddHud();
    static_cast<void>(LoadLevel(Load(kNoSplash, false)));
    bool calledBack = false;
    _manager->ReloadLevel(Load(SplashTransition::ViewStyle::Default, false),
                          [&calledBack] { calledBack = true; });
    Engine::Object::Destroy(_manager->SceneObject().Get());
    _manager = {};
    // A frame this short leaves the reload waiting under the splash while the manager's object
    // goes. Only then is the global work cancelled, which is the order the test is about.
    StepFrame(0.01f);
    Halden::Threading::EngineCancellationTokenSource::CancelGlobal();
    StepFrames(12);
    EXPECT_FALSE(calledBack);
}

TEST_F(GameManagerLevelTest, AFailedReloadIsLoggedUncoversAndCallsBackAndASecondReloadWaits) {
    const auto hud = AddHud();
    static_cast<void>(LoadLevel(Load(kNoSplash, false)));
    // Set only after the first load, so there is a running location to reload from. Both names
    // fail, which makes the reload and its fallback to Level fail in turn.
    _services->failing = {"Island_2", "Level"};
    Runtime::ConsoleCapture console;
    int callbacks = 0;
    _manager->ReloadLevel(Load(SplashTransition::ViewStyle::Default, false),
                          [&callbacks] { ++callbacks; });
    // The first reload is still under way, so this one is turned down with a warning. Its callback
    // runs all the same, so a caller waiting for it is not left hanging.
    _manager->ReloadLevel(Load(kNoSplash, false), [&callbacks] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);  // refused at once
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);

    StepFrames(12);
    // The failed reload calls back too, making two. The logged error names Level and not Island_2,
    // because the fallback's failure is the one that ends the reload.
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(hud->TransitionSplashVisible());
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[1].type, Runtime::LogType::Exception);
    EXPECT_NE(console.Entries()[1].message.find("The scene 'Level' is broken."), std::string::npos);
    EXPECT_FALSE(_manager->CurrentSession());
}

}  // namespace
}  // namespace Game
