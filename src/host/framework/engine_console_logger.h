#pragma once

#include "host/framework/logger.h"

namespace Loomwork::Loggers {

// The engine's per-entry log option: whether the entry carries a stack trace.
enum class LogOption : int {
    None = 0,
    NoStacktrace = 1,
};

// Writes to the engine console the entries at or above its level of severity (numerically at
// or below `level`). Exception and error entries use `errorLogOptions`, the others
// `logOptions`; the console's stack-trace setting is switched for the one entry when it
// differs, and restored right after.
class EngineConsoleLogger final : public ILogger {
public:
    explicit EngineConsoleLogger(LogLevel level = LogLevel::Error,
                                 LogOption logOptions = LogOption::NoStacktrace,
                                 LogOption errorLogOptions = LogOption::None)
        : _logLevel(level)
        , _logOptions(logOptions)
        , _errorLogOptions(errorLogOptions) {}

    void Log(LogLevel level, const std::string& message) override;

private:
    LogLevel _logLevel;
    LogOption _logOptions;
    LogOption _errorLogOptions;
};

}  // namespace Loomwork::Loggers
