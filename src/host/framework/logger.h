#pragma once

#include <string>

#include "platform/runtime/enum_traits.h"

namespace Loomwork::Loggers {

// Severity of a log entry; lower is more severe.
enum class LogLevel : int {
    Exception = 0,
    Error = 1,
    Warning = 2,
    Information = 3,
    Debug = 4,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(LogLevel);

// What framework services log through; each service's configuration holds a list of them.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(LogLevel level, const std::string& message) = 0;
};

}  // namespace Loomwork::Loggers
