#pragma once

// For tests of framework services: a logger that keeps every line as "<Level>: <message>".

#include <string>
#include <vector>

#include "host/framework/logger.h"

namespace Loomwork::Loggers::Testing {

class RecordingLogger final : public ILogger {
public:
    RecordingLogger();
    ~RecordingLogger() override;

    void Log(LogLevel level, const std::string& message) override;

    std::vector<std::string> lines;
};

}  // namespace Loomwork::Loggers::Testing
