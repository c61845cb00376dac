// The game, headless: loads the first scene, whose bootstrap composes and starts the application
// host, runs the start-up over engine frames stepped on the runner's own clock, prints the
// bootstrap log and plays the script, if any, then quits through the application's quit path
// (which saves). The headless front end (front_end.h) prints what a player would see along
// the way. The exit code is 0 after a successful start-up and every step, and 1 otherwise.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/front_end.h"
#include "app/runner_clock.h"
#include "app/runner_frame.h"
#include "app/runner_liveops.h"
#include "app/runner_seed.h"
#include "app/script_player.h"
#include "bootstrap/bootstrap.h"
#include "bootstrap/shipped_game.h"
#include "bootstrap/shipped_seams.h"
#include "game/clock/time_utils.h"
#include "game/play/service_configuration_helpers.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/bootstrap_logger.h"
#include "host/framework/loom_game_save_data.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/application.h"
#include "platform/engine/application_info.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input/input_devices.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/system_info.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/process_resets.h"
#include "platform/sdk/quill_kit_native.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/cross_promo_service.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/game_settings_loader.h"
#include "settings/quill_kit_app.h"
#include "world/location.h"

namespace Game {

constexpr int kMaxStartupFrames = 600;
constexpr int kMaxSettleFrames = 60;
// The runner's touchscreen, as a phone's: ten fingers.
constexpr int kTouchSlots = 10;

// A screen that closes as the game quits still unloads its scene, and its close waits for the
// frame after the unload: cut short at exit, that task would stay suspended, never freed. The
// frames run until no load or unload is left, and one more.
void SettleSceneOperations() {
    if (!Engine::SceneManager::HasPendingOperations()) {
        return;
    }
    Engine::FrameLoop::RunUntil([] { return !Engine::SceneManager::HasPendingOperations(); },
                                kMaxSettleFrames, kFrameSeconds);
    Engine::FrameLoop::Step(kFrameSeconds);
}

// Each seam with the class installed for it, and each of its hooks with the class that answers
// it ("base: not there" for the seam's own answer).
void PrintSeams() {
    std::string seam;
    for (const SeamHook& hook : ShippedSeamHooks()) {
        if (hook.seam != seam) {
            seam = hook.seam;
            std::printf("%s (%s), installed: %s\n", seam.c_str(), hook.header.c_str(),
                        hook.installed == seam ? "none" : hook.installed.c_str());
        }
        std::printf("  %s: %s\n", hook.hook.c_str(),
                    hook.AtBaseAnswer() ? "base: not there" : hook.answeredBy.c_str());
    }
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
    if (!options.appVersion.empty()) {
        Engine::ApplicationInfo::SetVersion(options.appVersion);
    }
    Game::RunnerClock::Start(options.startTime, options.awaySeconds);
    const Runtime::ScopedSubscription answers = Game::RunnerClock::AwaitAnswersBetweenFrames();
    if (options.seed) {
        Game::SeedRandomSources(*options.seed);
    }

    if (options.screenSize) {
        Engine::Screen::SetSize(options.screenSize->first, options.screenSize->second);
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
    // The devices a phone with a keyboard attached reports: what the game's input, and the
    // developer console's keyboard and many-finger triggers, find when the game is composed.
    Engine::Input::InputDevices::AttachKeyboard();
    Engine::Input::InputDevices::AttachTouchscreen(Game::kTouchSlots);
    // Scenes are data files (assets/scenes) that name the shipped game's component types.
    Game::ComposeShippedGame();
    if (options.seams) {
        Game::PrintSeams();
        return 0;
    }
    const Game::FrontEnd frontEnd(static_cast<Game::FrontEndDetail>(options.frontEndDetail),
                                  options.analytics, options.feedback, options.hud);

    Game::TimeUtils::SetUrl(options.timeServerHost.empty()
                                ? std::string()
                                : Game::TimeUtils::UrlForHost(options.timeServerHost));
    if (options.ntpServer && options.ntpServer->first.empty()) {
        Game::DateTimeServiceHelper::AskNoNetworkTime();
    } else if (options.ntpServer) {
        Game::DateTimeServiceHelper::SetNetworkTimeServer(
            options.ntpServer->first, static_cast<std::uint16_t>(options.ntpServer->second));
    }
    // The framework's bootstrap log, printed as a summary when the start-up ends. Its mode is read
    // through the settings asset, so the built-in settings are registered first.
    try {
        Game::GameSettingsLoader::RegisterBuiltInAsset();
        Loomwork::Loggers::BootstrapLoggerSettings logSettings;
        logSettings.SetReleaseLoggingMode(Halden::BootstrapLoggingMode::Summary);
        logSettings.SetDevLoggingMode(Halden::BootstrapLoggingMode::Summary);
        auto logger = std::make_shared<Loomwork::Loggers::BootstrapLogger>(logSettings);
        Loomwork::Loggers::BootstrapLogger::SetCurrent(logger);
        logger->Start();  // running before the first scene, so its bootstrap can log
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        return 1;
    }

    // No native publisher SDK on this machine: its stand-in answers the game's calls.
    Sdk::QuillKitNative::Install();
    if (!options.promoHost.empty()) {
        QuillKitInternal::CrossPromoService::SetPromoHost(options.promoHost);
    }
    Sdk::QuillKitNative::Scripted().gdprApplicable = options.privacyRules;
    if (!options.deviceLanguage.empty()) {
        Sdk::QuillKitNative::Scripted().currentLanguage = options.deviceLanguage;
        Sdk::QuillKitNative::Scripted().prioritizedLanguages = {options.deviceLanguage};
    }
    if (!options.deviceId.empty()) {
        Engine::SystemInfo::SetDeviceUniqueIdentifier(options.deviceId);
    }
    if (options.payerProbability) {
        Game::AnswerPayerPredictions(*options.payerProbability);
    }
    if (options.payerSpends) {
        Game::AnswerPayerSpends(*options.payerSpends);
    }
    Sdk::QuillKitNative::Scripted().supportTicket = options.supportTicket;
    // Off the vendor's service, the offer wall never connects, so no run shows it unasked.
    Sdk::Tapjoy::Scripted().connectAnswered = options.offerWall;
    Game::QuillKitApp::init(GAME_PUBLISHER_APP_KEY);
    // The first scene composes the host as it wakes.
    Game::Bootstrap::SetOptions(
        {.failStartup = options.failStartup,
         .buildConfiguration =
             options.buildConfiguration
                 ? Runtime::TryParseEnum<Loomwork::BuildConfiguration>(*options.buildConfiguration)
                 : std::nullopt,
         .gameServer = options.gameServer ? std::optional(Game::GameServerOptions{
                           options.gameServer->first, options.gameServer->second, GAME_SERVER_KEY,
                           GAME_SERVER_APP_KEY})
                                          : std::nullopt,
         .supportEndpoint = options.supportEndpoint.empty()
                                ? std::nullopt
                                : std::optional(options.supportEndpoint)});
    static_cast<void>(Engine::SceneManager::LoadSceneAsync("Main"));
    bool supportPressed = options.supportTicket.empty();
    Engine::FrameLoop::RunUntil(
        [&supportPressed] {
            // The player taps the splash's support button as soon as it shows.
            supportPressed = supportPressed || Game::PressSupportButton();
            const Runtime::Task<>& run = Game::Bootstrap::HostRun();
            return run && run.IsCompleted();
        },
        Game::kMaxStartupFrames, Game::kFrameSeconds);
    if (!options.supportTicket.empty()) {
        Game::ShowSupportFeedback(supportPressed);
    }
    const Runtime::Task<> run = Game::Bootstrap::HostRun();
    if (!run) {
        Runtime::Console::LogError("The first scene did not start the game.");
        return 1;
    }
    if (run.IsCompletedSuccessfully() && options.playerName) {
        Game::CurrentSaveArea<Game::CoreSaveArea>()->SetPlayerName(*options.playerName);
    }
    if (run.IsCompletedSuccessfully() && !options.remoteConfigFile.empty()) {
        // The publisher's server sends a new configuration; the SDK hands it over at the next
        // frame.
        std::ifstream file(options.remoteConfigFile);
        Sdk::QuillKitNative::DeliverRemoteConfig(
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
        Engine::FrameLoop::Step(Game::kFrameSeconds);
    }
    Runtime::ScopedSubscription networkLoss;
    if (options.networkLostAfter) {
        auto left = std::make_shared<float>(*options.networkLostAfter);
        networkLoss = Engine::FrameLoop::Stepped().Subscribe([left] {
            if (*left >= 0 && (*left -= Game::kFrameSeconds) < 0) {
                Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
            }
        });
    }
    const bool scripted = !run.IsCompletedSuccessfully() || options.scriptFile.empty()
                          || Game::PlayScript(options.scriptFile, {options.killAtFrame});
    if (run.IsCompletedSuccessfully()) {
        frontEnd.ReportRunEnd();
    }

    // Headless there is nothing to play: the runner asks to quit as game code does, and the
    // main loop ends on that request with the quit message, which saves.
    Loomwork::LoomGameSaveData::CloseApplication();
    Engine::FrameLoop::RunUntil(&Engine::Application::IsQuitRequested, Game::kMaxStartupFrames,
                                Game::kFrameSeconds);
    Engine::ApplicationMessages::SendQuit();
    Game::SettleSceneOperations();
    Game::RunnerClock::AwaitAnswersBeforeQuitting();
    Game::RunnerClock::Keep();

    int exitCode = 1;
    if (run.IsCompletedSuccessfully()) {
        exitCode = scripted ? 0 : 1;
    } else if (!run.IsCompleted()) {
        Runtime::Console::LogError("The start-up did not finish within its frames.");
    } else {
        // The bootstrap log has written the failure; reading it here marks it as handled.
        (void)run.Exception();
    }
    // Work still waiting under the global token (the clock's server-time retries, network
    // polls) unwinds now; dropped while suspended it would never be freed. Then the process
    // state is taken apart highest layer first, as its resets order it, before the static
    // destructors run in an order of their own.
    Halden::Threading::EngineCancellationTokenSource::CancelGlobal();
    Runtime::ResetProcessState();
    return exitCode;
}
