#pragma once

// The factories and mines section (an asset of its own), as far as its members are read yet:
// which upgrade and stat raise the storage capacity of a resource, and the live-event bonus of
// a factory for premium players.

#include <cstdint>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "resources/authored_field_flags.h"
#include "resources/equipment_types.h"
#include "resources/resource_type.h"
#include "settings/game_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

class GameSettings::CapacityUpgradeDescriptor {
public:
    static CapacityUpgradeDescriptor Create(Game::ResourceType resourceType,
                                            Game::UpgradeType upgradeType,
                                            Game::StatType statType) {
        CapacityUpgradeDescriptor descriptor;
        descriptor._resourceType = resourceType;
        descriptor._upgradeType = upgradeType;
        descriptor._statType = statType;
        return descriptor;
    }

    Game::ResourceType ResourceType() const { return _resourceType; }

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    // StatType::None when no stat boosts the capacity.
    Game::StatType StatType() const { return _statType; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = CapacityUpgradeDescriptor;
        return std::tuple{Field("_resourceType", &T::_resourceType, kAuthored),
                          Field("_upgradeType", &T::_upgradeType, kAuthored),
                          Field("_statType", &T::_statType, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    Game::UpgradeType _upgradeType = Game::UpgradeType::PlayerPower;
    Game::StatType _statType = Game::StatType::HealthBonus;
};

class GameSettings::FactoryEventPremiumBoostDescriptor {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    // The premium pass level from which the bonus applies.
    std::int32_t ActiveFromLevel() const { return _activeFromLevel; }

    std::int32_t BonusValue() const { return _bonusValue; }

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = FactoryEventPremiumBoostDescriptor;
        return std::tuple{Field("_resourceType", &T::_resourceType, kAuthored),
                          Field("_activeFromLevel", &T::_activeFromLevel, kAuthored),
                          Field("_bonusValue", &T::_bonusValue, kAuthored)};
    }

private:
    Game::ResourceType _resourceType = Game::ResourceType::Money;
    std::int32_t _activeFromLevel = 0;
    std::int32_t _bonusValue = 0;
};

class ResourceFactoryAndMineSettings : public Loomwork::GameSettingsExternalSection {
public:
    const std::vector<GameSettings::CapacityUpgradeDescriptor>& CapacityUpgradeDescriptors() const {
        return _capacityUpgradeDescriptors;
    }

    // The first descriptor of the resource, or none.
    const GameSettings::CapacityUpgradeDescriptor*
    TryGetCapacityUpgradeDescriptor(ResourceType type) const;

    // The first boost of the resource, or none.
    const GameSettings::FactoryEventPremiumBoostDescriptor*
    GetFactoryEventPremiumBoostDescriptor(ResourceType type) const;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = ResourceFactoryAndMineSettings;
        return std::tuple{
            Field("_capacityUpgradeDescriptors", &T::_capacityUpgradeDescriptors, kAuthored),
            Field("_factoryEventPremiumBoosts", &T::_factoryEventPremiumBoosts, kAuthored)};
    }

private:
    std::vector<GameSettings::CapacityUpgradeDescriptor> _capacityUpgradeDescriptors;
    std::vector<GameSettings::FactoryEventPremiumBoostDescriptor> _factoryEventPremiumBoosts;
};

RUNTIME_TYPE_NAME(ResourceFactoryAndMineSettings, "Game.ResourceFactoryAndMineSettings");

// The section's conversions compile once, in resource_factory_and_mine_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceFactoryAndMineSettings);

}  // namespace Game
