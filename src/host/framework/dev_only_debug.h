#pragma once

// Logs meant for developers only: a line written here reaches the engine's console only while
// development-only logs are on; warnings and errors carry a prefix saying so. They are on in
// development builds (LoomGameSettings<>::IsDevelopmentBuild) unless switched, and off in release
// builds, so that expected failures (a missing record, a cancelled call) never read as errors to
// players' logs.

#include <optional>
#include <string_view>

namespace Loomwork {

class DevOnlyDebug {
public:
    static constexpr std::string_view Prefix = "<color=orange>[HIDDEN IN RELEASE] :: </color>";

    static bool IsEnabled();

    // Switches the logs on or off; none goes back to following the build configuration.
    static void SetEnabled(std::optional<bool> enabled);

    // The message as it is, as an information line.
    static void Log(std::string_view message);

    // Prefix + message, as a warning and as an error line.
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace Loomwork
