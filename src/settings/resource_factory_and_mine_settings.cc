#include "settings/resource_factory_and_mine_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"

namespace Game {

const GameSettings::CapacityUpgradeDescriptor*
ResourceFactoryAndMineSettings::TryGetCapacityUpgradeDescriptor(ResourceType type) const {
    return FirstMatch(_capacityUpgradeDescriptors,
                      [type](const auto& descriptor) { return descriptor.ResourceType() == type; });
}

const GameSettings::FactoryEventPremiumBoostDescriptor*
ResourceFactoryAndMineSettings::GetFactoryEventPremiumBoostDescriptor(ResourceType type) const {
    return FirstMatch(_factoryEventPremiumBoosts,
                      [type](const auto& descriptor) { return descriptor.ResourceType() == type; });
}

// The flattening forwarders of GameSettings.

const std::vector<GameSettings::CapacityUpgradeDescriptor>&
GameSettings::CapacityUpgradeDescriptors() const {
    return GetResourceFactoryAndMineSettings().CapacityUpgradeDescriptors();
}

const GameSettings::CapacityUpgradeDescriptor*
GameSettings::TryGetCapacityUpgradeDescriptor(ResourceType type) const {
    return GetResourceFactoryAndMineSettings().TryGetCapacityUpgradeDescriptor(type);
}

const GameSettings::FactoryEventPremiumBoostDescriptor*
GameSettings::GetFactoryEventPremiumBoostDescriptor(ResourceType type) const {
    return GetResourceFactoryAndMineSettings().GetFactoryEventPremiumBoostDescriptor(type);
}

RUNTIME_RECORD_CONVERSIONS(ResourceFactoryAndMineSettings)

}  // namespace Game
