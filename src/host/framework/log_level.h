#pragma once

namespace Loomwork::Loggers {

// Severity of a log entry; lower is more severe.
enum class LogLevel : int {
    Exception = 0,
    Error = 1,
    Warning = 2,
    Information = 3,
    Debug = 4,
};

}  // namespace Loomwork::Loggers
