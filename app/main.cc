// The game, headless: builds the application host with its modules, runs the start-up over
// engine frames on the real clock, prints the bootstrap log, then quits through the application's
// quit path (which saves). The exit code is 0 after a successful start-up and 1 after a failed
// one.
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/app_host_extensions.h"
#include "host/app_host/common_bootstrap_logger.h"
#include "host/app_host/engine_load_scene_action_extensions.h"
#include "host/framework/loom_game_save_data.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "host/storage/storage_service_extensions.h"
#include "platform/engine/application.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/exception.h"
#include "save/game_save_data.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "ui/widgets/localization/localization_service_config_asset.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/quill_kit_csv_localization_provider.h"

namespace Game {

// The play session: registered while the host configures its services, started when it runs
// them.
class Session {
public:
    void Start() { _startedAt = Runtime::DateTime::UtcNow(); }

    const Runtime::DateTime& StartedAt() const { return _startedAt; }

private:
    Runtime::DateTime _startedAt;
};
RUNTIME_TYPE_NAME(Session, "Game.Session")

class SessionModule final : public Halden::IAppHostModule {
public:
    void AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) override {
        using Halden::AppHostActionExtensions;
        AppHostActionExtensions::AddConfigureAction(
            builder, Halden::AppHostLayer::Core, "Session",
            Halden::AppHostAction::Callback::Of(this, &SessionModule::Configure, "Configure"));
        AppHostActionExtensions::AddRunAction(
            builder, "Session",
            Halden::AppHostAction::Callback::Of(this, &SessionModule::Run, "Run"));
    }

private:
    void Configure(Halden::IAppHost& host) {
        Halden::Ioc::CreateService(host.ServiceContainer(), std::make_shared<Session>())
            .ExclusivelyBindTo<Session>()
            .AsSingleton();
    }

    void Run(Halden::IAppHost& host) {
        Halden::Ioc::GetRequiredService<Session>(host.ServiceContainer())->Start();
    }
};
RUNTIME_TYPE_NAME(SessionModule, "Game.SessionModule")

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

constexpr int kMaxStartupFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60.0f;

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

}  // namespace Game

int main(int argc, char** argv) {
    Game::GameOptions options;
    if (std::optional<int> exitCode = Game::ParseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    if (!options.assetsFolder.empty()) {
        Engine::ApplicationPaths::SetDataPath(
            std::filesystem::absolute(options.assetsFolder).string());
    }
    if (!options.dataFolder.empty()) {
        Engine::ApplicationPaths::SetPersistentDataPath(
            std::filesystem::absolute(options.dataFolder).string());
    }

    Engine::SceneLoop::Install();
    Engine::Tweens::Install();
    Engine::UI::CanvasUpdateRegistry::Install();
    try {
        Engine::Layers::Load(Engine::Layers::ProjectFile());
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        return 1;
    }
    // Scenes are data files (assets/scenes) that name these component types.
    Engine::Physics::RegisterComponentTypes();
    Engine::NavMesh::RegisterComponentTypes();
    Engine::UI::RegisterComponentTypes();

    auto builder = Halden::AppHost::CreateDefault();
    builder->SetBootstrapLogger(std::make_shared<Halden::CommonBootstrapLogger>());
    builder->AddModule(std::make_shared<Game::SettingsModule>());
    builder->AddModule(std::make_shared<Game::SessionModule>());
    Halden::Storage::StorageServiceExtensions::AddStorageService(
        *builder, [](Halden::Storage::StorageServiceConfig&) {
            // Loads the player save, or creates it on the first launch, and registers it for
            // autosave when the application goes to the background.
            auto provider = Game::GameSaveData::CreateDataProvider();
            Loomwork::LoomGameSaveData::SetDataProvider<Game::GameSaveData>(provider);
            Game::LogPlayerSave(*provider);
        });
    // Until the publisher SDK's provider exists, the texts come from the shipped strings table.
    Loomwork::Localization::LocalizationServiceModuleExtensions::AddLocalizationService(
        *builder, Loomwork::Localization::LocalizationServiceConfigAsset::LoadBuiltIn(),
        [](Loomwork::Localization::ILocalizationServiceConfig& config) {
            config.SetLocalizationProvider(
                Loomwork::Localization::QuillKitCsvLocalizationProvider::LoadBuiltIn());
        });
    Halden::EngineLoadSceneActionExtensions::LoadScene(*builder, "Island");
    if (options.failStartup) {
        Halden::AppHostActionExtensions::AddRunAction(
            *builder, Halden::AppHostLayer::Application, "Failing Service",
            Halden::AppHostAction::Callback("Game.Main.FailStartup", [](Halden::IAppHost&) {
                throw Runtime::InvalidOperationException(
                    "Start-up failure asked for on the command line.");
            }));
    }

    std::shared_ptr<Halden::IAppHost> host = builder->Build();
    Runtime::Task<> run = Halden::AppHostExtensions::RunAsync(*host);
    Engine::FrameLoop::RunUntil([&run] { return run.IsCompleted(); }, Game::kMaxStartupFrames,
                                Game::kFrameSeconds);
    if (run.IsCompletedSuccessfully() && options.playerName) {
        Game::GameSaveData::Instance()->SetPlayerName(*options.playerName);
    }

    // Headless there is nothing to play: the runner asks to quit as game code does, and the
    // main loop ends on that request with the quit message, which saves.
    Loomwork::LoomGameSaveData::CloseApplication();
    Engine::FrameLoop::RunUntil(&Engine::Application::IsQuitRequested, Game::kMaxStartupFrames,
                                Game::kFrameSeconds);
    Engine::ApplicationMessages::SendQuit();

    if (run.IsCompletedSuccessfully()) {
        return 0;
    }
    if (!run.IsCompleted()) {
        Runtime::Console::LogError("The start-up did not finish within its frames.");
        return 1;
    }
    // The bootstrap log has written the failure; reading it here marks it as handled.
    (void)run.Exception();
    return 1;
}
