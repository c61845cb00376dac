/*
 * Turns a message and a level into one console entry, with a tag in front and the console call
 * chosen by the level. The level methods funnel into Write, except the debug one, whose body is
 * empty, so a coloured debug entry comes from calling Write with Debug directly. The colour is the
 * only shared state: it is loaded on first use and kept for later entries.
 */
#include "hud/dev_logger.h"

#include <optional>

#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Sunmeadow::Utils {

namespace {

// Empty means not read yet, which differs from a kept colour that is an empty string.
std::optional<std::string>& KeptDebugColor() {
    static std::optional<std::string> color;
    return color;
}

// Emptying the value, rather than storing the default, makes the next DebugColor call read the
// preference again.
RUNTIME_PROCESS_RESET(Game, [] { KeptDebugColor().reset(); });

std::string Prefixed(std::string_view level, std::string_view message) {
    return "[" + std::string(level) + "] " + std::string(message);
}

}  // namespace

// The reference points at the kept string, so a later SetDebugColor changes what a holder sees.
const std::string& DevLogger::DebugColor() {
    if (!KeptDebugColor()) {
        KeptDebugColor() =
            Engine::PlayerPrefs::GetString("SunMeadow.DevLogger.DebugColor", "#00FFFF");
    }
    return *KeptDebugColor();
}

void DevLogger::SetDebugColor(std::string color) {
    KeptDebugColor() = std::move(color);
}

void DevLogger::LogDebug(std::string_view, const Engine::Object*) {}

void DevLogger::LogInfo(std::string_view message, const Engine::Object*) {
    Write(LogLevel::Info, message);
}

void DevLogger::Warn(std::string_view message, const Engine::Object*) {
    Write(LogLevel::Warning, message);
}

void DevLogger::LogError(std::string_view message, const Engine::Object*) {
    Write(LogLevel::Error, message);
}

void DevLogger::LogCritical(std::string_view message, const Engine::Object*) {
    Write(LogLevel::Critical, message);
}

void DevLogger::Write(LogLevel level, std::string_view message) {
    switch (level) {
    case LogLevel::Debug:
        Runtime::Console::Log("<color=" + DebugColor() + ">[DEBUG]</color> "
                              + std::string(message));
        break;
    case LogLevel::Info:
        Runtime::Console::Log(Prefixed("Info", message));
        break;
    case LogLevel::Warning:
        Runtime::Console::LogWarning(Prefixed("Warning", message));
        break;
    case LogLevel::Error:
        Runtime::Console::LogError(Prefixed("Error", message));
        break;
    // Critical shares the error call, so only the tag tells the two apart.
    case LogLevel::Critical:
        Runtime::Console::LogError(Prefixed("Critical", message));
        break;
    case LogLevel::None:
        break;
    }
}

}  // namespace Sunmeadow::Utils
