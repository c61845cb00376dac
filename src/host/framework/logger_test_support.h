#pragma once

// For tests of framework services: a logger that keeps every line as "<Level>: <message>".

#include <string>
#include <vector>

#include "host/framework/logger.h"
#include "platform/runtime/enum_traits.h"

namespace Loomwork::Loggers::Testing {

class RecordingLogger final : public ILogger {
public:
    void Log(LogLevel level, const std::string& message) override {
        lines.push_back(Runtime::EnumName(level) + ": " + message);
    }

    std::vector<std::string> lines;
};

}  // namespace Loomwork::Loggers::Testing
