/*
 * Builds the window's controls once, in the constructor, and binds them to the service each time
 * the console opens. While it is open, a routine on the host's scene object re-reads the status
 * each frame, whereas the managed balance is re-read on opening and when the service reports a
 * change. User input goes the other way, from a control's handler to the service or its
 * development tools. Closing stops the routine and lets go of the services, so the handlers have
 * to work with null pointers.
 */
#include "publisher/offerwall/tapjoy_console_window.h"

#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/offerwall/i_tapjoy_service.h"

namespace Loomwork::Tapjoy {

namespace Console = Halden::DevConsole;

namespace {

// Adds a button of kButtonWidth to the row and adapts a callback without arguments to the click
// handler's signature. The callback is moved into the handler, so whatever it captures must
// outlive the button's clicks.
std::shared_ptr<Console::ConsoleButton> AddFixedButton(Console::IConsoleContainerWidget& row,
                                                       std::string text,
                                                       std::function<void()> click) {
    auto button = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(row, std::move(text)),
        TapjoyConsoleWindow::kButtonWidth);
    button->AddClickHandler([click = std::move(click)](Console::ConsoleButton&) { click(); });
    return button;
}

}  // namespace

// Runs before any service is known, so the labels start as "N/A" and the development controls
// start locked or hidden. OnConsoleOpening fills in the real values.
TapjoyConsoleWindow::TapjoyConsoleWindow() {
    SetCaption("Tapjoy Service");
    _enabled = Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Enabled");
    _enabled->ValueChanged().Add(
        [this](Console::ConsoleToggle& toggle) { OnEnableClicked(toggle); });
    _status = Console::ConsoleTextExtensions::AddLabelProperty(*this, "Status", "N/A");
    _managedCurrency =
        Console::ConsoleTextExtensions::AddLabelProperty(*this, "Managed Currency Balance", "N/A");

    _devToolsRow =
        Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*this, "Dev options");
    Console::ConsoleFlexibleSpaceExtensions::AddFlexibleSpace(*_devToolsRow);
    _devToolsToggle = Console::ConsoleToggleExtensions::AddToggle(*_devToolsRow);
    _devToolsToggle->ValueChanged().Add(
        [this](Console::ConsoleToggle& toggle) { OnDevToolsToggle(toggle); });
    // Stays locked until an opening finds available development tools and an enabled service.
    _devToolsToggle->SetInteractable(false);

    _devToolsRoot = Console::ConsoleVertictalLayoutExtensions::AddVerticalLayout(*this);
    _devUseOfferwallSimulation =
        Console::ConsoleToggleExtensions::AddToggleProperty(*_devToolsRoot, "Offerwall Simulation");
    _devUseOfferwallSimulation->ValueChanged().Add(
        [this](Console::ConsoleToggle& toggle) { OnOfferwallSimulationChanged(toggle); });
    // The order of creation is the order in the container: the simulation toggle, this row, then
    // the step row. The layout test finds the rows by that index.
    auto deltaRow = Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*_devToolsRoot,
                                                                                "Managed Currency");
    _devManagedCurrencyBalance = Console::LayoutWidthApiExtensions::SetFlexibleWidth(
        Console::ConsoleTextExtensions::AddText(*deltaRow, ""), 1);
    AddFixedButton(*deltaRow, "Reset", [this] { OnResetClicked(); });
    auto stepRow = Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*_devToolsRoot, "");
    _devManagedCurrencyDelta = Console::IntInputFieldExtensions::AddIntInputField(*stepRow);
    _devManagedCurrencyDelta->SetValue(kDefaultStep);
    AddFixedButton(*stepRow, "Spend", [this] { OnSpendClicked(); });
    AddFixedButton(*stepRow, "Earn", [this] { OnEarnClicked(); });
    // Hides the simulation toggle and both currency rows together, as they share this container.
    _devToolsRoot->SetVisible(false);
}

// The routine's body uses this window, so it must not go on running after the window is destroyed.
TapjoyConsoleWindow::~TapjoyConsoleWindow() {
    StopStatusRoutine();
}

// Looks the services up afresh on each opening, then copies their state into the controls. Without
// a host the lookup is skipped, and a window that holds no service shows "Not exists." and stays
// locked.
void TapjoyConsoleWindow::OnConsoleOpening() {
    const std::shared_ptr<Halden::IAppHost>& host = Halden::AppHost::Instance();
    if (host) {
        _service = Halden::Ioc::GetService<ITapjoyService>(host->ServiceContainer());
        _devTools = Halden::Ioc::GetService<ITapjoyDevTools>(host->ServiceContainer());
    }
    // Comes before the null check so that the status text is also set when there is no service.
    UpdateStatus();
    if (!_service) {
        SetInteractable(false);
        return;
    }
    SetInteractable(_service->IsAvailable());
    _enabled->SetValue(_service->Enabled());
    if (_devTools && _devTools->IsAvailable()) {
        _devToolsRow->SetVisible(true);
        _devToolsToggle->SetValue(_devTools->Enabled());
        // Reads the toggle set just above from the service, so the development switch is usable
        // only while the service is enabled.
        _devToolsToggle->SetInteractable(_enabled->Value());
        _devToolsRoot->SetVisible(_devToolsToggle->Value());
        _devUseOfferwallSimulation->SetValue(_devTools->UseOfferwallSimulation());
        UpdateDevManagedCurrencyBalance();
    } else {
        _devToolsRow->SetVisible(false);
        _devToolsRoot->SetVisible(false);
    }
    UpdateManagedCurrency();
    if (host) {
        // Opening twice without a close would otherwise leave two routines running, with a handle
        // to just one of them.
        StopStatusRoutine();
        _updateStatusRoutine = host->SceneObject().StartRoutine(UpdateStatusRoutine());
    }
    // The event's arguments are ignored: the handler reads the currency from the service again, so
    // the label has one source.
    _currencyChanged = _service->ManagedCurrencyChanged().Subscribe(
        [this](CurrencyBalanceChangingSource, std::string, int, int) { UpdateManagedCurrency(); });
}

void TapjoyConsoleWindow::OnConsoleClosed() {
    StopStatusRoutine();
    // A close without a service, such as one before any opening, has nothing to release here. The
    // subscription is dropped before the service it came from.
    if (_service) {
        _currencyChanged.Reset();
        _service.reset();
        _devTools.reset();
    }
}

void TapjoyConsoleWindow::OnEnableClicked(Console::ConsoleToggle& toggle) {
    if (!_service) {
        return;
    }
    _service->SetEnabled(toggle.Value());
    // Locks or unlocks the development switch but leaves its value and the visibility of the tools
    // below it as they are.
    _devToolsToggle->SetInteractable(toggle.Value());
}

void TapjoyConsoleWindow::OnDevToolsToggle(Console::ConsoleToggle& toggle) {
    _devToolsRoot->SetVisible(toggle.Value());
    if (_devTools) {
        _devTools->SetEnabled(toggle.Value());
    }
}

void TapjoyConsoleWindow::OnOfferwallSimulationChanged(Console::ConsoleToggle& toggle) {
    if (_devTools) {
        _devTools->SetUseOfferwallSimulation(toggle.Value());
    }
}

void TapjoyConsoleWindow::OnEarnClicked() {
    if (_devTools) {
        // Adds the step in the field to the current delta: from 0 with a step of 5 the result is
        // 5. The label is refreshed afterwards from the tools, so it shows the value they hold and
        // not the sum computed here.
        _devTools->SetManagedCurrencyBalance(Runtime::SafePlus(_devTools->ManagedCurrencyBalance(),
                                                               _devManagedCurrencyDelta->Value()));
    }
    UpdateDevManagedCurrencyBalance();
}

void TapjoyConsoleWindow::OnSpendClicked() {
    if (_devTools) {
        // With a delta of 5 and a step of 10 the test expects 0, not -5.
        _devTools->SetManagedCurrencyBalance(Runtime::SafeMinus(_devTools->ManagedCurrencyBalance(),
                                                                _devManagedCurrencyDelta->Value()));
    }
    UpdateDevManagedCurrencyBalance();
}

void TapjoyConsoleWindow::OnResetClicked() {
    if (_devTools) {
        _devTools->SetManagedCurrencyBalance(0);
    }
    UpdateDevManagedCurrencyBalance();
}

// Checks in order of precedence: no service, not available, disabled, then ready or not. The first
// two lock the window. A disabled service leaves it unlocked, because the user needs the toggle to
// enable the service again.
void TapjoyConsoleWindow::UpdateStatus() {
    if (!_service) {
        _status->SetText("Not exists.");
        SetInteractable(false);
        return;
    }
    if (!_service->IsAvailable()) {
        _status->SetText("Not available");
        SetInteractable(false);
        return;
    }
    SetInteractable(true);
    if (!_service->Enabled()) {
        _status->SetText("Disabled");
    } else {
        _status->SetText(_service->IsReady() ? "Ready" : "Not ready");
    }
}

void TapjoyConsoleWindow::UpdateManagedCurrency() {
    if (!_service) {
        return;
    }
    const CurrencyPtr currency = _service->ManagedCurrency();
    // A balance of 25 in a currency named Coins gives "25 Coins". Before the service has a
    // currency the label is blank, which replaces the constructor's "N/A".
    _managedCurrency->SetText(
        currency ? Runtime::Format("{0} {1}", currency->Balance(), currency->Name()) : "");
}

void TapjoyConsoleWindow::UpdateDevManagedCurrencyBalance() {
    _devManagedCurrencyBalance->SetText(
        Runtime::Format("Delta = {0}", _devTools ? _devTools->ManagedCurrencyBalance() : 0));
}

// Called on close, before a restart and from the destructor, so it must bear repeated calls: once
// the handle is cleared, the next call returns at once.
void TapjoyConsoleWindow::StopStatusRoutine() {
    if (!_updateStatusRoutine) {
        return;
    }
    // The routine is stopped through the host that runs it. If the host is gone or the routine has
    // ended, only the handle is cleared.
    if (const auto& host = Halden::AppHost::Instance(); host && _updateStatusRoutine->IsRunning()) {
        host->SceneObject().StopRoutine(*_updateStatusRoutine);
    }
    _updateStatusRoutine.reset();
}

// Has no end of its own and yields once per pass, so it runs until StopStatusRoutine. This is how
// a change made outside the window reaches the status label.
Engine::Routine TapjoyConsoleWindow::UpdateStatusRoutine() {
    while (true) {
        UpdateStatus();
        co_yield nullptr;
    }
}

}  // namespace Loomwork::Tapjoy
