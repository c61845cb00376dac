#pragma once

#include "host/framework/logger.h"

namespace Loomwork::Loggers {

// A logger that drops everything.
class StubWrapper final : public ILogger {
public:
    void Log(LogLevel, const std::string&) override {}
};

}  // namespace Loomwork::Loggers
