/*
 * Runs an inbox's sync and reset from two buttons and keeps the window locked from the press until
 * the operation's coroutine ends. The two factories bind the window to a service through four
 * callables, so locking and error handling are written once. Both buttons go through RunLocked,
 * which sets the flag, starts the task without waiting for it and leaves the unlocking to the
 * coroutine.
 */
#include "bootstrap/inbox_console_windows.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "devconsole/console_controls.h"
#include "devconsole/console_layouts.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/task_extensions.h"
#include "liveops/mail/mail_service.h"
#include "liveops/offers/offers_service.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Game {

namespace Console = Halden::DevConsole;

InboxConsoleWindow::InboxConsoleWindow(const std::string& caption, Service service)
    : _service(std::move(service)) {
    SetCaption(caption);
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleButtonExtensions::AddButton(*row, "Sync", [this] { RunLocked(_service.sync); });
    Console::ConsoleButtonExtensions::AddButton(*row, "Reset", [this] {
        // The closure's captures are not copied into its coroutine frame. They stay valid across
        // the co_await because RunLocked keeps the closure itself in a coroutine parameter until
        // the operation ends.
        RunLocked([this]() -> Runtime::Task<> {
            // An exception here leaves the coroutine at once, so the local reset below is skipped.
            co_await _service.resetRemoteState();
            _service.resetLocalState();
        });
    });
}

std::shared_ptr<InboxConsoleWindow> InboxConsoleWindow::MakeOffersWindow() {
    using Loomwork::Offers::OffersService;
    return std::make_shared<InboxConsoleWindow>(
        "Remote Offers",
        Service{.isEnabled = [] { return OffersService::Instance().IsEnabled(); },
                .sync = []() -> Runtime::Task<> {
                    co_await OffersService::Instance().SyncOffersAsync(
                        Halden::Threading::EngineCancellationTokenSource::GlobalToken());
                },
                .resetRemoteState =
                    [] {
                        return OffersService::Instance().ResetRemoteStateAsync(
                            Halden::Threading::EngineCancellationTokenSource::GlobalToken());
                    },
                .resetLocalState =
                    [] {
                        OffersService::Instance().ResetLocalState();
                    }});
}

std::shared_ptr<InboxConsoleWindow> InboxConsoleWindow::MakeMailWindow() {
    using Loomwork::Mail::MailService;
    return std::make_shared<InboxConsoleWindow>(
        "Mail",
        Service{.isEnabled = [] { return MailService::Instance().IsEnabled(); },
                .sync = []() -> Runtime::Task<> {
                    co_await MailService::Instance().SyncLettersAsync(
                        Halden::Threading::EngineCancellationTokenSource::GlobalToken());
                },
                .resetRemoteState =
                    [] {
                        return MailService::Instance().ResetRemoteStateAsync(
                            Halden::Threading::EngineCancellationTokenSource::GlobalToken());
                    },
                .resetLocalState =
                    [] {
                        MailService::Instance().ResetLocalState();
                    }});
}

void InboxConsoleWindow::UpdateView() {
    // Both conditions are read afresh, so a service switched off during an operation keeps the
    // window closed after the lock is released.
    SetInteractable(!_lockedView && _service.isEnabled());
}

void InboxConsoleWindow::RunLocked(std::function<Runtime::Task<>()> operation) {
    // The lock is set before the task starts: an operation that finishes without suspending clears
    // the flag during the call below, and setting it afterwards would leave the window locked.
    _lockedView = true;
    UpdateView();
    // The window and the operation are passed as parameters, not captured, because parameters move
    // into the coroutine frame while this temporary closure is gone after the statement.
    Halden::Threading::TaskExtensions::Forget(
        [](InboxConsoleWindow* window, std::function<Runtime::Task<>()> run) -> Runtime::Task<> {
            // The try also covers an exception thrown by the call itself, before there is a task
            // to await, so the unlock below is reached either way.
            try {
                co_await run();
            } catch (...) {
                Runtime::Console::LogError(window->Caption() + ": "
                                           + Runtime::ExceptionMessage(std::current_exception()));
            }
            window->_lockedView = false;
            window->UpdateView();
        }(this, std::move(operation)));
}

}  // namespace Game
