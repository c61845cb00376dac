/*
 * Takes the game through launch, initialisation, teardown and the loading, reloading and stopping
 * of levels. LaunchAsync prepares the services and the input set and hands over to InitAsync,
 * which starts the managers in a fixed order and then loads the current level; DeinitAsync takes
 * this state down again. A level consists of a scene handle and a session: LoadLevelAsync sets
 * both, UnloadLevelAsync clears both, and a reload runs one after the other. The joystick's map is
 * off while a level loads and comes on when the level runs.
 */
#include "game/play/game_manager.h"

#include <array>
#include <exception>
#include <string_view>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "extensions/sound/i_audio_service.h"
#include "extensions/sound/i_haptic_service.h"
#include "game/clock/time_manager.h"
#include "game/play/app_splash.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/service_singleton.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/bootstrap_logger.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/time_scale_manager.h"
#include "hud/tutorial_controller.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "ui/screens/ui_camera.h"

namespace Game {

namespace {

// Without a current bootstrap logger the text is dropped.
void Log(std::string_view text) {
    if (const auto& logger = Loomwork::Loggers::BootstrapLogger::Current()) {
        logger->Log(Runtime::LogType::Log, text);
    }
}

// Logs the manager's line, then starts or stops it.
void Initialize(std::string_view manager) {
    // The line is written before the work, so if a manager fails to start, the log ends with its
    // name.
    Log(" - Init " + std::string(manager));
    GameManagerServices::Current().Initialize(manager);
}

// The splash band: set to its start, then animated towards its end while the band's work runs.
void Band(float start, float end) {
    // Jumping to the start makes up for an animation that had not reached its end. The bands join
    // without gaps: 0.55 to 0.6, to 0.68, to 0.75, to 0.99.
    GameManager::SetLoadingProgress(start);
    GameManager::AnimateLoadingProgerssTo(end);
}

// Gives an empty reference when there is no UI camera, so callers test the result before using it.
Engine::Ref<Engine::Camera> UiCamera() {
    auto uiCamera = Loomwork::UICamera::Instance();
    return uiCamera ? uiCamera->Camera() : Engine::Ref<Engine::Camera>();
}

// The special offers the debug handler marks as shown, in their order.
constexpr std::array<std::string_view, 53> kTestOffers = {
    "coneoffer",      "fishsetoffer",    "oysteroffer",     "seaoffer",        "oceanoffer",
    "marineoffer",    "cornoffer",       "funnyfarmoffer",  "hunterpack",      "builderpack",
    "planterpack",    "stalagmiteoffer", "tastyoffer",      "shinyoffer",      "jewelryoffer",
    "juicyoffer",     "poisonousoffer",  "liquidoffer",     "cocoaoffer",      "roastedcoffeeoffer",
    "caneoffer",      "sugaroffer",      "sugarsyrupoffer", "avocadooffer",    "oliveoffer",
    "berryoffer",     "jamoffer",        "sunfloweroffer",  "tomatooffer",     "chipsoffer",
    "nailoffer",      "bananaoffer",     "bamboooffer",     "blackplankoffer", "copperoffer",
    "horseshoeoffer", "freshoffer",      "popcornoffer",    "anviloffer",      "candyoffer",
    "rubberoffer",    "sauceoffer",      "rosewoodoffer",   "paintoffer",      "inkoffer",
    "seedsoffer",     "seafoodoffer",    "mustardoffer",    "ketchupoffer",    "perfumeoffer",
    "paperoffer",     "cedaroffer",      "ratatouilleoffer"};

}  // namespace

// Reacts to a chord: the offers key pressed while the options key is held. The other cheat keys
// have empty methods because the interface demands them.
class GameManager::OffersDebugHandler final : public ICheatsActions {
public:
    explicit OffersDebugHandler(GameInputActions& input)
        : _optionsKey(input.Cheats().OptionsKey()) {}

    void OnOptionsKey(Engine::Input::InputAction&) override {}

    void OnOffersKey(Engine::Input::InputAction& context) override {
        // The method is called for started and cancelled as well; letting only performed through
        // runs the list once per press. The options key is a separate action and is polled, so it
        // must already be down at that moment.
        if (context.Phase() != Engine::Input::InputActionPhase::Performed
            || !_optionsKey->IsPressed()) {
            return;
        }
        for (std::string_view offer : kTestOffers) {
            GameManagerServices::Current().SpecialOfferWasShown(std::string(offer));
        }
        Runtime::Console::Log("Test offers was added!");
    }

    void OnMissionKey(Engine::Input::InputAction&) override {}

    void OnQuestKey(Engine::Input::InputAction&) override {}

private:
    std::shared_ptr<Engine::Input::InputAction> _optionsKey;
};

Runtime::Task<> GameManager::LaunchAsync(Runtime::CancellationToken cancellation) {
    GameManagerServices& services = GameManagerServices::Current();
    GameSettings& settings = GameSettings::Get();
    Log(" - App launch pre-actions");
    // The normal mask is remembered here because SetHideUI restores it and HideUI compares against
    // it.
    if (auto camera = UiCamera()) {
        _uiCullingMask = camera->CullingMask();
    }
    services.TrackMigrationIssues();
    _input = std::make_shared<GameInputActions>();
    services.SetGamepadInputActions(_input);
    if (settings.IsDevelopmentBuild()) {
        _input->Cheats().Enable();
        // The map holds its listeners weakly, so this member is what keeps the handler alive. A
        // handler held only by a local would drop out at its next notification.
        _debugHandler = std::make_shared<OffersDebugHandler>(*_input);
        _input->Cheats().AddCallbacks(_debugHandler);
    }
    services.InitializeAudio();
    auto save = CurrentSave();
    // The money is granted on a first launch only, with the amount the settings hold before the
    // overrides below are applied.
    if (AreaOf<Loomwork::LoomGameSaveData>(*save).IsFirstLaunch()) {
        AreaOf<ResourceStorageArea>(*save).SetMoney(settings.StartingMoney(), "starting_money");
    }
    Log(" - Apply GameSettings overrides");
    // The overrides go in before the first manager is started, so managers that read the settings
    // while starting find the overridden values.
    GameSettingsRemoteConfig::ApplySectionOverrides(settings);
    settings.ApplyMissionOverrides();
    Initialize("OfferWall Manager");
    Initialize("AdsService");
    Log(" - Init TimeManager");
    TimeManager::Initialize();
    Initialize("TimeScaleManager");
    TimeScaleManager::Initialize();
    Initialize("MonumentManager");
    Runtime::Task<> init = InitAsync(GameReinitSource::Launch, cancellation);
    // An exception or a cancellation from InitAsync leaves the method here, so the post-actions
    // run only after a complete initialisation.
    co_await init;
    Log(" - App launch post-actions");
    if (services.IsCloudSaveReady()) {
        services.RunCloudSaves();
    }
    services.ComposeUpdateInfoMail();
}

// Serves both the launch and the applying of a cloud save; `source` selects the extra steps of the
// latter. The order of the managers is part of the method's contract: they are started one by one,
// and the level is loaded only after the last of them.
Runtime::Task<> GameManager::InitAsync(GameReinitSource source,
                                       Runtime::CancellationToken cancellation) {
    GameManagerServices& services = GameManagerServices::Current();
    auto save = CurrentSave();
    Band(0.55f, 0.6f);
    Log(" - Game init pre-actions");
    services.ValidateReviewStatus();
    // The applied save may hold other sound and haptic choices than the ones the running services
    // use, so they are passed on again.
    if (source == GameReinitSource::CloudSaveApplying) {
        using Halden::Ioc::ServiceNullableSingleton;
        // The service lookups are made only when there is an app host; without one both pointers
        // stay null and their blocks are skipped.
        const bool hosted = Halden::AppHost::Instance() != nullptr;
        if (auto audio =
                hosted ? ServiceNullableSingleton<Loomwork::IAudioService>::Instance() : nullptr) {
            audio->SetMuteMusic(AreaOf<Loomwork::LoomGameSaveData>(*save).MuteMusic());
            audio->SetMuteSfx(AreaOf<Loomwork::LoomGameSaveData>(*save).MuteSfx());
        }
        if (auto haptic =
                hosted ? ServiceNullableSingleton<Loomwork::IHapticService>::Instance() : nullptr) {
            haptic->SetIsEnabled(AreaOf<Loomwork::LoomGameSaveData>(*save).IsHapticEnabled());
        }
        MissionsArea& missions = AreaOf<MissionsArea>(*save);
        missions.ResetMissionTracked(missions.CurrentMission());
    }
    services.SetTutorialsCamera();
    // The joystick enabled here does not stay on for the load: LoadLevelAsync switches its map off
    // again, and RunLevel brings it back.
    if (_input) {
        _input->Enable();
        _input->UI().Enable();
        _input->Player().Enable();
    }
    // Calls the service directly, so this start leaves no line in the log, unlike the ones around
    // it.
    services.Initialize("GameplayCamera");
    Initialize("GameplayData");
    Initialize("MissionsManager");
    Band(0.6f, 0.68f);
    Initialize("VipDailyRewardHandler");
    Initialize("MinerDailyRewardHandler");
    Initialize("StoreManager");
    Initialize("HUD");
    Log(" - Reset current island position");
    AreaOf<LocationArea>(*save).ResetCurrentIslandPosition();
    Initialize("FarmPassNotificationsHandler");
    Initialize("BackpacksManager");
    Log(" - Init WardrobeController");
    SetWardrobeController(services.CreateWardrobeController(*this));
    Log(" - Init BuildingsViewController");
    _buildingsViewController = services.CreateBuildingsViewController(*this);
    Log(" - Init GameEventsController");
    // The setter is used instead of a plain assignment so that GameEventsControllerChanged is
    // raised.
    SetGameEventsController(services.CreateGameEventsController(*this));
    Band(0.68f, 0.75f);
    for (std::string_view manager :
         {"UserProfileCloudSyncManager", "MedalsManager", "AchievementManager", "TeleportManager",
          "ClansManager", "LeaderboardsManager", "RegattaManager", "FacadeStoreService"}) {
        Initialize(manager);
    }
    if (source == GameReinitSource::CloudSaveApplying) {
        services.CalculatePurchaseBasedLevelProgress();
    }
    Band(0.75f, 0.99f);
    Log(" > LoadLevelAsync");
    // With GoToLevelIfNotDownloaded set, a location that is not on the device is replaced by
    // LocationArea::LevelName while its download goes on in the background. Start-up thus does not
    // wait for that download.
    Runtime::Task<> load = LoadLevelAsync({.EnemyLevelMode = EnemyLevelMode::Default,
                                           .TransitionStyle = SplashTransition::ViewStyle::Default,
                                           .GoToLevelIfNotDownloaded = true},
                                          cancellation);
    co_await load;
    SetSettingsButtonState();
    Log(" < LoadLevelAsync");
    SetLoadingProgress(0.99f);
    for (std::string_view handler : {"VipDailyRewardHandler", "MinerDailyRewardHandler"}) {
        Log(" - Check " + std::string(handler));
        services.CheckDailyReward(handler);
    }
    Log(" - RewardsHandler.SyncRewards");
    services.SyncRewards();
    Log(" - Invoke DeferredSceneBehaviour events.");
    // The deferred events are let go only now, with the managers started and the level loaded.
    // DeinitAsync sets the deferred flag again for the next round.
    Loomwork::DeferredSceneBehaviour::InvokeDeferredEvents();
    SetLoadingProgress(1);
}

// Scenes are unloaded before the managers are stopped, so that objects of a level are gone by the
// time the managers they may use go down.
Runtime::Task<> GameManager::DeinitAsync(Runtime::CancellationToken cancellation) {
    GameManagerServices& services = GameManagerServices::Current();
    services.TrackLevelFailed();
    services.HideTutorials();
    services.ForbidRemoteOffersSync();
    services.Deinitialize("GameplayCamera");
    services.RemoveOpenScreens();
    Runtime::Task<> unload = UnloadScenesAsync(cancellation);
    // If the unload is cancelled or refused, the exception leaves the method here and the managers
    // below stay initialised.
    co_await unload;
    for (std::string_view manager :
         {"RegattaManager", "FacadeStoreService", "LeaderboardsManager", "ClansManager",
          "UserProfileCloudSyncManager", "MonumentManager", "TeleportManager", "AchievementManager",
          "MedalsManager"}) {
        services.Deinitialize(manager);
    }
    if (_gameEventController) {
        _gameEventController->Dispose();
    }
    // Done after Dispose, so listeners hear of the null controller once the old one has finished
    // its work.
    SetGameEventsController(nullptr);
    // The loop takes the members' addresses, so the reset clears the fields themselves. Buildings
    // go before wardrobe, the reverse of their creation in InitAsync.
    for (auto* controller : {&_buildingsViewController, &_wardrobeController}) {
        if (*controller) {
            (*controller)->Dispose();
            controller->reset();
        }
    }
    for (std::string_view manager :
         {"UpgradeController", "BackpacksManager", "FarmPassNotificationsHandler", "HUD",
          "StoreManager", "MinerDailyRewardHandler", "VipDailyRewardHandler",
          "QuestMissionsManager", "PassMissionsManager", "MissionsManager"}) {
        services.Deinitialize(manager);
    }
    GameSettings::Get().ResetFarmPassCache();
    Loomwork::DeferredSceneBehaviour::SetDeferredFlag();
}

bool GameManager::IsLevelRunning() const {
    return _currentSession && _currentSession->IsRunning();
}

Runtime::Task<> GameManager::LoadLevelAsync(GameSession::Parameters parameters,
                                            Runtime::CancellationToken cancellation) {
    GameManagerServices& services = GameManagerServices::Current();
    if (_input) {
        // Movement stays off from here until RunLevel enables the map again.
        _input->Player().Disable();
    }
    // The session and the factory set exist before the level's scene does; MoveIntoLevelScene
    // carries both over once the scene is loaded.
    _currentSession = GameSession::Create();
    const Engine::Ref<Engine::SceneObject> factorySet = services.CreateLevelFactorySet();
    std::exception_ptr failure;
    try {
        Runtime::Task<> load = LoadCurrentLocationAsync(parameters, cancellation);
        co_await load;
        MoveIntoLevelScene(factorySet);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Nothing of a failed load stays behind in the persistent scene.
        if (_currentSession) {
            Engine::Object::Destroy(_currentSession->SceneObject().Get());
        }
        if (factorySet) {
            Engine::Object::Destroy(factorySet.Get());
        }
        // With the reference cleared, IsLevelRunning answers false and RunLevel returns at once
        // after a failed load.
        _currentSession = {};
        std::rethrow_exception(failure);
    }
    const std::string sceneName = _levelSceneHandle->SceneName();
    // The session hears of the load before the event is raised, so the event's listeners meet a
    // session that already has its parameters.
    _currentSession->OnLevelLoaded(parameters);
    OnLevelLoaded.Raise();
    services.ShowStoryDialogIfRequired(sceneName);
    services.ShowAdsBanner();
}

// Needs the handle that LoadCurrentLocationAsync stores. What it throws is caught in
// LoadLevelAsync, which then destroys the session and the factory set.
void GameManager::MoveIntoLevelScene(const Engine::Ref<Engine::SceneObject>& factorySet) {
    const std::string sceneName = _levelSceneHandle->SceneName();
    // The session was created before the load was awaited and may have been cleared in the
    // meantime.
    if (!_currentSession) {
        throw Runtime::NullReferenceException("Current GameSession is null.");
    }
    const Engine::Scene scene = Engine::SceneManager::GetSceneByName(sceneName);
    if (!scene.IsLoaded()) {
        throw Runtime::InvalidOperationException("Failed to prepare level '" + CurrentLevelName()
                                                 + "'. Scene '" + sceneName + " is invalid.'");
    }
    Engine::SceneManager::MoveGameObjectToScene(*_currentSession->SceneObject(), scene);
    if (factorySet) {
        Engine::SceneManager::MoveGameObjectToScene(*factorySet, scene);
    }
}

Runtime::Task<> GameManager::LoadCurrentLocationAsync(const GameSession::Parameters& parameters,
                                                      Runtime::CancellationToken cancellation) {
    GameManagerServices& services = GameManagerServices::Current();
    // The HUD's transition splash shows the load's progress while it covers the screen.
    std::shared_ptr<Loomwork::Addressable::IOperationProgress> progress;
    // Without a HUD or its splash the progress stays null and is passed on like that.
    if (const auto hud = GameHudManager::Instance(); hud && hud->LoadingSplash()) {
        progress = hud->LoadingSplash().Shared();
    }
    if (CurrentLevelName().empty()) {
        throw Runtime::ArgumentException("GameManager.CurrentLevelName is null or empty.");
    }
    std::shared_ptr<ISceneHandle> handle = services.CreateLevelSceneHandle(CurrentLevelName());
    if (parameters.GoToLevelIfNotDownloaded) {
        Runtime::Task<bool> check = handle->IsDownloadedAsync(cancellation);
        if (!co_await check) {
            // Runs detached under the global token and not under `cancellation`, so the download
            // goes on when this load ends or is cancelled.
            Halden::Threading::TaskExtensions::Forget(handle->DownloadAsync(
                nullptr, nullptr, Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
            // Travelling changes the saved location, so the handle has to be made anew for the new
            // name.
            SetCurrentLevelName(std::string(LocationArea::LevelName), TravelType::ForceTravel);
            handle = services.CreateLevelSceneHandle(std::string(LocationArea::LevelName));
        }
    }
    // A catch handler may not contain co_await, so the exception is carried out of it and the
    // fallback load is awaited below.
    std::exception_ptr failure;
    try {
        Runtime::Task<> load = handle->LoadAsync(progress, nullptr, cancellation);
        co_await load;
    } catch (const Runtime::OperationCanceledException&) {
        throw;  // a cancelled load is no reason to travel
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The fallback location itself has failed; travelling there would only repeat the same
        // load, so the error goes to the caller.
        if (CurrentLevelName() == LocationArea::LevelName) {
            std::rethrow_exception(failure);
        }
        SetCurrentLevelName(std::string(LocationArea::LevelName), TravelType::ForceTravel);
        handle = services.CreateLevelSceneHandle(std::string(LocationArea::LevelName));
        // A failure of this second load is not caught here and reaches LoadLevelAsync.
        Runtime::Task<> fallback = handle->LoadAsync(progress, nullptr, cancellation);
        co_await fallback;
    }
    // Stored only after a successful load, so a failed one does not replace the handle held
    // before.
    _levelSceneHandle = std::move(handle);
}

// With no handle there is nothing to await and only the references are cleared, so a second call
// changes nothing. If the unload throws, handle and session both stay as they were.
Runtime::Task<> GameManager::UnloadLevelAsync() {
    if (_levelSceneHandle) {
        Runtime::Task<> unload = _levelSceneHandle->UnloadAsync();
        co_await unload;
    }
    _levelSceneHandle.reset();
    _currentSession = {};
}

Runtime::Task<> GameManager::ReloadLevelAsync(GameSession::Parameters parameters,
                                              Runtime::CancellationToken cancellation) {
    // The style None leaves `hud` empty, which skips the curtain steps below and reloads without a
    // cover.
    const auto hud = parameters.TransitionStyle != SplashTransition::ViewStyle::None
                         ? GameHudManager::Instance()
                         : Engine::Ref<GameHudManager>();
    std::exception_ptr failure;
    try {
        if (hud) {
            Runtime::Task<> cover =
                hud->ShowTransitionSplashAsync(parameters.TransitionStyle, cancellation);
            co_await cover;
            // Raised when the curtain covers the screen and before the old level is stopped, so
            // listeners can still change things unseen.
            OnTransitSplashFullCover.Raise();
        }
        // Has to come before the unload, which clears the session that StopLevel works on.
        StopLevel(false);
        Runtime::Task<> unload = UnloadLevelAsync();
        co_await unload;
        Runtime::Task<> load = LoadLevelAsync(parameters, cancellation);
        co_await load;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (hud) {
            hud->HideTransitionSplash(nullptr);  // never leave the player under the curtain
        }
        std::rethrow_exception(failure);
    }
    if (hud) {
        // Awaited, so with a curtain the reload counts as finished only when the level is visible
        // again.
        Runtime::Task<> uncover = hud->HideTransitionSplashAsync(cancellation);
        co_await uncover;
    }
}

void GameManager::ReloadLevel(GameSession::Parameters parameters, std::function<void()> callback) {
    if (_reloading) {
        Runtime::Console::LogWarning("A level reload is running already; this one is refused.");
        // A refused caller still gets its callback, and gets it at once, so code waiting for the
        // end of a reload is not left hanging.
        if (callback) {
            callback();
        }
        return;
    }
    Halden::Threading::TaskExtensions::Forget(
        ReloadAndReportAsync(parameters, std::move(callback)));
}

Runtime::Task<> GameManager::ReloadAndReportAsync(GameSession::Parameters parameters,
                                                  std::function<void()> callback) {
    // The quit cancels a reload under way after the manager has gone with its scene: then
    // nothing is left to report to.
    const std::weak_ptr<GameManager> alive = Engine::Ref<GameManager>::From(this).Shared();
    // Set before the first await and cleared after the last, so ReloadLevel turns away requests
    // that arrive in between.
    _reloading = true;
    std::exception_ptr failure;
    try {
        Runtime::Task<> reload = ReloadLevelAsync(
            parameters, Halden::Threading::EngineCancellationTokenSource::GlobalToken());
        co_await reload;
    } catch (const Runtime::OperationCanceledException&) {
    } catch (...) {
        failure = std::current_exception();
    }
    // Must precede any use of a member, since the manager may be gone by now. The weak pointer is
    // a local of the coroutine and not part of the manager, so it can still be asked.
    if (alive.expired()) {
        co_return;
    }
    // Cleared before the callback runs, so the callback may itself ask for another reload.
    _reloading = false;
    if (failure) {
        Runtime::Console::LogException(failure);
    }
    // Runs after success, failure and cancellation alike and gets no word of which it was; a
    // failure shows only in the log.
    if (callback) {
        callback();
    }
}

void GameManager::RestartLevel(GameSession::Parameters parameters) {
    GameManagerServices::Current().CalculatePurchaseBasedLevelProgress();
    // The save is written before the reload starts, so progress up to the restart does not depend
    // on how the reload ends.
    SaveCurrentSafely();
    ReloadLevel(parameters, &GameManager::SetSettingsButtonState);
}

void GameManager::RunLevel() {
    // Does nothing without a session or when the level runs already, so the joystick is not
    // enabled outside a level that is about to run.
    if (IsLevelRunning() || !_currentSession) {
        return;
    }
    if (const auto hud = GameHudManager::Instance()) {
        hud->SetSettingsButtonMode(SettingsScreenMode::Pause);
    }
    if (_input) {
        _input->Player().Enable();
    }
    _currentSession->RunLevel();
}

void GameManager::StopLevel(bool /*isWin*/) {
    // A level that is not running is left alone, which lets ReloadLevelAsync call this without a
    // check of its own.
    if (!IsLevelRunning()) {
        return;
    }
    if (_input) {
        _input->Player().Disable();
    }
    _currentSession->StopLevel();
}

Runtime::Task<> GameManager::UnloadScenesAsync(Runtime::CancellationToken cancellation) {
    // Scenes leave the list as they unload, so the same index is looked at again after each.
    int index = 0;
    // With Main, A and B loaded, index 0 is Main and is passed over. A is unloaded at index 1, B
    // moves up to index 1 and is unloaded next; the count is then 1 and the loop ends.
    while (index < Engine::SceneManager::SceneCount()) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(index);
        if (!scene.IsLoaded() || scene.Name() == "Main") {
            ++index;
            continue;
        }
        // A refused unload would never be done: fail instead of waiting for ever.
        if (!Engine::SceneManager::UnloadScene(scene)) {
            throw Runtime::InvalidOperationException("The scene '" + scene.Name()
                                                     + "' cannot be unloaded.");
        }
        // The wait ends when the list has become shorter or another scene has moved to this index.
        // Cancellation is checked on each pass, so a wait that drags on can be broken off.
        while (index < Engine::SceneManager::SceneCount()
               && Engine::SceneManager::GetSceneAt(index) == scene) {
            cancellation.ThrowIfCancellationRequested();
            co_await Runtime::Yield();
        }
    }
}

// Hidden means that the mask differs from the one remembered at launch. Without a UI camera the
// answer is false.
bool GameManager::HideUI() const {
    auto camera = UiCamera();
    return camera && camera->CullingMask() != _uiCullingMask;
}

void GameManager::SetHideUI(bool hide) {
    if (auto camera = UiCamera()) {
        // A mask of 0 selects no layer, so the camera draws nothing; the camera itself stays
        // enabled.
        camera->SetCullingMask(hide ? 0 : _uiCullingMask);
    }
}

const std::string& GameManager::CurrentLevelName() {
    return CurrentSaveArea<LocationArea>()->CurrentLocation();
}

void GameManager::SetCurrentLevelName(const std::string& location, TravelType travelType,
                                      std::string_view spawnPoint) {
    const std::shared_ptr<LocationArea> save = CurrentSaveArea<LocationArea>();
    // Travelling to the present location raises no event and leaves the travel type and the spawn
    // point in the save untouched.
    if (location == save->CurrentLocation()) {
        return;
    }
    // Raised before the save is changed, so a listener can still read the old location through
    // CurrentLevelName while it receives the new one.
    OnStartLocationChange.Raise(location);
    save->SetCurrentLocation(location, travelType, spawnPoint);
}

void GameManager::SetSettingsButtonState() {
    if (const auto hud = GameHudManager::Instance()) {
        hud->SetSettingsButtonMode(SettingsScreenMode::Settings);
    }
}

void GameManager::SetLoadingProgress(float progress) {
    if (auto splash = AppSplash::Current()) {
        splash->SetProgress(progress);
    }
}

void GameManager::AnimateLoadingProgerssTo(float target) {
    if (auto splash = AppSplash::Current()) {
        splash->AnimateProgressTo(target);
    }
}

void GameManager::SetGameEventsController(std::shared_ptr<IGameEventsController> controller) {
    // Setting the same controller again raises nothing. A quit after DeinitAsync therefore does
    // not announce the null controller twice.
    if (controller == _gameEventController) {
        return;
    }
    // The member is updated before the event, so listeners that come back to the manager find the
    // new controller.
    _gameEventController = std::move(controller);
    GameEventsControllerChanged.Raise(_gameEventController);
}

void GameManager::OnApplicationPause(bool paused) {
    GameManagerServices& services = GameManagerServices::Current();
    if (paused) {
        services.OnEnterBackground();
        if (_gameEventController) {
            _gameEventController->TryReleaseChallengeMissions();
        }
        return;
    }
    if (_gameEventController) {
        _gameEventController->UpdateEvents();
    }
    // The one handler's presence stands for both, as InitAsync starts the two one after the other.
    // A resume without it checks no rewards.
    if (services.HasVipDailyRewardHandler()) {
        services.CheckDailyReward("VipDailyRewardHandler");
        services.CheckDailyReward("MinerDailyRewardHandler");
    }
}

// Within the class this method's name hides the type's, hence the Game:: in front of the type.
const Engine::Ref<Game::TutorialController>& GameManager::TutorialController() {
    return Game::TutorialController::Instance();
}

// Synchronous, so it awaits no scene unload as DeinitAsync does: tutorials are hidden at once,
// then the events controller is disposed of and its listeners are told.
void GameManager::OnApplicationQuit() {
    if (const Engine::Ref<Game::TutorialController>& tutorials = TutorialController()) {
        tutorials->HideAllImmediate();
    }
    if (_gameEventController) {
        _gameEventController->Dispose();
    }
    SetGameEventsController(nullptr);
}

}  // namespace Game
