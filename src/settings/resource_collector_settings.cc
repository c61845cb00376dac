#include "settings/resource_collector_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"

namespace Game {

const GameSettings::AIResourceCollectorSettings*
GameSettings::ResourceCollectorSettings::GetResourceCollectorSettings(
    AIResourceCollectorType type) const {
    return FirstMatch(_aiResourceCollectorSettings,
                      [type](const auto& entry) { return entry.ResourceCollectorType() == type; });
}

const GameSettings::MineResourceSettings*
GameSettings::ResourceCollectorSettings::GetQaurryResourceSettings(ResourceType type) const {
    return FirstMatch(_quarryResourceSettings,
                      [type](const auto& entry) { return entry.ResorceType() == type; });
}

// The flattening forwarders of GameSettings.

const GameSettings::AIResourceCollectorSettings*
GameSettings::GetResourceCollectorSettings(AIResourceCollectorType type) const {
    return GetResourceCollectorSettingsSection().GetResourceCollectorSettings(type);
}

const GameSettings::MineResourceSettings*
GameSettings::GetQuarryResourceSettings(ResourceType type) const {
    return GetResourceCollectorSettingsSection().GetQaurryResourceSettings(type);
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::ResourceCollectorSettings)

}  // namespace Game
