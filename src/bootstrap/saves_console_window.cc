/*
 * Exports, replaces and reloads the player's save from the developer console. The export only
 * reads the live save; loading builds a separate save from a text asset and writes it through a
 * provider of its own; reloading puts a freshly read save into the provider the game already uses.
 * Loading ends by closing the application, while reloading keeps it running and so has to take the
 * game down, swap the save and start the game again, in that order.
 */
#include "bootstrap/saves_console_window.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/cloudsave/cloud_save_service.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_utils.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_manager.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/loom_game_save_data.h"
#include "host/storage/storage_service.h"
#include "hud/splash_transition.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/game_save_data.h"

namespace Game {

namespace Console = Halden::DevConsole;
using Loomwork::Nakama::CloudSave::CloudSaveService;

namespace {

// Before the service has run, switching it fails; the loaded save is not activated for cloud
// saving either way.
void TurnCloudSaveOff() {
    const std::shared_ptr<CloudSaveService> service = CloudSaveService::Instance();
    // A service that is not ready costs only a warning: LoadSave goes on, writes the file and
    // closes the application all the same.
    if (!service->IsReady()) {
        Console::ConsoleUtils::WarnNotAvailable("CloudSaveService");
        return;
    }
    service->SetEnabled(false);
    AnalyticsHelper::TrackCloudSaveServiceState("DevConsole", std::nullopt);
}

// Yields an empty reference without a HUD; the reload then runs with no splash instead of failing.
Engine::Ref<SplashTransition> LoadingSplash() {
    const Engine::Ref<GameHudManager> hud = GameHudManager::Instance();
    return hud ? hud->LoadingSplash() : Engine::Ref<SplashTransition>();
}

}  // namespace

SavesConsoleWindow::SavesConsoleWindow(std::function<void()> closeAction)
    : _closeAction(std::move(closeAction)) {
    Console::ConsoleButtonExtensions::AddButton(*this, "Simulate reloading cloud save",
                                                [this] { OnSaveReloadClicked(); });
}

void SavesConsoleWindow::CopySaveToClipboard() {
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    if (!save) {
        Console::ConsoleUtils::WarnNotAvailable("GameSaveData");
        return;
    }
    // Taken from the save in memory, so changes not yet written to the live file are in the export
    // too.
    std::string text = Runtime::ToJsonText(save->AsRecord());
    // Filled before the file is tried, so a failed write still leaves the text on the clipboard.
    Console::ConsoleUtils::SetClipboard(text);
    // The live save is "gamesave.json" of the same folder: the export never takes its place.
    const std::string path =
        Engine::FileSystem::Combine(Engine::ApplicationPaths::PersistentDataPath(), ExportFileName);
    try {
        Engine::ReplaceFileText(path, text);
    } catch (...) {
        Runtime::Console::LogError("[Save Export] Failed: "
                                   + Runtime::ExceptionMessage(std::current_exception()));
        // Keeps the success message below from following a failure.
        return;
    }
    Runtime::Console::Log("[Save Export] Save written to: " + path);
}

void SavesConsoleWindow::LoadSave(const std::string& resourcePath) {
    const std::optional<std::string> text = Engine::Resources::LoadText(resourcePath);
    // Leaves before cloud saving or the save file is touched, so a wrong path has no effect.
    if (!text) {
        return;
    }
    auto save = std::make_shared<GameSaveData>();
    Runtime::PopulateFromJsonText(*text, save->AsRecord());
    // Read as a stored save is read, so that what it holds survives the write below.
    save->OnAfterLoad();
    // Set after the text is read, because these values have to win over the ones stored in it: a
    // test save with activation and first sync both true is written with both false.
    save->SetIsCloudSaveFirstSyncRequired(false);
    save->SetIsCloudSaveChangedManually(true);
    save->SetIsCloudSaveActivated(false);
    TurnCloudSaveOff();
    // A provider of its own writes the file, so the running save object stays as it is: with a
    // live XP of 40 and a test save of 500, the file holds 500 and the live object still 40.
    const auto provider = GameSaveData::CreateDataProvider();
    provider->SetData(save);
    provider->Save();
    // Has to happen before the application closes, while a save of the running game could still
    // reach the file.
    if (const auto& registered = Loomwork::LoomGameSaveData::DataProvider()) {
        Halden::Storage::StorageService::Instance().RemoveDataProvider(*registered);
    }
    CloseApplication();
}

void SavesConsoleWindow::OnSaveReloadClicked() {
    if (_closeAction) {
        _closeAction();
    }
    // The click does not wait for the reload. The task is static and holds no window, so it does
    // not depend on this one staying alive.
    Halden::Threading::TaskExtensions::Forget(ReloadSaveAsync());
}

Runtime::Task<> SavesConsoleWindow::ReloadSaveAsync(Runtime::CancellationToken token) {
    if (!token.CanBeCanceled()) {
        token = Halden::Threading::EngineCancellationTokenSource::GlobalToken();
    }
    // Kept for the whole reload, so that the splash hidden at the end is the one shown here.
    const Engine::Ref<SplashTransition> splash = LoadingSplash();
    if (splash) {
        auto showing = splash->ShowAsync(SplashTransition::ViewStyle::Default, 0, 0.2f, token);
        co_await showing;
    }
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager) {
        throw Runtime::InvalidOperationException("There is no game to reload.");
    }
    // C++ allows no co_await inside a catch handler, so the first failure is kept here while the
    // restart and the hiding run outside the handlers.
    std::exception_ptr failure;
    try {
        auto deinit = manager->DeinitAsync(token);
        co_await deinit;
        const auto& registered = Loomwork::LoomGameSaveData::DataProvider();
        if (registered) {
            // Written first, so that the provider created below reads the current state back and
            // not an older file.
            registered->Save();
        }
        const auto fresh = GameSaveData::CreateDataProvider();
        fresh->LoadOrCreate();
        const std::shared_ptr<GameSaveData> data = fresh->Data();
        data->SetIsCloudSaveFirstSyncRequired(false);
        const auto mutableProvider =
            std::dynamic_pointer_cast<Halden::Storage::IDataProviderMutable<GameSaveData>>(
                registered);
        // The cast of a null pointer is null as well, so a missing provider ends here too.
        if (!mutableProvider) {
            throw Runtime::InvalidCastException("The save's provider cannot take a reloaded save.");
        }
        mutableProvider->SetData(data);
        mutableProvider->Save();
        // Inside the try block, so a cancellation during the pause still leads to the restart
        // below.
        auto pause = Runtime::Delay(1000, token);
        co_await pause;
    } catch (...) {
        failure = std::current_exception();
    }
    // The game never stays taken down under the splash: it starts again on what the provider
    // holds, also after a failed step, and the splash goes, also after a failed start.
    try {
        auto init = manager->InitAsync(GameReinitSource::CloudSaveApplying, token);
        co_await init;
    } catch (...) {
        // The first failure is the one rethrown. If the teardown and the start both fail, the
        // start's exception is only logged; if the start alone fails, it becomes the failure.
        if (failure) {
            Runtime::Console::LogException(std::current_exception());
        } else {
            failure = std::current_exception();
        }
    }
    if (splash) {
        auto hiding = splash->HideAsync(0, 0.2f, token);
        co_await hiding;
    }
    // Rethrown last, so that the caller learns of the failure only after the restart was tried and
    // the splash hidden.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace Game
