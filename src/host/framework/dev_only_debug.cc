/*
 * Each log call first asks IsEnabled, where an explicit switch wins over the build configuration,
 * and drops the message when the answer is no.
 */
#include "host/framework/dev_only_debug.h"

#include <string>

#include "host/framework/loom_game_settings.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

// None means no explicit switch, which differs from false: false silences development builds too.
std::optional<bool> g_enabled;
RUNTIME_PROCESS_RESET(Host, [] { g_enabled.reset(); });

}  // namespace

bool DevOnlyDebug::IsEnabled() {
    if (g_enabled) {
        return *g_enabled;
    }
    // Asked on each call and not stored, so a changed build configuration takes effect at once.
    return LoomGameSettings<>::Instance()->IsDevelopmentBuild();
}

void DevOnlyDebug::SetEnabled(std::optional<bool> enabled) {
    g_enabled = enabled;
}

void DevOnlyDebug::Log(std::string_view message) {
    if (IsEnabled()) {
        Runtime::Console::Log(message);
    }
}

void DevOnlyDebug::LogWarning(std::string_view message) {
    if (IsEnabled()) {
        Runtime::Console::LogWarning(std::string(Prefix) + std::string(message));
    }
}

void DevOnlyDebug::LogError(std::string_view message) {
    if (IsEnabled()) {
        Runtime::Console::LogError(std::string(Prefix) + std::string(message));
    }
}

}  // namespace Loomwork
