#pragma once

#include <memory>
#include <vector>

#include "host/framework/logger.h"

namespace Loomwork::Loggers {

// Forwards to each logger in order; a failure of one is written to the engine console as an
// exception entry and the next logger still gets the message.
class MultipleLoggersWrapper final : public ILogger {
public:
    explicit MultipleLoggersWrapper(std::vector<std::shared_ptr<ILogger>> loggers)
        : _loggers(std::move(loggers)) {}

    void Log(LogLevel level, const std::string& message) override;

    const std::vector<std::shared_ptr<ILogger>>& Loggers() const { return _loggers; }

private:
    const std::vector<std::shared_ptr<ILogger>> _loggers;
};

}  // namespace Loomwork::Loggers
