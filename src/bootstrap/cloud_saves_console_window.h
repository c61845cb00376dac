#pragma once

// The console window "Cloud Save": the cloud save of the player's save, refreshed every frame
// while the console is open. Its switches turn the service and its automatic sync and upload on
// and off; a switch the service refuses (before it is ready) is logged and put back to the
// service's value. "Sync" closes the console first and shows its outcome as an alert over the
// game; "Upload" and "Delete" (every cloud save) log a failure. The three buttons take input only
// while the service is on and connected, "Sync" and "Upload" while it can sync or upload. Without
// the service (no game server) the window takes no input.
//
// At each opening the window subscribes to the service it finds then, and starts one refresh
// routine; the closing ends both, so openings never pile them up.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"

namespace Halden::DevConsole {
class ConsoleButton;
class ConsoleText;
class ConsoleToggle;
}  // namespace Halden::DevConsole

namespace Loomwork::Nakama::CloudSave {
class CloudSaveService;
enum class SyncGameSaveResult : std::int32_t;
}  // namespace Loomwork::Nakama::CloudSave

namespace Game {

class CloudSavesConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                      public Halden::DevConsole::IConsoleOpeningHandler,
                                      public Halden::DevConsole::IConsoleClosedHandler {
public:
    using ServiceSource =
        std::function<std::shared_ptr<Loomwork::Nakama::CloudSave::CloudSaveService>()>;

    // `closeConsole` closes the console; `service` finds the cloud save service, if any.
    CloudSavesConsoleWindow(std::function<void()> closeConsole, ServiceSource service);

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

    // The alert's text for a sync's result.
    [[nodiscard]] static std::string
    SyncResultMessage(Loomwork::Nakama::CloudSave::SyncGameSaveResult result);

    void UpdateView(bool force);

private:
    // `set` with the switch's value; a refusal is logged and the switch shows `current` again.
    void OnSwitchChanged(Halden::DevConsole::ConsoleToggle& toggle,
                         void (Loomwork::Nakama::CloudSave::CloudSaveService::*set)(bool),
                         bool (Loomwork::Nakama::CloudSave::CloudSaveService::*current)() const);
    void OnSyncButtonClick();
    // Upload or delete: the window locked while it runs, a failure logged.
    void RunLocked(
        const std::string& what,
        std::function<Runtime::Task<>(Loomwork::Nakama::CloudSave::CloudSaveService&)> operation);

    std::function<void()> _closeConsole;
    ServiceSource _service;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _serviceEnabled;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _autosyncEnabled;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _autouploadEnabled;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _connectedText;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _canSyncText;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _canUploadText;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _syncButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _uploadButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _deleteButton;
    Engine::RoutineHandle _updateRoutine;
    bool _connected = false;
    bool _canSync = false;
    bool _canUpload = false;
    Runtime::ScopedSubscription _connectionChanged;
};

}  // namespace Game
