#include "game/play/game_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "game/clock/time_manager.h"
#include "game/play/app_splash.h"
#include "host/app_host/app_host.h"
#include "host/framework/bootstrap_logger.h"
#include "host/framework/loom_game_save_data.h"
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
#include "platform/runtime/console.h"
#include "platform/runtime/task_completion_source.h"
#include "save/game_save_data.h"
#include "settings/game_settings.h"
#include "ui/screens/ui_camera.h"

namespace Game {
namespace {

using Log = std::shared_ptr<std::vector<std::string>>;

// The bootstrap log's lines, in the same list as the services' calls.
class LogRecorder final : public Loomwork::Loggers::IBootstrapLoggerExtension {
public:
    explicit LogRecorder(Log log) : _log(std::move(log)) {}

    void LoggerStarted() override {}

    void LoggerStopped() override {}

    void MessageReceived(Runtime::LogType, Runtime::TimeSpan, std::string_view message) override {
        _log->emplace_back(message);
    }

    void MessageLogged(std::string_view) override {}

private:
    Log _log;
};

class RecordingController final : public IGameEventsController {
public:
    explicit RecordingController(Log log) : _log(std::move(log)) {}

    void Dispose() override { _log->push_back("dispose events"); }

    void TryReleaseChallengeMissions() override { _log->push_back("release challenges"); }

    void UpdateEvents() override { _log->push_back("update events"); }

private:
    Log _log;
};

class RecordingServices final : public GameManagerServices {
public:
    explicit RecordingServices(Log log) : _log(std::move(log)) {}

    void Initialize(std::string_view manager) override { Write("init ", manager); }

    void Deinitialize(std::string_view manager) override { Write("deinit ", manager); }

    void TrackMigrationIssues() override { Write("track migration issues"); }

    void SetGamepadInputActions(const std::shared_ptr<GameInputActions>& input) override {
        Write(input ? "gamepad input" : "no gamepad input");
    }

    void InitializeAudio() override { Write("audio glue"); }

    bool IsCloudSaveReady() const override { return true; }

    void RunCloudSaves() override { Write("cloud saves"); }

    void ComposeUpdateInfoMail() override { Write("update mail"); }

    void ValidateReviewStatus() override { Write("review status"); }

    void SetTutorialsCamera() override { Write("tutorials camera"); }

    void SpecialOfferWasShown(const std::string& offerId) override { offers.push_back(offerId); }

    void CalculatePurchaseBasedLevelProgress() override { Write("island progress"); }

    std::shared_ptr<IGameEventsController> CreateGameEventsController(GameManager&) override {
        return std::make_shared<RecordingController>(_log);
    }

    Runtime::Task<> LoadLevelAsync(GameManager&, Runtime::CancellationToken) override {
        Write("load level");
        return load ? load->Task() : Runtime::Task<>::CompletedTask();
    }

    void CheckDailyReward(std::string_view handler) override { Write("check ", handler); }

    void SyncRewards() override { Write("sync rewards"); }

    void TrackLevelFailed() override { Write("level failed"); }

    void HideTutorials() override { Write("hide tutorials"); }

    void ForbidRemoteOffersSync() override { Write("forbid offers sync"); }

    void RemoveOpenScreens() override { Write("remove screens"); }

    std::shared_ptr<Runtime::TaskCompletionSource<>> load;
    std::vector<std::string> offers;

private:
    void Write(std::string_view what, std::string_view name = {}) {
        _log->push_back(std::string(what) + std::string(name));
    }

    Log _log;
};

class GameManagerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameManagerTest() {
        Restart();  // the data folders reset the process once more
        Engine::Tweens::Install();
        Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [] { return std::make_shared<GameSettings>(); });
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(
            GameSaveData::CreateDataProvider());
        GameManagerServices::SetCurrent(_services);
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
        for (int second = 0; second < 20 && !TimeManager::IsSynchronized(); ++second) {
            StepFrame(1);
        }
        EXPECT_TRUE(TimeManager::IsSynchronized());
        GameManagerServices::SetCurrent(nullptr);
    }

    Engine::ScopedTestFolders _folders;
    Log _log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingServices> _services = std::make_shared<RecordingServices>(_log);
    std::shared_ptr<Loomwork::Loggers::BootstrapLogger> _logger;
    Engine::Ref<GameManager> _manager;
};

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
                                             "load level",
                                             " < LoadLevelAsync",
                                             " - Check VipDailyRewardHandler",
                                             "check VipDailyRewardHandler",
                                             " - Check MinerDailyRewardHandler",
                                             "check MinerDailyRewardHandler",
                                             " - RewardsHandler.SyncRewards",
                                             "sync rewards",
                                             " - Invoke DeferredSceneBehaviour events."};

TEST_F(GameManagerTest, LaunchRunsEveryStepInItsFixedOrder) {
    auto launch = _manager->LaunchAsync({});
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
    expected.insert(expected.end(), kInitSteps.begin(), kInitSteps.end());
    expected.insert(expected.end(), {" - App launch post-actions", "cloud saves", "update mail"});
    EXPECT_EQ(*_log, expected);
    EXPECT_TRUE(_manager->GameEventsController());
}

TEST_F(GameManagerTest, TheStartingMoneyIsSetOnAFirstLaunchOnly) {
    auto save = GameSaveData::Instance();
    ASSERT_TRUE(save->IsFirstLaunch());
    save->SetMoney(5, "test");
    static_cast<void>(_manager->LaunchAsync({}));
    EXPECT_EQ(save->GetMoney(), GameSettings::Get().StartingMoney());

    save->SetIsFirstLaunch(false);
    save->SetMoney(5, "test");
    static_cast<void>(_manager->LaunchAsync({}));
    EXPECT_EQ(save->GetMoney(), 5);
}

TEST_F(GameManagerTest, TheSplashMovesThroughItsBandsOnRealTime) {
    auto splash = Engine::SceneObject::Create("Splash")->AddComponent<AppSplash>();
    splash->SetProgressAnimationSpeed(0.015f);
    _services->load = std::make_shared<Runtime::TaskCompletionSource<>>();
    Engine::Time::SetTimeScale(0);
    auto init = _manager->InitAsync(GameReinitSource::Launch, {});
    EXPECT_FLOAT_EQ(splash->Progress(), 0.75f);  // the last band starts while the island loads
    StepFrames(8, 0.25f);
    EXPECT_NEAR(splash->Progress(), 0.75f + 2 * 0.015f, 1e-4f);

    _services->load->SetResult();
    StepFrame(0);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(splash->Progress(), 1.0f);
}

TEST_F(GameManagerTest, DeinitUnloadsEveryOtherSceneAndStopsTheManagersForACloudSave) {
    for (const char* name : {"Main", "Level", "ScreenScene"}) {
        Engine::SceneManager::AddSceneToApplication(name);
        static_cast<void>(
            Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive));
    }
    StepFrames(2);
    static_cast<void>(_manager->InitAsync(GameReinitSource::Launch, {}));
    _log->clear();

    auto deinit = _manager->DeinitAsync({});
    StepFrames(3);
    ASSERT_TRUE(deinit.IsCompletedSuccessfully());
    std::vector<std::string> names;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        names.push_back(Engine::SceneManager::GetSceneAt(i).Name());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Main"});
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
    Halden::AppHost::AttachAppHost(host);
    auto audio = std::make_shared<Loomwork::Testing::RecordingAudioService>();
    auto haptics = std::make_shared<Loomwork::Testing::RecordingHapticService>();
    Loomwork::Testing::RegisterSoundServices(*host, audio, haptics);
    auto save = GameSaveData::Instance();
    save->SetMuteMusic(true);
    save->SetIsHapticEnabled(false);
    save->SetCurrentMission("m1");
    save->SetMissionTracked("m1");
    _log->clear();
    static_cast<void>(_manager->InitAsync(GameReinitSource::CloudSaveApplying, {}));
    EXPECT_FALSE(save->IsMissionTracked("m1"));  // so that its start is reported again
    EXPECT_TRUE(audio->MuteMusic());
    EXPECT_FALSE(audio->MuteSfx());
    EXPECT_FALSE(haptics->IsEnabled());
    EXPECT_NE(std::find(_log->begin(), _log->end(), "island progress"), _log->end());
    EXPECT_TRUE(_manager->GameEventsController());
}

TEST_F(GameManagerTest, AltWithIMarksTheTestOffersInDevelopmentBuildsOnly) {
    using Engine::Input::InputSystem;
    for (const auto configuration :
         {Loomwork::BuildConfiguration::Release, Loomwork::BuildConfiguration::Development}) {
        SCOPED_TRACE(static_cast<int>(configuration));
        _services->offers.clear();
        GameSettings::Get().SetBuildConfiguration(configuration);
        static_cast<void>(_manager->LaunchAsync({}));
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
        EXPECT_EQ(_services->offers.front(), "coneoffer");
        EXPECT_EQ(_services->offers.back(), "ratatouilleoffer");
        ASSERT_EQ(console.Entries().size(), 1u);
        EXPECT_EQ(console.Entries()[0].message, "Test offers was added!");
    }
}

TEST_F(GameManagerTest, InitialisationEnablesTheWholeInputSet) {
    static_cast<void>(_manager->LaunchAsync({}));
    const auto& input = _manager->InputActions();
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->Player().Enabled());
    EXPECT_TRUE(input->UI().Enabled());
    EXPECT_TRUE(input->Cheats().Enabled());
}

TEST_F(GameManagerTest, ANewLevelNameIsAnnouncedBeforeTheSaveStoresIt) {
    std::vector<std::string> heard;
    _manager->OnStartLocationChange.Add([&](const std::string& location) {
        heard.push_back(location + " while at " + GameManager::CurrentLevelName());
    });
    const std::string start = GameManager::CurrentLevelName();
    _manager->SetCurrentLevelName("Island_2", TravelType::Ship, "Pier");
    _manager->SetCurrentLevelName("Island_2", TravelType::Teleport);
    EXPECT_EQ(heard, std::vector<std::string>{"Island_2 while at " + start});
    EXPECT_EQ(GameManager::CurrentLevelName(), "Island_2");
    std::string point;
    ASSERT_TRUE(GameSaveData::Instance()->TryGetPlayerSpawnpoint("Island_2", point));
    EXPECT_EQ(point, "Pier");  // the repeated call stored nothing
}

TEST_F(GameManagerTest, ARefusedUnloadFailsInsteadOfWaitingForEver) {
    Engine::SceneManager::AddSceneToApplication("Level");
    static_cast<void>(Engine::SceneManager::LoadSceneAsync("Level"));
    StepFrames(2);
    auto deinit = _manager->DeinitAsync({});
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
    auto controller = std::make_shared<RecordingController>(_log);
    _manager->SetGameEventsController(controller);
    _manager->SetGameEventsController(controller);
    _manager->SetGameEventsController(nullptr);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerTest, HideUiRoundTripsThroughTheUiCameraMask) {
    auto object = Engine::SceneObject::Create("UICamera");
    auto camera = object->AddComponent<Engine::Camera>();
    camera->SetCullingMask(1 << 5);
    object->AddComponent<Loomwork::UICamera>()->SetCamera(camera);
    static_cast<void>(_manager->LaunchAsync({}));
    EXPECT_FALSE(_manager->HideUI());
    _manager->SetHideUI(true);
    EXPECT_TRUE(_manager->HideUI());
    EXPECT_EQ(camera->CullingMask(), 0);
    _manager->SetHideUI(false);
    EXPECT_FALSE(_manager->HideUI());
    EXPECT_EQ(camera->CullingMask(), 1 << 5);
}

}  // namespace
}  // namespace Game
