/*
 * Builds a developer console window that shows the cloud save service's state and drives it by
 * hand. The constructor lays out the controls once. Each opening then copies the service's
 * switches into them, subscribes to connection changes and starts a per-frame routine, and closing
 * undoes the last two. All three paths end in UpdateView, which compares the service with cached
 * flags and decides which buttons respond. Button clicks lock the window, run a coroutine against
 * the service and unlock the window when it ends. The service is looked up again at every entry
 * point, so a missing one turns the action into a no-op.
 */
#include "bootstrap/cloud_saves_console_window.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/cloudsave/cloud_save_service.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_view.h"
#include "host/app_host/app_host.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/service_singleton.h"
#include "host/app_host/task_extensions.h"
#include "platform/engine/routine.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "publisher/analytics/analytics_helper.h"
#include "ui/screens/alerts_service.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;
using Loomwork::Nakama::CloudSave::CloudSaveService;
using Loomwork::Nakama::CloudSave::SyncGameSaveResult;

constexpr const char* kUnknownState = "N/A";
// The alerts service's own duration.
constexpr float kDefaultAlertSeconds = -1;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Drops the message silently when the app host or the alerts service is absent, so a finished sync
// can call it without checking either.
void ShowAlert(std::string message) {
    if (Halden::AppHost::Instance() == nullptr) {
        return;
    }
    if (const std::shared_ptr<Loomwork::IAlertsService> alerts =
            Halden::Ioc::ServiceNullableSingleton<Loomwork::IAlertsService>::Instance()) {
        static_cast<void>(Loomwork::AlertsServiceExtensions::ShowMessage(
            *alerts, std::move(message), kDefaultAlertSeconds));
    }
}

// Every frame after the first: the view refreshed.
Engine::Routine UpdateRoutine(CloudSavesConsoleWindow* window) {
    // OnConsoleOpening has already drawn the view, so the first step only yields.
    co_yield nullptr;
    // The loop has no exit of its own: it runs until OnConsoleClosed stops the routine.
    for (;;) {
        window->UpdateView(false);
        co_yield nullptr;
    }
}

}  // namespace

CloudSavesConsoleWindow::CloudSavesConsoleWindow(std::function<void()> closeConsole,
                                                 ServiceSource service)
    : _closeConsole(std::move(closeConsole))
    , _service(std::move(service)) {
    SetCaption("Cloud Save");
    _serviceEnabled = Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Service");
    // The setter is passed together with its matching getter, which OnSwitchChanged needs to
    // restore the switch after a refusal. The analytics call also runs after a refusal, because
    // OnSwitchChanged catches the exception.
    _serviceEnabled->ValueChanged().Add([this](Console::ConsoleToggle& toggle) {
        OnSwitchChanged(toggle, &CloudSaveService::SetEnabled, &CloudSaveService::Enabled);
        AnalyticsHelper::TrackCloudSaveServiceState("DevConsole", std::nullopt);
    });
    Console::ConsoleSpaceExtensions::AddSpace(*this, Console::ConsoleSpace::DefaultSpace);
    // The order in which the toggles are added matters to the tests, which find this one by its
    // index, 1, after "Service" at 0.
    _autosyncEnabled = Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Autosync");
    _autosyncEnabled->ValueChanged().Add([this](Console::ConsoleToggle& toggle) {
        OnSwitchChanged(toggle, &CloudSaveService::SetAutosyncEnabled,
                        &CloudSaveService::AutosyncEnabled);
    });
    _autouploadEnabled = Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Autoupload");
    _autouploadEnabled->ValueChanged().Add([this](Console::ConsoleToggle& toggle) {
        OnSwitchChanged(toggle, &CloudSaveService::SetAutouploadEnabled,
                        &CloudSaveService::AutouploadEnabled);
    });
    // The three labels keep the placeholder until the first opening that finds a service.
    _connectedText =
        Console::ConsoleTextExtensions::AddLabelProperty(*this, "Connected", kUnknownState);
    _canSyncText =
        Console::ConsoleTextExtensions::AddLabelProperty(*this, "Can sync", kUnknownState);
    _canUploadText =
        Console::ConsoleTextExtensions::AddLabelProperty(*this, "Can upload", kUnknownState);
    auto buttons = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    _syncButton = Console::ConsoleButtonExtensions::AddButton(*buttons, "Sync",
                                                              [this] { OnSyncButtonClick(); });
    // The operation gets the global token, so closing the console does not cancel it.
    _uploadButton = Console::ConsoleButtonExtensions::AddButton(*buttons, "Upload", [this] {
        RunLocked("Upload", [](CloudSaveService& service) {
            return service.UploadGameSaveAsync(
                Halden::Threading::EngineCancellationTokenSource::GlobalToken());
        });
    });
    _deleteButton = Console::ConsoleButtonExtensions::AddButton(*buttons, "Delete", [this] {
        RunLocked("Delete", [](CloudSaveService& service) {
            return service.DeleteAllCloudSavesAsync(
                Halden::Threading::EngineCancellationTokenSource::GlobalToken());
        });
    });
}

std::string CloudSavesConsoleWindow::SyncResultMessage(SyncGameSaveResult result) {
    // There is no default case: a value without a case leaves the switch and is reported by the
    // fallback below, so 9 gives "Sync result = '9'".
    switch (result) {
    case SyncGameSaveResult::Failed:
        return "Failed.";
    case SyncGameSaveResult::NoData:
        return "No cloud saves.";
    case SyncGameSaveResult::InvalidData:
        return "Cloud save doesn't fit to the game.";
    case SyncGameSaveResult::KeepLocalSave:
        return "Local save is newer.";
    case SyncGameSaveResult::ApplyLocalSave:
        return "Kept local save.";
    case SyncGameSaveResult::ApplyCloudSave:
        return "Applied cloud save.";
    }
    return "Sync result = '" + Runtime::EnumName(result) + "'";
}

void CloudSavesConsoleWindow::OnConsoleOpening() {
    // An empty std::function throws when called, hence the test before the lookup.
    const std::shared_ptr<CloudSaveService> service = _service ? _service() : nullptr;
    // Set before the early return, so that the window is locked when there is no service and
    // unlocked again at a later opening that finds one.
    SetInteractable(service != nullptr);
    if (!service) {
        return;
    }
    _serviceEnabled->SetValue(service->Enabled());
    _autosyncEnabled->SetValue(service->AutosyncEnabled());
    _autouploadEnabled->SetValue(service->AutouploadEnabled());
    // Forced because the cached flags start as false: for a disconnected service an unforced
    // update would see no change and leave "N/A" on the label instead of "False".
    UpdateView(true);
    _connectionChanged = service->ConnectionStatusChanged().Subscribe([this](bool connected) {
        _connectedText->SetText(TrueOrFalse(connected));
        UpdateView(false);
    });
    // A routine that is still running is kept, not doubled. Without a view controller there is no
    // per-frame refresh, and the view follows openings, connection events and accepted switches
    // only.
    if (Console::ConsoleUtils::ViewController() && !_updateRoutine.IsRunning()) {
        _updateRoutine = Console::ConsoleUtils::StartRoutine(UpdateRoutine(this));
    }
}

void CloudSavesConsoleWindow::OnConsoleClosed() {
    _connectionChanged.Reset();
    if (const Engine::Ref<Console::ConsoleView>& view = Console::ConsoleUtils::ViewController()) {
        view->StopRoutine(_updateRoutine);
    }
    // Cleared even without a view controller, so the next opening tests an empty handle.
    _updateRoutine = {};
}

void CloudSavesConsoleWindow::UpdateView(bool force) {
    const std::shared_ptr<CloudSaveService> service = _service ? _service() : nullptr;
    if (!service) {
        return;
    }
    // Text is set only when a value changes or the update is forced. If the stored flag is false
    // and the service now says true, one frame writes "True" and the following frames write
    // nothing.
    const auto refresh = [force](bool value, bool& stored, Console::ConsoleText& text) {
        if (force || value != stored) {
            stored = value;
            text.SetText(TrueOrFalse(value));
        }
    };
    refresh(service->Connected(), _connected, *_connectedText);
    refresh(service->CanSync(), _canSync, *_canSyncText);
    refresh(service->CanUpload(), _canUpload, *_canUploadText);
    // This has to follow the refreshes, since the buttons read the flags they have just stored.
    // With the service enabled and connected, able to sync but not to upload, Sync and Delete
    // respond and Upload does not.
    const bool live = service->Enabled() && service->Connected();
    _syncButton->SetInteractable(live && _canSync);
    _uploadButton->SetInteractable(live && _canUpload);
    _deleteButton->SetInteractable(live);
}

void CloudSavesConsoleWindow::OnSwitchChanged(Console::ConsoleToggle& toggle,
                                              void (CloudSaveService::*set)(bool),
                                              bool (CloudSaveService::*current)() const) {
    const std::shared_ptr<CloudSaveService> service = _service ? _service() : nullptr;
    if (!service) {
        return;
    }
    try {
        ((*service).*set)(toggle.Value());
    } catch (...) {
        // The switch shows what the service has, not what it refused.
        Runtime::Console::LogError("[Dev Console]: Cloud Save: "
                                   + Runtime::ExceptionMessage(std::current_exception()));
        // The toggle already holds the refused value here, so the service's own value is read
        // back.
        toggle.SetValue(((*service).*current)());
        return;
    }
    // The buttons depend on the service being enabled, so they are updated at once and not at the
    // next frame.
    UpdateView(false);
}

void CloudSavesConsoleWindow::OnSyncButtonClick() {
    const std::shared_ptr<CloudSaveService> service = _service ? _service() : nullptr;
    if (!service) {
        return;
    }
    SetInteractable(false);
    // Requires a non-empty callback: calling an empty std::function throws.
    _closeConsole();
    // The coroutine takes its state as parameters because they are copied into its frame. The
    // lambda object itself is gone after this statement, so captures would dangle at the first
    // resume. The shared pointer keeps the service alive meanwhile, but the window is a raw
    // pointer and must outlive the task.
    Halden::Threading::TaskExtensions::Forget(
        [](CloudSavesConsoleWindow* window,
           std::shared_ptr<CloudSaveService> cloud) -> Runtime::Task<> {
            std::string message;
            // Both outcomes end up in the message, so the alert and the unlocking below run after
            // a failure too.
            try {
                message = SyncResultMessage(co_await cloud->SyncGameSaveAsync(
                    Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
            } catch (...) {
                message = Runtime::ExceptionMessage(std::current_exception());
            }
            ShowAlert(message);
            window->SetInteractable(true);
        }(this, service));
}

void CloudSavesConsoleWindow::RunLocked(
    const std::string& what, std::function<Runtime::Task<>(CloudSaveService&)> operation) {
    const std::shared_ptr<CloudSaveService> service = _service ? _service() : nullptr;
    if (!service) {
        return;
    }
    SetInteractable(false);
    // The name is taken by value because the caller's string may be gone by the time a failure is
    // logged. The operation is moved into the frame for the same reason.
    Halden::Threading::TaskExtensions::Forget(
        [](CloudSavesConsoleWindow* window, std::shared_ptr<CloudSaveService> cloud,
           std::string name,
           std::function<Runtime::Task<>(CloudSaveService&)> run) -> Runtime::Task<> {
            // Catching here lets the unlocking below run after a failure. A success leaves no
            // message.
            try {
                co_await run(*cloud);
            } catch (...) {
                Runtime::Console::LogError("[Dev Console]: Cloud Save: " + name + " failed: "
                                           + Runtime::ExceptionMessage(std::current_exception()));
            }
            window->SetInteractable(true);
        }(this, service, what, std::move(operation)));
}

}  // namespace Game
