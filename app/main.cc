// The game, headless: loads the first scene, whose bootstrap composes and starts the application
// host, runs the start-up over engine frames on the real clock, prints the bootstrap log, then
// quits through the application's quit path (which saves). The exit code is 0 after a successful
// start-up and 1 after a failed one.
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "game/bootstrap/bootstrap.h"
#include "game/clock/time_utils.h"
#include "host/framework/bootstrap_logger.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/application.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "save/game_save_data.h"
#include "settings/game_settings_loader.h"

namespace Game {

constexpr int kMaxStartupFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60.0f;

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

    Game::TimeUtils::SetUrl(options.timeServerHost.empty()
                                ? std::string()
                                : Game::TimeUtils::UrlForHost(options.timeServerHost));
    // The framework's bootstrap log, printed as a summary when the start-up ends. Its mode is read
    // through the settings asset, so the built-in settings are registered first.
    try {
        Game::GameSettingsLoader::RegisterBuiltInAsset();
        Loomwork::Loggers::BootstrapLoggerSettings logSettings;
        logSettings.SetReleaseLoggingMode(Halden::BootstrapLoggingMode::Summary);
        logSettings.SetDevLoggingMode(Halden::BootstrapLoggingMode::Summary);
        Loomwork::Loggers::BootstrapLogger::SetCurrent(
            std::make_shared<Loomwork::Loggers::BootstrapLogger>(logSettings));
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        return 1;
    }

    // The first scene composes the host as it wakes.
    Game::Bootstrap::SetOptions({.failStartup = options.failStartup});
    Game::Bootstrap::RegisterMainScene();
    static_cast<void>(Engine::SceneManager::LoadSceneAsync("Main"));
    Engine::FrameLoop::RunUntil(
        [] {
            const Runtime::Task<>& run = Game::Bootstrap::HostRun();
            return run && run.IsCompleted();
        },
        Game::kMaxStartupFrames, Game::kFrameSeconds);
    const Runtime::Task<> run = Game::Bootstrap::HostRun();
    if (!run) {
        Runtime::Console::LogError("The first scene did not start the game.");
        return 1;
    }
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
