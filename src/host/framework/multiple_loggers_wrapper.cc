/*
 * Hands a message to the loggers in turn; the try sits inside the loop, so a throw ends only that
 * logger's turn.
 */
#include "host/framework/multiple_loggers_wrapper.h"

#include "platform/runtime/console.h"

namespace Loomwork::Loggers {

void MultipleLoggersWrapper::Log(LogLevel level, const std::string& message) {
    for (const std::shared_ptr<ILogger>& logger : _loggers) {
        try {
            logger->Log(level, message);
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    }
}

}  // namespace Loomwork::Loggers
