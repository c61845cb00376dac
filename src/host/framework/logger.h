#pragma once

#include <string>

#include "host/framework/log_level.h"

namespace Loomwork::Loggers {

// What framework services log through; each service's configuration holds a list of them.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(LogLevel level, const std::string& message) = 0;
};

}  // namespace Loomwork::Loggers
