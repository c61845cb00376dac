/*
 * Passes a log line on as an SDK event when its level and the subclass filter allow it.
 */
#include "publisher/quill_kit_logger.h"

#include "platform/runtime/enum_traits.h"
#include "publisher/quill_kit.h"

namespace QuillKitInternal {

void QuillKitLogger::Log(Loomwork::Loggers::LogLevel level, const std::string& message) {
    // Lower numbers are more severe: at Error (1), Exception (0) passes and Warning is dropped
    // before the filter is asked.
    if (static_cast<int>(level) > static_cast<int>(_level) || !IsMessageAllowed(level, message)) {
        return;
    }
    QuillKit::trackEvent(_eventName, Runtime::EnumName(level), message);
}

}  // namespace QuillKitInternal
