#pragma once

// The bootstrap log: progress lines written during start-up, stamped with the time since the
// application started, plus named report objects that outlive the log's stop (the host adds its
// start-up time report there).

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/console.h"
#include "platform/runtime/type_info.h"

namespace Halden {

// A report object of any type, with the type it was added as.
struct BootstrapReport {
    std::shared_ptr<void> object;
    Runtime::TypeKey type = nullptr;
};

// Reports by id, in the order they were added; ids are unique.
using BootstrapReportDictionary = std::vector<std::pair<std::string, BootstrapReport>>;

class IBootstrapLogger {
public:
    virtual ~IBootstrapLogger() = default;

    // Whether the host stops the log itself after a successful start-up.
    virtual bool EnableAutostop() const = 0;
    virtual bool IsRunning() const = 0;

    // Null until the first report is added.
    virtual std::shared_ptr<BootstrapReportDictionary> Reports() const = 0;
    virtual void SetReports(std::shared_ptr<BootstrapReportDictionary> reports) = 0;

    virtual void Start() = 0;
    // A failed stop (success false) needs the failure's exception.
    virtual void Stop(bool success, std::exception_ptr exception = nullptr) = 0;
    virtual void Log(Runtime::LogType logType, std::string_view message) = 0;
};

RUNTIME_TYPE_NAME(IBootstrapLogger, "Halden.IBootstrapLogger")

}  // namespace Halden
