#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "host/framework/logger.h"

namespace Loomwork::Loggers {

// A logger that drops everything.
class StubWrapper final : public ILogger {
public:
    void Log(LogLevel, const std::string&) override {}
};

class LoggerUtils {
public:
    // Folds a list of loggers into one that never lets a failing logger break its caller.
    // Missing entries and repeats of the same logger object are dropped, in the order of first
    // appearance. One left: a LoggerWrapper around it; several: a MultipleLoggersWrapper; none
    // (or no list at all): a StubWrapper when `createStubIfRequired`, otherwise nothing.
    static std::shared_ptr<ILogger>
    GetLoggerWrapper(const std::vector<std::shared_ptr<ILogger>>* loggers,
                     bool createStubIfRequired);

    // Nothing for an empty list; otherwise GetLoggerWrapper(loggers, false).
    static std::shared_ptr<ILogger>
    Combine(std::initializer_list<std::shared_ptr<ILogger>> loggers);
};

}  // namespace Loomwork::Loggers
