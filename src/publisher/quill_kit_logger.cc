#include "publisher/quill_kit_logger.h"

#include "publisher/quill_kit.h"

namespace QuillKitInternal {

void QuillKitLogger::Log(Loomwork::Loggers::LogLevel level, const std::string& message) {
    if (static_cast<int>(level) <= static_cast<int>(_level)) {
        QuillKit::trackEvent(_eventName, message);
    }
}

}  // namespace QuillKitInternal
