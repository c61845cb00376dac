/*
 * Builds the window's controls once, then keeps them in step with two sources: the service, polled
 * by a loop between the console's opening and closing, and _offset, six numbers changed by the row
 * buttons. A press runs through Step and ApplyOffset to the development service and ends in
 * RefreshFields. _dev is the same object as _service, or null when that is another variant or
 * none.
 */
#include "liveops/timing/date_time_console_window.h"

#include <string>
#include <utility>

#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_widget.h"
#include "host/app_host/task_extensions.h"
#include "liveops/timing/date_time_service_dev.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Loomwork {

namespace Console = Halden::DevConsole;

DateTimeConsoleWindow::DateTimeConsoleWindow(std::shared_ptr<IDateTimeService> service)
    : _service(std::move(service))
    , _dev(dynamic_cast<DateTimeService_Dev*>(_service.get())) {
    SetCaption("DateTime Service");
    _device = Console::ConsoleTextExtensions::AddLabelProperty(*this, "Device DateTime", "N/A");
    _time = Console::ConsoleTextExtensions::AddLabelProperty(*this, "Service DateTime", "N/A");
    Console::ConsoleButtonExtensions::AddButton(*this, "Sync")
        ->AddClickHandler([this](Console::ConsoleButton&) {
            // The task is not awaited, so the click returns at once; without a service the button
            // does nothing.
            if (_service) {
                Halden::Threading::TaskExtensions::Forget(_service->SynchronizeAsync());
            }
        });
    _toggle = Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Dev options");
    _toggle->SetInteractable(_dev != nullptr);
    // _tools is created further down and read only when the handler runs, so the toggle's value
    // must not change before that.
    _toggle->ValueChanged().Add([this](Console::ConsoleToggle& toggle) {
        _tools->SetVisible(toggle.Value());
        if (_dev) {
            _dev->SetDevToolsEnabled(toggle.Value());
        }
    });
    _tools = Console::ConsoleVertictalLayoutExtensions::AddVerticalLayout(*this);
    auto columns = Console::ConsoleColumnsLayoutExtensions::AddColumnsLayout(*_tools);
    columns->SetColumnsCount(2).SetFillMode(Console::ColumnsLayoutFillMode::ByColumns);
    // The index ties a row's name, field and _offset entry together, and ApplyOffset passes the
    // entries on in this same order, years first.
    for (int component = 0; component < 6; ++component) {
        auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*columns);
        Console::LayoutWidthApiExtensions::SetFlexibleWidth(
            Console::ConsoleTextExtensions::AddText(*row, kComponentNames[component]), 1);
        _fields[component] = Console::LayoutWidthApiExtensions::SetFixedWidth(
            Console::IntInputFieldExtensions::AddIntInputField(*row), kFieldWidth);
        // Each button keeps its own copy of the row and the step; a step of 0 stands for "R".
        for (const auto& [caption, step] :
             {std::pair{"+", 1}, std::pair{"-", -1}, std::pair{"R", 0}}) {
            Console::ConsoleButtonExtensions::AddButton(*row, caption)
                ->AddClickHandler([this, component, step = step](Console::ConsoleButton&) {
                    Step(component, step);
                });
        }
    }
    Console::ConsoleButtonExtensions::AddButton(*_tools, "Reset offset")
        ->AddClickHandler([this](Console::ConsoleButton&) { ResetOffset(); });
    _tools->SetVisible(false);
    RefreshFields();
}

DateTimeConsoleWindow::~DateTimeConsoleWindow() {
    // The loop works on this window, so it is told to stop before the window goes.
    if (_refreshing) {
        _refreshing->Cancel();
    }
}

void DateTimeConsoleWindow::Step(int component, int step) {
    // at() throws for a component outside 0 to 5; a negative one turns into a huge index and
    // throws too.
    int& value = _offset.at(static_cast<std::size_t>(component));
    if (step == 0) {
        value = 0;
    } else if ((step > 0 && value < INT32_MAX) || (step < 0 && value > INT32_MIN)) {
        // With steps of 1 and -1 the value stays at the limits of int: "+" at INT32_MAX changes
        // nothing.
        value += step;
    }
    ApplyOffset();
}

void DateTimeConsoleWindow::ResetOffset() {
    _offset.fill(0);
    if (_dev) {
        _dev->SetDiscreteOffset(std::nullopt);
    }
    RefreshFields();
}

void DateTimeConsoleWindow::ApplyOffset() {
    if (_dev) {
        bool zero = true;
        for (const int value : _offset) {
            zero = zero && value == 0;
        }
        // Pressing "+" and then "-" on Days gives six zeros again, so the service gets nullopt;
        // after the "+" alone it gets an offset of one day.
        _dev->SetDiscreteOffset(
            zero ? std::nullopt
                 : std::optional(DateTimeDiscreteOffset(_offset[0], _offset[1], _offset[2],
                                                        _offset[3], _offset[4], _offset[5])));
    }
    RefreshFields();
}

void DateTimeConsoleWindow::RefreshFields() {
    for (std::size_t component = 0; component < _fields.size(); ++component) {
        _fields[component]->SetValue(_offset[component]);
    }
}

void DateTimeConsoleWindow::Refresh() {
    // Set before the service is looked at, so the device's time keeps running even without one.
    _device->SetText(Runtime::DateTime::Now().ToString());
    if (!_service || !_service->IsEnabled()) {
        // The service's text is left as it was, "N/A" if it was never set.
        SetInteractable(false);
        return;
    }
    // Asked again at each refresh, so the window follows a service that is enabled later.
    SetInteractable(true);
    _time->SetText(Runtime::Format(_service->IsSynchronized() ? "{0} <color=green>✔</color>"
                                                              : "{0} <color=red>✖</color>",
                                   _service->UtcNow().ToLocalTime().ToString()));
}

void DateTimeConsoleWindow::OnConsoleOpening() {
    // Opening twice without a close must not leave two loops running, so the old one is cancelled
    // before its source is replaced.
    if (_refreshing) {
        _refreshing->Cancel();
    }
    _refreshing = std::make_unique<Runtime::CancellationTokenSource>();
    _refresh = RefreshLoop(_refreshing->Token());
}

void DateTimeConsoleWindow::OnConsoleClosed() {
    // There is no source yet if the console was never opened.
    if (_refreshing) {
        _refreshing->Cancel();
    }
}

Runtime::Task<> DateTimeConsoleWindow::RefreshLoop(Runtime::CancellationToken token) {
    try {
        while (true) {
            // Refreshing before the wait shows the time as soon as the console opens. Cancelling
            // makes the wait throw, which is how the loop normally ends; other exceptions are not
            // caught here.
            Refresh();
            co_await Runtime::Delay(kRefreshMilliseconds, token);
        }
    } catch (const Runtime::OperationCanceledException&) {
        // The console closed.
    }
}

}  // namespace Loomwork
