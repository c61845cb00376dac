#pragma once

// Convenience functions over any logger. Texts with an error are "<message>\n<full text of the
// error>"; the full text is Runtime::ExceptionText (type, message, inner errors).
//
// Code that raises an error can choose the level at which whoever catches it logs it:
//     throw SetLogLevel(Runtime::TimeoutException(), LogLevel::Warning);
// LogException then logs that error at Warning instead of Exception.

#include <concepts>
#include <exception>
#include <string>

#include "host/framework/logger.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Loggers {

// The key of the level in an error's data map.
inline constexpr const char* kLogLevelDataKey = "LW_LogLevel";

void LogError(ILogger& logger, const std::string& message);
void LogError(ILogger& logger, const std::exception_ptr& exception);
void LogError(ILogger& logger, const std::string& message, const std::exception_ptr& exception);
void LogWarning(ILogger& logger, const std::string& message);
void LogWarning(ILogger& logger, const std::string& message, const std::exception_ptr& exception);
void LogInfo(ILogger& logger, const std::string& message);
void LogDebug(ILogger& logger, const std::string& message);

// At GetLogLevel(exception, defaultLogLevel).
void LogException(ILogger& logger, const std::string& message, const std::exception_ptr& exception,
                  LogLevel defaultLogLevel = LogLevel::Exception);
void LogException(ILogger& logger, const std::exception_ptr& exception,
                  LogLevel defaultLogLevel = LogLevel::Exception);

// Stores `logLevel` in the error's data map and returns the same error.
template <std::derived_from<Runtime::Exception> E>
E SetLogLevel(E exception, LogLevel logLevel) {
    exception.Data()[kLogLevelDataKey] = logLevel;
    return exception;
}

// The level stored in the error's data map; `defaultLogLevel` when there is none (or the error
// is not one of the system's exceptions).
LogLevel GetLogLevel(const std::exception_ptr& exception,
                     LogLevel defaultLogLevel = LogLevel::Exception);

}  // namespace Loomwork::Loggers
