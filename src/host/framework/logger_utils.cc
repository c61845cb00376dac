/*
 * Filters a list of loggers into a local vector, then picks the result by how many are left. The
 * caller's list is only read. Combine copies its entries into a vector and takes the same path
 * without the stub, so nulls alone also end in null.
 */
#include "host/framework/logger_utils.h"

#include <algorithm>

#include "host/framework/logger_wrapper.h"
#include "host/framework/multiple_loggers_wrapper.h"

namespace Loomwork::Loggers {

std::shared_ptr<ILogger>
LoggerUtils::GetLoggerWrapper(const std::vector<std::shared_ptr<ILogger>>* loggers,
                              bool createStubIfRequired) {
    std::vector<std::shared_ptr<ILogger>> distinct;
    if (loggers != nullptr) {
        for (const std::shared_ptr<ILogger>& logger : *loggers) {
            // Compares pointers, not contents, so two separate loggers of one type both stay; {b,
            // a, b} becomes {b, a}.
            if (logger != nullptr
                && std::find(distinct.begin(), distinct.end(), logger) == distinct.end()) {
                distinct.push_back(logger);
            }
        }
    }
    if (distinct.size() == 1) {
        return std::make_shared<LoggerWrapper>(std::move(distinct.front()));
    }
    if (distinct.size() > 1) {
        return std::make_shared<MultipleLoggersWrapper>(std::move(distinct));
    }
    if (createStubIfRequired) {
        return std::make_shared<StubWrapper>();
    }
    return nullptr;
}

std::shared_ptr<ILogger>
LoggerUtils::Combine(std::initializer_list<std::shared_ptr<ILogger>> loggers) {
    if (loggers.size() == 0) {
        return nullptr;
    }
    std::vector<std::shared_ptr<ILogger>> list(loggers);
    return GetLoggerWrapper(&list, false);
}

}  // namespace Loomwork::Loggers
