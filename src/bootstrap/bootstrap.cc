#include "bootstrap/bootstrap.h"

#include <utility>

#include "backend/client/device_id_authenticator.h"
#include "backend/client/i_nakama_client.h"
#include "backend/cloudsave/cloud_save_service_module.h"
#include "backend/mail/quillbay_mail_provider.h"
#include "backend/offers/quillbay_offers_provider.h"
#include "backend/services/i_quillbay_services_client.h"
#include "backend/services/quillbay_services_client_module.h"
#include "bootstrap/app_dev_console.h"
#include "bootstrap/main_hud.h"
#include "buildings/skip_time_screen_scenes.h"
#include "buildings/upgrade_controller.h"
#include "clans/clans_manager.h"
#include "content/game/addressable_helper.h"
#include "content/game/transition_splash.h"
#include "content/service/addressable_service_module.h"
#include "devconsole/dev_console_module.h"
#include "extensions/scene/target_frame_rate_extensions.h"
#include "extensions/sound/haptic_service_module.h"
#include "extensions/sound/loom_vibrations_module.h"
#include "extensions/sound/sound_tarnger.h"
#include "framework/module/loomwork_module_extensions.h"
#include "framework/splash/loom_app_splash_extensions.h"
#include "game/clock/time_manager.h"
#include "game/liveops/cloud_saves_helper.h"
#include "game/liveops/game_lock_service_helper.h"
#include "game/liveops/mail_service_helper.h"
#include "game/liveops/nakama_client_helper.h"
#include "game/liveops/offers_service_helper.h"
#include "game/liveops/payer_prediction_helper.h"
#include "game/liveops/support_button_module.h"
#include "game/liveops/support_service_helper.h"
#include "game/liveops/tapjoy.h"
#include "game/liveops/user_segregation_helper.h"
#include "game/play/daily_reward_handlers.h"
#include "game/play/farm_pass_notifications_handler.h"
#include "game/play/game_hud_manager.h"
#include "game/play/local_notifications_helper.h"
#include "game/play/service_configuration_helpers.h"
#include "hero_screens/backpacks/backpacks_manager.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_async_extensions.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/app_host_extensions.h"
#include "host/framework/bootstrap_logger.h"
#include "host/framework/local_notifications_module.h"
#include "host/framework/loom_game_save_data.h"
#include "host/ioc/i_service_provider.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "host/storage/storage_service_extensions.h"
#include "level/travel/teleport_manager.h"
#include "liveops/app_review/app_review_service.h"
#include "liveops/mail/mail_service_module.h"
#include "liveops/offers/offers_service_module.h"
#include "liveops/predictions/payer_prediction_service.h"
#include "liveops/predictions/user_segregation_service.h"
#include "liveops/remote_config/remote_config_extensions.h"
#include "liveops/support/support_service.h"
#include "liveops/timing/date_time_service.h"
#include "missions/passes/farm_pass_screen_scene.h"
#include "missions/passes/season_pass_screen_scene.h"
#include "missions/quests/quest_cancel_screen.h"
#include "missions/quests/quest_info_screen.h"
#include "missions/quests/quest_screen_scenes.h"
#include "missions/quests/quest_screen_view.h"
#include "missions/story/missions_cheat_keys.h"
#include "missions/story/missions_manager.h"
#include "offers/themed_store/facade_store_service.h"
#include "platform/engine/application.h"
#include "platform/engine/audio_clip_assets.h"
#include "platform/engine/prefab.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture_assets.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/yield.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/ads/ads_service_module.h"
#include "publisher/game/ads_service_helper.h"
#include "publisher/modules/quill_kit_module.h"
#include "publisher/offerwall/tapjoy_service_module.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_bootstrap_logger_extension.h"
#include "regatta/regatta_manager.h"
#include "save/game_save_data.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_remote_config.h"
#include "social/achievement_manager.h"
#include "social/leaderboards_manager.h"
#include "social/medals_manager.h"
#include "social/profile/user_profile_cloud_sync_manager.h"
#include "social/screens/medal_screen_scenes.h"
#include "store/no_ads/no_ads_screen_impressions_handler.h"
#include "store/purchases/store_manager.h"
#include "ui/widgets/localization/localization_service_config_asset.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

struct BootstrapState {
    BootstrapOptions options;
    std::shared_ptr<Halden::IAppHost> host;
    Runtime::Task<> hostRun;
};

BootstrapState& State() {
    static BootstrapState state;
    return state;
}

RUNTIME_PROCESS_RESET(Game, [] { State() = {}; });

// Loads the built-in settings before any service reads them; broken settings fail the start-up
// with the file, the member and the reason.
class SettingsModule final : public Halden::IAppHostModule {
public:
    void AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) override {
        Halden::AppHostActionExtensions::AddConfigureAction(
            builder, Halden::AppHostLayer::Core, "Game Settings",
            Halden::AppHostAction::Callback::Of(this, &SettingsModule::Configure, "Configure"));
    }

private:
    void Configure(Halden::IAppHost&) {
        GameSettingsLoader::RegisterBuiltInAsset();
        GameSettings::Get();
    }
};
RUNTIME_TYPE_NAME(SettingsModule, "Game.SettingsModule")

// The game's set-up pointed at the given server with the build's keys, the client's lines on
// the console.
void ConfigureServicesClient(Loomwork::Nakama::QuillbayServicesClientConfig& config,
                             const GameServerOptions& server) {
    NakamaClientHelper::Configure(config, Loomwork::Loggers::LogLevel::Information);
    config.ServerUrl = server.serverUrl;
    config.Port = server.port;
    config.ServerKey = server.serverKey;
    config.AppKey = server.appKey;
    GameSocialServiceHelper::SetStartupConnectionMode(
        [] { return static_cast<int>(NakamaClientHelper::GetStartupConnectionMode()); });
}

// The inbox's provider of the server's letters, made the game's letters, over the registered
// services client.
std::shared_ptr<Loomwork::Mail::IMailProvider> CreateServerMailProvider() {
    Loomwork::Mail::QuillbayMailProviderConfig config;
    config.Client = [] {
        return Halden::Ioc::GetService<Loomwork::Nakama::INakamaClient>(
            Halden::AppHost::ServiceContainer());
    };
    MailServiceHelper::ConfigureServerProvider(config);
    return Loomwork::Mail::QuillbayMailProvider::Create(std::move(config));
}

// The inbox's provider of the offers the server makes for the player, over the registered
// services client.
std::shared_ptr<Loomwork::Offers::IOffersProvider> CreateServerOffersProvider() {
    Loomwork::Offers::QuillbayOffersProviderConfig config;
    config.Client = [] {
        return Halden::Ioc::GetService<Loomwork::Nakama::INakamaClient>(
            Halden::AppHost::ServiceContainer());
    };
    OffersServiceHelper::ConfigureServerProvider(config);
    return Loomwork::Offers::QuillbayOffersProvider::Create(std::move(config));
}

// Where the player save is and how this start-up got it.
void LogPlayerSave(const Halden::Storage::FileProviderBase& provider) {
    using Result = Halden::Storage::FileProviderBase::LoadResult;
    const std::string file = "The player save '" + provider.GetAbsolutePath() + "'";
    switch (provider.LastLoadResult()) {
    case Result::Loaded:
        Runtime::Console::Log(file + " was loaded.");
        return;
    case Result::LoadedFromBackup:
        Runtime::Console::LogWarning(file + " could not be read; its backup '"
                                     + provider.GetAbsoluteBackupPath() + "' was loaded.");
        return;
    case Result::Created:
        Runtime::Console::Log(file + " does not exist yet; a new save was created.");
        return;
    case Result::CreatedReplacingUnreadable:
        Runtime::Console::LogWarning(file
                                     + " could not be read and was set aside with its "
                                       "backup (see above); a new save was created.");
        return;
    case Result::None:
        break;
    }
    Runtime::Console::LogWarning(file + " was not loaded.");
}

// Loads the player save, or creates it on the first launch, and registers it for autosave.
void ConfigureStorageService(Halden::Storage::StorageServiceConfig&) {
    auto provider = GameSaveData::CreateDataProvider();
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
    LogPlayerSave(*provider);
}

// The splash's support button: hidden until the start-up shows it, a click opens the support
// page.
Engine::Ref<Loomwork::UI::LoomButton> CreateSupportButton(AppSplash& splash) {
    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("SupportButton");
    object->SetActive(false);
    object->Transform().SetParent(&splash.Transform(), false);
    auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto button = object->AddComponent<Loomwork::UI::LoomButton>();
    button->SetGroup(group);
    object->AddComponent<SupportButtonModule>();
    return button;
}

// The splash wakes as it is created, so it is AppSplash::Current() from here on.
void ConfigureAppSplash(Loomwork::LoomAppSplashConfig& config, Engine::Ref<Engine::Sprite> image) {
    auto splash = Engine::SceneObject::Create("AppSplash")->AddComponent<AppSplash>();
    splash->SetSupportButton(CreateSupportButton(*splash));
    if (image) {
        splash->SetBackgroundSprite(std::move(image));
    }
    splash->SetBootstrapMaxProgress(0.55f);
    splash->SetProgressAnimationSpeed(0.015f);
    config.SetSplash(splash);
}

// The game HUD's transition splash, as the content helper covers its downloads with it; none
// while the scene has no HUD.
class HudTransitionSplash final : public ITransitionSplash {
public:
    bool TransitionSplashVisible() const override {
        const auto hud = GameHudManager::Instance();
        return hud && hud->TransitionSplashVisible();
    }

    Runtime::Task<> ShowTransitionSplashAsync(TransitionSplashStyle,
                                              Runtime::CancellationToken token) override {
        const auto hud = GameHudManager::Instance();
        return hud ? hud->ShowTransitionSplashAsync(SplashTransition::ViewStyle::Default, token)
                   : Runtime::Task<>::CompletedTask();
    }

    Runtime::Task<> HideTransitionSplashAsync(Runtime::CancellationToken token) override {
        const auto hud = GameHudManager::Instance();
        return hud ? hud->HideTransitionSplashAsync(token) : Runtime::Task<>::CompletedTask();
    }
};

void Log(const std::shared_ptr<Loomwork::Loggers::BootstrapLogger>& logger, std::string_view text) {
    if (logger) {
        logger->Log(Runtime::LogType::Log, text);
    }
}

}  // namespace

void Bootstrap::SetOptions(BootstrapOptions options) {
    State().options = options;
}

const Runtime::Task<>& Bootstrap::HostRun() {
    return State().hostRun;
}

void Bootstrap::Compose(Halden::IAppHostBuilder& builder, Engine::Ref<GameManager> gameManager) {
    using Halden::AppHostActionExtensions;
    using Halden::AppHostLayer;
    // The project's own first row: the settings, in Core.
    builder.AddModule(std::make_shared<SettingsModule>());
    if (const std::optional<Loomwork::BuildConfiguration> configuration =
            State().options.buildConfiguration) {
        AppHostActionExtensions::AddConfigureAction(
            builder, AppHostLayer::Core, "Build Configuration",
            Halden::AppHostAction::Callback(
                "Game.Bootstrap.StampBuildConfiguration", [configuration](Halden::IAppHost&) {
                    Loomwork::LoomGameSettings<>::Instance()->SetBuildConfiguration(*configuration);
                }));
    }
    Halden::Storage::StorageServiceExtensions::AddStorageService(builder, ConfigureStorageService);
    // The common services start once the publisher SDK is Done; its ad modules serve the ads
    // service.
    Loomwork::QuillKit::QuillKitModuleExtensions::AddQuillKit(builder);
    SupportServiceHelper::SetEndpoint(State().options.supportEndpoint);
    Loomwork::SupportModuleExtensions::AddSupportService(builder, &SupportServiceHelper::Configure);
    Loomwork::LoomVibrations::LoomVibrationsModuleExtensions::AddLoomVibrations(builder);
    Loomwork::LoomworkModuleExtensions::AddLoomwork(builder);
    Loomwork::RemoteConfigExtensions::ApplyRemoteConfig(builder, Loomwork::Platforms::Player,
                                                        &Bootstrap::ApplyRemoteConfig);
    AppHostActionExtensions::AddRunAction(
        builder,
        Halden::AppHostAction::Callback("Game.Bootstrap.ShowSupportButton", [](Halden::IAppHost&) {
            if (auto splash = AppSplash::Current()) {
                splash->ShowSupportButton();
            }
        }));
    Loomwork::TargetFrameRateExtensions::SetTargetFrameRate(
        builder, std::function<Loomwork::TargetFrameRateMode()>(
                     [] { return GameSettings::Get().TargetFrameRateMode(); }));
    Loomwork::DateTimeServiceModuleExtensions::AddDateTimeService(
        builder, &DateTimeServiceHelper::Configure);
    // The texts and the language come from the publisher SDK.
    Loomwork::Localization::LocalizationServiceModuleExtensions::AddLocalizationService(
        builder, Loomwork::Localization::LocalizationServiceConfigAsset::LoadBuiltIn(),
        &LocalizationServiceHelper::Configure);
    Loomwork::LocalNotifications::LocalNotificationsModuleExtensions::AddLocalNotifications(
        builder, &LocalNotificationsHelper::Configure);
    Loomwork::HapticServiceModuleExtensions::AddHapticService(builder);
    Loomwork::AdsServiceModuleExtensions::AddAdsService(
        builder, [](Loomwork::AdsServiceConfig& config) {
            AdsServiceHelper::Configure(config);
            config.InterstitialImpressionsHandler =
                std::make_shared<NoAdsScreenImpressionsHandler>();
        });
    Loomwork::AppReviewServiceModuleExtensions::AddAppReviewService(
        builder, &AppReviewServiceHelper::Configure);
    // The client first: the inboxes' server providers take it when the inboxes are configured.
    if (const std::optional<GameServerOptions>& server = State().options.gameServer) {
        Loomwork::Nakama::QuillbayServicesClientModuleExtensions::AddQuillbayServicesClient(
            builder, [server = *server](Loomwork::Nakama::QuillbayServicesClientConfig& config) {
                ConfigureServicesClient(config, server);
            });
        // The cloud save over that client; it starts syncing after the first island.
        Loomwork::Nakama::CloudSave::CloudSaveServiceModuleExtensions::AddCloudSaveService(
            builder, [](Loomwork::Nakama::CloudSave::CloudSaveServiceConfig& config) {
                CloudSavesHelper::Configure(config, Loomwork::Loggers::LogLevel::Information);
            });
        // User tiers fetch the player's purchases through it.
        AppHostActionExtensions::AddConfigureAction(
            builder, AppHostLayer::CommonServices, "UserPurchaseSource",
            Halden::AppHostAction::Callback(
                "Game.Bootstrap.RegisterUserPurchaseSource", [](Halden::IAppHost& host) {
                    Halden::Ioc::IServiceContainer& container = host.ServiceContainer();
                    if (auto source = UserSegregationHelper::PurchaseSource(
                            Halden::Ioc::GetService<Loomwork::Nakama::IQuillbayServicesClient>(
                                container),
                            Halden::Ioc::GetService<Loomwork::Nakama::INakamaClient>(container))) {
                        Halden::Ioc::CreateService(container, std::move(source))
                            .ExclusivelyBindTo<Loomwork::UserSegregation::IUserPurchaseSource>()
                            .AsSingleton();
                    }
                }));
        MailServiceHelper::SetServerProvider(&CreateServerMailProvider);
        OffersServiceHelper::SetServerProvider(&CreateServerOffersProvider);
    }
    Loomwork::Offers::OffersServiceModuleExtensions::AddOffersService(
        builder, &OffersServiceHelper::Configure);
    Loomwork::Mail::MailServiceModuleExtensions::AddMailService(builder,
                                                                &MailServiceHelper::Configure);
    Loomwork::UserSegregation::UserSegregationServiceModuleExtensions::AddUserSegregationService(
        builder, &UserSegregationHelper::Configure);
    Loomwork::PayerPrediction::PayerPredictionServiceModuleExtensions::AddPayerPredictionService(
        builder, &PayerPredictionHelper::Configure);
    Loomwork::GameLockServiceExtensions::AddGameLockService(builder,
                                                            &GameLockServiceHelper::Configure);
    // Downloads wait behind the HUD's transition splash.
    ITransitionSplash::SetCurrent(std::make_shared<HudTransitionSplash>());
    // Also the screen manager: every screen not built in comes from downloadable content.
    Loomwork::Addressable::AddressableServiceModuleExtensions::AddAddressableService(
        builder, &AddressableHelper::Configure);
    Loomwork::Tapjoy::TapjoyServiceModuleExtensions::AddTapjoyService(builder, &Tapjoy::Configure);
    Halden::DevConsole::DevConsoleModuleExtension::AddDevConsole<AppDevConsole>(
        builder, &AppDevConsole::ConfigureDevConsole, &AppDevConsole::ShouldBeEnabled);
    if (State().options.failStartup) {
        AppHostActionExtensions::AddRunAction(
            builder, AppHostLayer::Application, "Failing Service",
            Halden::AppHostAction::Callback("Game.Bootstrap.FailStartup", [](Halden::IAppHost&) {
                throw Runtime::InvalidOperationException(
                    "Start-up failure asked for on the command line.");
            }));
    }
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        builder, AppHostLayer::Application, "GameManager",
        Halden::AppHostActionAsync::Callback(
            "Game.Bootstrap.OnAppInitializeAsync",
            [gameManager](Halden::IAppHost&, Runtime::CancellationToken cancellation) {
                return OnAppInitializeAsync(gameManager, cancellation);
            }));
}

void Bootstrap::ApplyRemoteConfig(Halden::IAppHost&) {
    GameSettingsRemoteConfig::Apply(GameSettings::Get(), QuillKitInternal::QuillKit::gameConfig());
}

Runtime::Task<> Bootstrap::OnAppInitializeAsync(Engine::Ref<GameManager> gameManager,
                                                Runtime::CancellationToken cancellation) {
    const std::shared_ptr<Loomwork::Loggers::BootstrapLogger> logger =
        Loomwork::Loggers::BootstrapLogger::Current();
    co_await Runtime::Yield();
    cancellation.ThrowIfCancellationRequested();
    Log(logger, "GameManager Begin Init.");
    if (!gameManager) {
        throw Runtime::InvalidOperationException("The game manager of the first scene is gone.");
    }
    Runtime::Task<> launch = gameManager->LaunchAsync(cancellation);
    co_await launch;
    Log(logger, "GameManager Init Completed.");
    QuillKitInternal::QuillKit::trackApplicationLoaded();
}

void Bootstrap::Awake() {
    if (const auto& logger = Loomwork::Loggers::BootstrapLogger::Current()) {
        logger->AddExtension(std::make_shared<QuillKitInternal::QuillKitBootstrapLoggerExtension>(
            QuillKitInternal::ServicesTimeReportFlags::LogToAnalytics));
        Log(logger, "Bootstrap: composing the application host.");
    }
    Engine::Application::SetTargetFrameRate(60);
    Engine::QualitySettings::SetShadowResolution(Engine::ShadowResolution::Medium);
    auto builder = Halden::AppHost::CreateDefault();
    builder->SetBootstrapLogger(Loomwork::Loggers::BootstrapLogger::Current());
    Loomwork::LoomAppSplashExtensions::SetLoomApplicationSplash(
        *builder, [image = _splashImage](Loomwork::LoomAppSplashConfig& config) {
            ConfigureAppSplash(config, image);
        });
    builder->SetBootstrapProgessMonitor(AppSplash::Current().Shared());
    Compose(*builder, _gameManager);
    BootstrapState& state = State();
    state.host = builder->Build();
    state.hostRun = Halden::AppHostExtensions::RunAsync(*state.host);
    Engine::Tweens::SetCapacity(500, 312);
    Engine::Object::Destroy(SceneObject().Get());
}

void Bootstrap::RegisterMainScene() {
    // The scene's sound manager comes from its template.
    Tarn::SoundTarnger::SoundTarnger::RegisterComponentTypes();
    Engine::SceneManager::AddSceneToApplication("Main", [](Engine::Scene scene) {
        auto manager =
            Engine::SceneObject::Create("GameManager", scene)->AddComponent<GameManager>();
        Engine::SceneObject::Create("TimeManager", scene)->AddComponent<TimeManager>();
        // The gamepad's dispatcher and its virtual mouse; the game manager's launch hands it the
        // input actions.
        Engine::Prefab::Load("GamepadController")->Instantiate();
        // Timed upgrades: the gameplay values' start binds it to the save, and it outlives the
        // level scenes, whose upgrade screens and world controls ask it for levels.
        Engine::SceneObject::Create("UpgradeController", scene)->AddComponent<UpgradeController>();
        // The island story, which every level's start asks for its missions, with its cheat keys
        // for development builds.
        auto missions = Engine::SceneObject::Create("MissionsManager", scene);
        missions->AddComponent<MissionsManager>();
        missions->AddComponent<MissionsCheatKeys>();
        auto rewards = Engine::SceneObject::Create("DailyRewardHandlers", scene);
        rewards->AddComponent<VipDailyRewardHandler>();
        rewards->AddComponent<MinerDailyRewardHandler>();
        // Tells the HUD what the farm pass holds; the game manager starts it with the save.
        Engine::SceneObject::Create("FarmPassNotificationsHandler", scene)
            ->AddComponent<FarmPassNotificationsHandler>();
        // Tells the HUD what about backpacks deserves a look; the game manager starts it.
        Engine::SceneObject::Create("BackpacksManager", scene)->AddComponent<BackpacksManager>();
        // The medal collection and the achievements that grant medals; the game manager starts
        // them with the save.
        auto medals = Engine::SceneObject::Create("MedalsManager", scene);
        medals->AddComponent<MedalsManager>();
        medals->AddComponent<AchievementManager>();
        // The store's recovery and limited bundles; the game manager starts it with the save.
        Engine::SceneObject::Create("StoreManager", scene)->AddComponent<StoreManager>();
        // The themed stores; the game manager starts them with the save.
        Engine::SceneObject::Create("FacadeStoreService", scene)
            ->AddComponent<FacadeStoreService>();
        // The running live event's leaderboard; the game manager starts it after the clans.
        Engine::SceneObject::Create("LeaderboardsManager", scene)
            ->AddComponent<LeaderboardsManager>();
        // The public profile's one writer; the game manager starts it first of the social
        // managers.
        Engine::SceneObject::Create("UserProfileCloudSyncManager", scene)
            ->AddComponent<UserProfileCloudSyncManager>();
        // Fast travel's mover between islands; the game manager starts it with the other
        // managers, and it finishes a trip after the target island has loaded.
        Engine::SceneObject::Create("TeleportManager", scene)->AddComponent<TeleportManager>();
        // The player's clan state; the game manager starts it once the island is set up.
        Engine::SceneObject::Create("ClansManager", scene)->AddComponent<Clans::ClansManager>();
        // The clan race; the game manager starts it after the leaderboards.
        Engine::SceneObject::Create("RegattaManager", scene)
            ->AddComponent<Regatta::RegattaManager>();
        GameplayCamera::CreateRig(scene);
        // The offer-wall SDK's component, holding the game's key; the offer-wall service finds
        // it when the host is configured.
        Engine::SceneObject::Create("TapjoyComponent", scene)
            ->AddComponent<Sdk::TapjoyComponent>()
            ->GetSettings()
            .Android.SdkKey = Tapjoy::GetSdkKey();
        // The feedback library's clips, its pulse sequences and its audio points.
        Engine::AudioClipAssets::Register("AudioClips");
        AddMainHudEffects(scene);
        // The game HUD above every island: the transition splash (its pictures listed in
        // "Textures"), the announcer and the flying resources' factories.
        Engine::TextureAssets::Register("Textures");
        Engine::Prefab::Load("GameHud")->Instantiate();
        // The chest loot screen's chests, found by the chest's id.
        Engine::Prefab::Load("ScreenLootChests")->Instantiate();
        // The sound manager wakes before the bootstrap composes the host, whose audio service
        // is then the manager's; the game manager's launch gives it the music loader.
        Engine::Prefab::Load("SoundTarnger")->Instantiate();
        // Configured while inactive, so that it composes once its references are set.
        auto object = Engine::SceneObject::Create("Bootstrap", scene);
        object->SetActive(false);
        object->AddComponent<Bootstrap>()->SetGameManager(manager);
        object->SetActive(true);
    });
    // The pass screens the session opens, built in code until their scene assets exist.
    Engine::SceneManager::AddSceneToApplication("FarmPassScreen", &BuildFarmPassScreenScene);
    Engine::SceneManager::AddSceneToApplication("FarmPassPremiumScreen",
                                                &BuildFarmPassPremiumScreenScene);
    Engine::SceneManager::AddSceneToApplication("PassScreen", &BuildPassScreenScene);
    Engine::SceneManager::AddSceneToApplication("PassUnlockScreen", &BuildPassUnlockScreenScene);
    // The quest giver's screens, built in code until their scene assets exist.
    Engine::SceneManager::AddSceneToApplication(QuestScreenView::SceneName, &BuildQuestScreenScene);
    Engine::SceneManager::AddSceneToApplication(QuestInfoScreen::SceneName,
                                                &BuildQuestInfoScreenScene);
    Engine::SceneManager::AddSceneToApplication(QuestCancelScreen::SceneName,
                                                &BuildQuestCancelScreenScene);
    // The skip-time screens, built in code until their scene assets exist.
    Engine::SceneManager::AddSceneToApplication("SkipTimeScreen", &BuildSkipTimeScreenScene);
    Engine::SceneManager::AddSceneToApplication("SkipTimeQuickScreen",
                                                &BuildSkipTimeQuickScreenScene);
    // The medal screens, built in code until their scene assets exist.
    Engine::SceneManager::AddSceneToApplication("GrantMedalScreen", &BuildGrantMedalScreenScene);
    Engine::SceneManager::AddSceneToApplication("MedalsCollectionScreen",
                                                &BuildMedalsCollectionScreenScene);
    Engine::SceneManager::AddSceneToApplication("MedalPreviewScreen",
                                                &BuildMedalPreviewScreenScene);
}

}  // namespace Game
