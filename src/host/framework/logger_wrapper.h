#pragma once

#include <memory>

#include "host/framework/logger.h"

namespace Loomwork::Loggers {

// Forwards to one logger; a failure of that logger is written to the engine console as an
// exception entry and never reaches the caller.
class LoggerWrapper final : public ILogger {
public:
    explicit LoggerWrapper(std::shared_ptr<ILogger> logger) : _logger(std::move(logger)) {}

    void Log(LogLevel level, const std::string& message) override;

    const std::shared_ptr<ILogger>& Logger() const { return _logger; }

private:
    std::shared_ptr<ILogger> _logger;
};

}  // namespace Loomwork::Loggers
