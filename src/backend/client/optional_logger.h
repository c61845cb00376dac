/*
 * Passes each message on to the Loggers function of the same name when the pointer holds a logger,
 * and drops it otherwise, so callers need no check of their own. The functions share no state and
 * are inline so that several source files can include them.
 */
#pragma once

// The backend's log lines go to a logger that may be absent; then nothing is logged.

#include <exception>
#include <memory>
#include <string>

#include "host/framework/logger_extensions.h"

namespace Loomwork::Nakama {

using LoggerPtr = std::shared_ptr<Loggers::ILogger>;

// The guard saves only the forwarding: the caller has already built the message, so a costly text
// costs the same without a logger.
inline void LogDebug(const LoggerPtr& logger, const std::string& message) {
    if (logger) {
        Loggers::LogDebug(*logger, message);
    }
}

inline void LogInfo(const LoggerPtr& logger, const std::string& message) {
    if (logger) {
        Loggers::LogInfo(*logger, message);
    }
}

inline void LogWarning(const LoggerPtr& logger, const std::string& message) {
    if (logger) {
        Loggers::LogWarning(*logger, message);
    }
}

inline void LogWarning(const LoggerPtr& logger, const std::string& message,
                       const std::exception_ptr& error) {
    if (logger) {
        Loggers::LogWarning(*logger, message, error);
    }
}

inline void LogError(const LoggerPtr& logger, const std::string& message) {
    if (logger) {
        Loggers::LogError(*logger, message);
    }
}

inline void LogError(const LoggerPtr& logger, const std::string& message,
                     const std::exception_ptr& error) {
    if (logger) {
        Loggers::LogError(*logger, message, error);
    }
}

}  // namespace Loomwork::Nakama
