/*
 * Turns each convenience call into a single ILogger::Log call. The plain helpers fix the level
 * themselves, while the LogException pair asks GetLogLevel, which looks for a level that the
 * raiser put in the error's data map. No state is kept here.
 */
#include "host/framework/logger_extensions.h"

#include <any>

namespace Loomwork::Loggers {

namespace {

std::string WithError(const std::string& message, const std::exception_ptr& exception) {
    return message + "\n" + Runtime::ExceptionText(exception);
}

}  // namespace

void LogError(ILogger& logger, const std::string& message) {
    logger.Log(LogLevel::Error, message);
}

void LogError(ILogger& logger, const std::exception_ptr& exception) {
    logger.Log(LogLevel::Error, Runtime::ExceptionText(exception));
}

void LogError(ILogger& logger, const std::string& message, const std::exception_ptr& exception) {
    logger.Log(LogLevel::Error, WithError(message, exception));
}

void LogWarning(ILogger& logger, const std::string& message) {
    logger.Log(LogLevel::Warning, message);
}

void LogWarning(ILogger& logger, const std::string& message, const std::exception_ptr& exception) {
    logger.Log(LogLevel::Warning, WithError(message, exception));
}

void LogInfo(ILogger& logger, const std::string& message) {
    logger.Log(LogLevel::Information, message);
}

void LogDebug(ILogger& logger, const std::string& message) {
    logger.Log(LogLevel::Debug, message);
}

void LogException(ILogger& logger, const std::string& message, const std::exception_ptr& exception,
                  LogLevel defaultLogLevel) {
    // The default serves only when the error carries no level of its own; a stored level wins.
    logger.Log(GetLogLevel(exception, defaultLogLevel), WithError(message, exception));
}

void LogException(ILogger& logger, const std::exception_ptr& exception, LogLevel defaultLogLevel) {
    logger.Log(GetLogLevel(exception, defaultLogLevel), Runtime::ExceptionText(exception));
}

// An exception_ptr can be looked into only by rethrowing it, so the error is thrown and caught
// again here. The pointer must not be null, as std::rethrow_exception requires.
LogLevel GetLogLevel(const std::exception_ptr& exception, LogLevel defaultLogLevel) {
    try {
        std::rethrow_exception(exception);
    } catch (const Runtime::Exception& error) {
        auto found = error.Data().find(kLogLevelDataKey);
        if (found != error.Data().end()) {
            // The pointer form of any_cast gives null instead of throwing when the entry holds
            // another type, such as a plain int; the default is then returned.
            if (const LogLevel* level = std::any_cast<LogLevel>(&found->second)) {
                return *level;
            }
        }
    } catch (...) {
    }
    return defaultLogLevel;
}

}  // namespace Loomwork::Loggers
