/*
 * Forwards the resource descriptor lookups of GameSettings to its resources section and expands
 * that section's record conversions.
 */
#include "settings/resource_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"

namespace Game {

const std::vector<GameSettings::ResourceSettingDescriptor>&
GameSettings::ResourceSettingDescriptors() const {
    return ResourceSettingsData().ResourceSettingDescriptors();
}

// Null when no descriptor has the type, so check before reading a tier or price.
const GameSettings::ResourceSettingDescriptor*
GameSettings::GetResourceSettingDescriptor(ResourceType type) const {
    return ResourceSettingsData().GetResourceSettingDescriptor(type);
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::ResourceSettings)

}  // namespace Game
