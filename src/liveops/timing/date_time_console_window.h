#pragma once

// The developer console's window of the date-time service: the device's and the service's
// local time (refreshed at once and every 0.3 s of real time while the console is open), a
// "Sync" button, and, for the development variant only, the "Dev options" toggle that shows the
// calendar offset's rows ("Years" ... "Seconds", each with "+", "-" and "R") and switches the
// variant's tools. An offset of all zeros is no offset. With the stub or without a service the
// window is not interactable.

#include <array>
#include <memory>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Halden::DevConsole {
class ConsoleText;
class ConsoleToggle;
class ConsoleVertictalLayout;
class IntInputField;
}  // namespace Halden::DevConsole

namespace Loomwork {

class IDateTimeService;
class DateTimeService_Dev;

class DateTimeConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                    public Halden::DevConsole::IConsoleOpeningHandler,
                                    public Halden::DevConsole::IConsoleClosedHandler {
public:
    static constexpr float kFieldWidth = 100;
    static constexpr int kRefreshMilliseconds = 300;
    static constexpr const char* kComponentNames[] = {"Years", "Months",  "Days",
                                                      "Hours", "Minutes", "Seconds"};

    // The service may be none.
    explicit DateTimeConsoleWindow(std::shared_ptr<IDateTimeService> service);
    ~DateTimeConsoleWindow() override;

    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

    void Refresh();

    // The controls, for the console's tests.
    const std::shared_ptr<Halden::DevConsole::ConsoleText>& DeviceTime() const { return _device; }

    const std::shared_ptr<Halden::DevConsole::ConsoleText>& ServiceTime() const { return _time; }

    const std::shared_ptr<Halden::DevConsole::ConsoleToggle>& DevOptions() const { return _toggle; }

    const std::shared_ptr<Halden::DevConsole::ConsoleVertictalLayout>& Tools() const {
        return _tools;
    }

    // Presses "+" (1), "-" (-1) or "R" (0) of a row.
    void Step(int component, int step);
    // "Reset offset".
    void ResetOffset();

private:
    void ApplyOffset();
    void RefreshFields();
    Runtime::Task<> RefreshLoop(Runtime::CancellationToken token);

    std::shared_ptr<IDateTimeService> _service;
    DateTimeService_Dev* _dev = nullptr;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _device;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _time;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _toggle;
    std::shared_ptr<Halden::DevConsole::ConsoleVertictalLayout> _tools;
    std::array<std::shared_ptr<Halden::DevConsole::IntInputField>, 6> _fields;
    std::array<int, 6> _offset{};
    std::unique_ptr<Runtime::CancellationTokenSource> _refreshing;
    Runtime::Task<> _refresh;
};

RUNTIME_TYPE_NAME(DateTimeConsoleWindow, "Loomwork.DateTimeConsoleWindow")

}  // namespace Loomwork
