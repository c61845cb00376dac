#pragma once

// A framework logger that hands the messages at its level or more severe to the publisher SDK,
// each as an event named `eventName` with the level's name as first text and the message as
// second. Subclasses narrow what goes out with IsMessageAllowed.

#include <string>

#include "host/framework/logger.h"

namespace QuillKitInternal {

class QuillKitLogger : public Loomwork::Loggers::ILogger {
public:
    QuillKitLogger(std::string eventName, Loomwork::Loggers::LogLevel level)
        : _eventName(std::move(eventName))
        , _level(level) {}

    const std::string& EventName() const { return _eventName; }

    void Log(Loomwork::Loggers::LogLevel level, const std::string& message) override;

protected:
    virtual bool IsMessageAllowed(Loomwork::Loggers::LogLevel /*level*/,
                                  const std::string& /*message*/) const {
        return true;
    }

private:
    std::string _eventName;
    Loomwork::Loggers::LogLevel _level;
};

}  // namespace QuillKitInternal
