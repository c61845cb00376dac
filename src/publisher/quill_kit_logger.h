#pragma once

// A framework logger that hands the messages at its level or more severe to the publisher SDK,
// each as an event named `eventName` with the message as its text.

#include <string>

#include "host/framework/logger.h"

namespace QuillKitInternal {

class QuillKitLogger final : public Loomwork::Loggers::ILogger {
public:
    QuillKitLogger(std::string eventName, Loomwork::Loggers::LogLevel level)
        : _eventName(std::move(eventName))
        , _level(level) {}

    void Log(Loomwork::Loggers::LogLevel level, const std::string& message) override;

private:
    std::string _eventName;
    Loomwork::Loggers::LogLevel _level;
};

}  // namespace QuillKitInternal
