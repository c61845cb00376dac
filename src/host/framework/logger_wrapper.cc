/*
 * Runs the wrapped logger inside a catch-all, so even a thrown value that is no std::exception
 * ends in the console.
 */
#include "host/framework/logger_wrapper.h"

#include "platform/runtime/console.h"

namespace Loomwork::Loggers {

void LoggerWrapper::Log(LogLevel level, const std::string& message) {
    try {
        _logger->Log(level, message);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

}  // namespace Loomwork::Loggers
