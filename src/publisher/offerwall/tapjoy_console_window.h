/*
 * Declares a window that takes part in the console's life through two handler interfaces, one for
 * opening and one for closing. Its members fall into two groups: controls, created in the
 * constructor and kept for the window's life, and the services, routine handle and subscription,
 * which belong to one opening. The control handlers are public, so a test can call them without
 * going through a widget event.
 */
#pragma once

// The offer wall's window in the developer console: the service's status and balance, refreshed
// every frame while the console is open, its switch, and the development client's tools (the
// simulated wall, and a currency delta moved by the step in the field). It holds the service
// only while the console is open.

#include <memory>
#include <optional>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/routine.h"
#include "platform/runtime/event.h"

namespace Halden::DevConsole {
// Forward declarations are enough because the window holds the controls by shared_ptr. Code that
// calls into a control includes that control's own header, as the tests do.
class ConsoleHorizontalLayout;
class ConsolePropertyLayout;
class ConsoleText;
class ConsoleToggle;
class ConsoleVertictalLayout;
class IntInputField;
}  // namespace Halden::DevConsole

namespace Loomwork::Tapjoy {

class ITapjoyDevTools;
class ITapjoyService;

class TapjoyConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                  public Halden::DevConsole::IConsoleOpeningHandler,
                                  public Halden::DevConsole::IConsoleClosedHandler {
public:
    // Public because a free function in the implementation file reads it.
    static constexpr float kButtonWidth = 150;
    // Set once by the constructor. A step typed by the user survives closing and reopening the
    // console.
    static constexpr int kDefaultStep = 10;

    TapjoyConsoleWindow();
    ~TapjoyConsoleWindow() override;

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

    // The controls, for tests and the runner's view of the console.
    const std::shared_ptr<Halden::DevConsole::ConsoleText>& Status() const { return _status; }

    const std::shared_ptr<Halden::DevConsole::ConsoleToggle>& EnabledToggle() const {
        return _enabled;
    }

    const std::shared_ptr<Halden::DevConsole::ConsoleText>& ManagedCurrency() const {
        return _managedCurrency;
    }

    const std::shared_ptr<Halden::DevConsole::ConsoleToggle>& DevToolsToggle() const {
        return _devToolsToggle;
    }

    const std::shared_ptr<Halden::DevConsole::ConsolePropertyLayout>& DevToolsRow() const {
        return _devToolsRow;
    }

    const std::shared_ptr<Halden::DevConsole::ConsoleVertictalLayout>& DevToolsRoot() const {
        return _devToolsRoot;
    }

    const std::shared_ptr<Halden::DevConsole::ConsoleToggle>& OfferwallSimulation() const {
        return _devUseOfferwallSimulation;
    }

    const std::shared_ptr<Halden::DevConsole::IntInputField>& Step() const {
        return _devManagedCurrencyDelta;
    }

    const std::shared_ptr<Halden::DevConsole::ConsoleText>& Delta() const {
        return _devManagedCurrencyBalance;
    }

    void OnEnableClicked(Halden::DevConsole::ConsoleToggle& toggle);
    void OnDevToolsToggle(Halden::DevConsole::ConsoleToggle& toggle);
    void OnOfferwallSimulationChanged(Halden::DevConsole::ConsoleToggle& toggle);
    void OnEarnClicked();
    void OnSpendClicked();
    void OnResetClicked();

private:
    void UpdateStatus();
    void UpdateManagedCurrency();
    void UpdateDevManagedCurrencyBalance();
    void StopStatusRoutine();
    Engine::Routine UpdateStatusRoutine();

    // Null while the console is closed, and also while it is open if the lookup found nothing.
    std::shared_ptr<ITapjoyService> _service;
    // Looked up separately from the service, so it is checked for null on its own before use.
    std::shared_ptr<ITapjoyDevTools> _devTools;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _status;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _enabled;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _managedCurrency;
    // Empty when no status routine has been started or the last one was stopped.
    std::optional<Engine::RoutineHandle> _updateStatusRoutine;
    // Shown or hidden by whether development tools are available; the toggle it holds decides
    // whether _devToolsRoot is shown.
    std::shared_ptr<Halden::DevConsole::ConsolePropertyLayout> _devToolsRow;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _devToolsToggle;
    std::shared_ptr<Halden::DevConsole::ConsoleVertictalLayout> _devToolsRoot;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _devUseOfferwallSimulation;
    // The input field for the step, not the delta itself; Earn and Spend read it at the moment of
    // the click.
    std::shared_ptr<Halden::DevConsole::IntInputField> _devManagedCurrencyDelta;
    // The text "Delta = n", read from the development tools. The service's managed balance is
    // shown by _managedCurrency.
    std::shared_ptr<Halden::DevConsole::ConsoleText> _devManagedCurrencyBalance;
    // Declared last and so destroyed first, before the label and the service that its callback
    // uses.
    Runtime::ScopedSubscription _currencyChanged;
};

}  // namespace Loomwork::Tapjoy
