#pragma once

// Logs meant for developers only: an error written here reaches the engine's console, with a
// prefix saying so, only while development-only logs are on. They are on in development builds
// (LoomGameSettings<>::IsDevelopmentBuild) unless switched, and off in release builds, so that
// expected failures (a missing record, a cancelled call) never read as errors to players' logs.

#include <optional>
#include <string_view>

namespace Loomwork {

class DevOnlyDebug {
public:
    static constexpr std::string_view Prefix = "<color=orange>[HIDDEN IN RELEASE] :: </color>";

    static bool IsEnabled();

    // Switches the logs on or off; none goes back to following the build configuration.
    static void SetEnabled(std::optional<bool> enabled);

    static void LogError(std::string_view message);
};

}  // namespace Loomwork
