/*
 * Turns the level into its enum name and appends one string per call to the public vector, in call
 * order.
 */
#include "host/framework/logger_test_support.h"

#include "platform/runtime/enum_traits.h"

namespace Loomwork::Loggers::Testing {

RecordingLogger::RecordingLogger() = default;

RecordingLogger::~RecordingLogger() = default;

void RecordingLogger::Log(LogLevel level, const std::string& message) {
    lines.push_back(Runtime::EnumName(level) + ": " + message);
}

}  // namespace Loomwork::Loggers::Testing
