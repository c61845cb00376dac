/*
 * Turns a log call into at most one console entry: the level is checked against the threshold,
 * mapped to a console type, and paired with a stack-trace mode. The console holds that mode per
 * type, so reading, switching and restoring must all use the same type.
 */
#include "host/framework/engine_console_logger.h"

#include "platform/runtime/console.h"

namespace Loomwork::Loggers {

void EngineConsoleLogger::Log(LogLevel level, const std::string& message) {
    // Lower numbers are more severe: with a threshold of Warning, Error passes and Information
    // stops here.
    if (static_cast<int>(level) > static_cast<int>(_logLevel)) {
        return;
    }
    Runtime::LogType type = Runtime::LogType::Log;
    LogOption options = _logOptions;
    std::string text = message;
    switch (level) {
    case LogLevel::Exception:
        type = Runtime::LogType::Exception;
        text = "[EXCEPTION] " + message;
        options = _errorLogOptions;
        break;
    case LogLevel::Error:
        type = Runtime::LogType::Error;
        options = _errorLogOptions;
        break;
    case LogLevel::Warning:
        type = Runtime::LogType::Warning;
        break;
    // Levels without a case of their own stay plain Log entries under _logOptions.
    default:
        break;
    }
    Runtime::StackTraceLogType mode = options == LogOption::NoStacktrace
                                          ? Runtime::StackTraceLogType::None
                                          : Runtime::StackTraceLogType::ScriptOnly;
    Runtime::StackTraceLogType previous = Runtime::Console::GetStackTraceLogType(type);
    if (previous == mode) {
        Runtime::Console::Write(type, text);
        return;
    }
    Runtime::Console::SetStackTraceLogType(type, mode);
    Runtime::Console::Write(type, text);
    // Without this, later entries of the same type from other code would keep this logger's mode.
    Runtime::Console::SetStackTraceLogType(type, previous);
}

}  // namespace Loomwork::Loggers
