#include "settings/resource_settings.h"

namespace Game {

const std::vector<GameSettings::ResourceSettingDescriptor>&
GameSettings::ResourceSettingDescriptors() const {
    return ResourceSettingsData().ResourceSettingDescriptors();
}

const GameSettings::ResourceSettingDescriptor*
GameSettings::GetResourceSettingDescriptor(ResourceType type) const {
    return ResourceSettingsData().GetResourceSettingDescriptor(type);
}

}  // namespace Game
