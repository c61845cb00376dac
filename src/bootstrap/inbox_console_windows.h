#pragma once

// The console windows of the server-driven inboxes, on the framework's page: "Remote Offers" for
// the offers service and "Mail" for the mail service. "Sync" fetches the inbox from its providers
// now; "Reset" wipes the remote state, then the local state, so that the inbox starts afresh (a
// failed remote reset leaves the local state as it is). The window takes input while its service
// is on and ready and no operation of it runs; every operation unlocks it when it ends, failures
// logged, so one failure does not lock the window for the run.

#include <functional>
#include <memory>
#include <string>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"
#include "platform/runtime/task.h"

namespace Game {

class InboxConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                 public Halden::DevConsole::IConsoleOpeningHandler {
public:
    // What the window uses of its inbox.
    struct Service {
        std::function<bool()> isEnabled;
        std::function<Runtime::Task<>()> sync;
        std::function<Runtime::Task<>()> resetRemoteState;
        std::function<void()> resetLocalState;
    };

    InboxConsoleWindow(const std::string& caption, Service service);

    // The offers service's and the mail service's windows.
    [[nodiscard]] static std::shared_ptr<InboxConsoleWindow> MakeOffersWindow();
    [[nodiscard]] static std::shared_ptr<InboxConsoleWindow> MakeMailWindow();

    void OnConsoleOpening() override { UpdateView(); }

    [[nodiscard]] bool IsLocked() const { return _lockedView; }

private:
    void UpdateView();
    // Locks the window while `operation` runs and unlocks it after, whatever the outcome.
    void RunLocked(std::function<Runtime::Task<>()> operation);

    Service _service;
    bool _lockedView = false;
};

}  // namespace Game
