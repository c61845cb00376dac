#pragma once

// The console facade that the game derives from. Init (run once by the console's host module)
// builds the view, lets the derived console add its pages and widgets (OnInitialize), tells
// every IConsoleInitializeHandler, binds the triggers (the defaults when the configuration has
// none: Ctrl+D, a three-finger tap, the overlay button), then runs the initialize actions pass by
// pass: actions added during a pass run in the next one, and an action still queued after 512
// passes fails with "Invokation cycle detected. {0}", leaving the console not inited. Open and
// Close before Init has finished fail with "Dev console is not inited yet.".

#include <memory>
#include <vector>

#include "devconsole/console_contracts.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"

namespace Halden::DevConsole {

class ConsoleDashboard;
class ConsoleOverlay;
class ConsoleView;
class DevConsole;
struct DevConsoleConfig;

class DevConsoleDesigner final : public IDevConsoleDesigner {
public:
    static constexpr int MaxInitializePasses = 512;

    explicit DevConsoleDesigner(DevConsole& devConsole) : _devConsole(devConsole) {}

    IConsoleDashboardDesigner* Dashboard() override;
    IConsoleOverlayDesigner* Overlay() override;
    void AddPage(std::shared_ptr<IConsolePage> page) override;
    void AddInitializeAction(InitializeAction action) override;

    void InvokeInitializeActions();

private:
    DevConsole& _devConsole;
    std::vector<InitializeAction> _initializeAction;
};

class DevConsole : public IDevConsole {
public:
    DevConsole() = default;
    ~DevConsole() override;
    DevConsole(const DevConsole&) = delete;
    DevConsole& operator=(const DevConsole&) = delete;

    bool IsOpen() const override;
    void Open() override;
    void Close() override;

    // False and ignored while there is no view.
    bool IsOverlayVisible() const;
    void SetOverlayVisible(bool visible);

    // Animated while open; while closed the dashboard records the page for the next opening.
    void MoveToPage(int index);
    void MoveToPage(const IConsolePage& page);

    // Absent before Init.
    ConsoleDashboard* Dashboard() const;
    ConsoleOverlay* Overlay() const;

    const Engine::Ref<ConsoleView>& View() const { return _viewController; }

    bool IsInited() const { return _inited; }

    // An empty trigger list gets the defaults.
    void Init(DevConsoleConfig& config);

    // Ctrl+D, a three-finger tap and the overlay button at its defaults.
    static std::vector<std::shared_ptr<IDevConsoleTrigger>> DefaultTriggers();

protected:
    virtual void OnInitialize(IDevConsoleDesigner& console) { static_cast<void>(console); }

    virtual void OnConsoleOpening() {}

    virtual void OnConsoleClosed() {}

private:
    void RequireInited() const;

    Engine::Ref<ConsoleView> _viewController;
    Runtime::ScopedSubscription _opening;
    Runtime::ScopedSubscription _closed;
    bool _inited = false;
};

}  // namespace Halden::DevConsole
