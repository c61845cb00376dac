#pragma once

// The small levelled logger of the event pages' own messages: "[Level] message" into the
// engine's log as an information, warning or error entry. Debug messages are dropped. The
// engine stand-in's log keeps no link to an object, so a context is accepted and not shown.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace Sunmeadow::Utils {

class DevLogger {
public:
    enum class LogLevel : std::int32_t {
        Debug = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
        Critical = 4,
        None = 5,
    };

    DevLogger() = delete;

    static LogLevel MinimumLevel() { return LogLevel::Info; }

    // Read once from the preference "SunMeadow.DevLogger.DebugColor" ("#00FFFF" without it);
    // setting it changes the kept value only.
    static const std::string& DebugColor();
    static void SetDebugColor(std::string color);

    static void LogDebug(std::string_view message, const Engine::Object* context = nullptr);
    static void LogInfo(std::string_view message, const Engine::Object* context = nullptr);
    static void Warn(std::string_view message, const Engine::Object* context = nullptr);
    static void LogError(std::string_view message, const Engine::Object* context = nullptr);
    static void LogCritical(std::string_view message, const Engine::Object* context = nullptr);

    // The entry of a level as the common output writes it; Debug is coloured, None writes
    // nothing.
    static void Write(LogLevel level, std::string_view message);
};

}  // namespace Sunmeadow::Utils
