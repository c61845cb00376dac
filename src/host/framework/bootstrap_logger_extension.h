#pragma once

#include <string_view>

#include "platform/runtime/console.h"
#include "platform/runtime/time_span.h"

namespace Loomwork::Loggers {

// Receives every event of the framework's bootstrap logger.
class IBootstrapLoggerExtension {
public:
    virtual ~IBootstrapLoggerExtension() = default;

    virtual void LoggerStarted() = 0;
    virtual void LoggerStopped() = 0;
    // `timestamp` is the line's time since the start of the log.
    virtual void MessageReceived(Runtime::LogType logType, Runtime::TimeSpan timestamp,
                                 std::string_view message) = 0;
    virtual void MessageLogged(std::string_view message) = 0;
};

}  // namespace Loomwork::Loggers
