#pragma once

// The resources section: the balance facts of each resource, its tier and its unit price in Gold.

#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/first_match.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::ResourceSettingDescriptor {
public:
    ResourceType Type() const { return _type; }

    // Known resources are picked by tier when unlimited receivers generate orders.
    int Tier() const { return _tier; }

    // What one unit costs in Gold when a missing resource is bought for gems; 0 or less: it
    // cannot be bought.
    float PriceInGold() const { return _priceInGold; }

    template <class Self = ResourceSettingDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_tier", &Self::_tier, kAuthored),
                          Field("_priceInGold", &Self::_priceInGold, kAuthored)};
    }

private:
    ResourceType _type = ResourceType::Money;
    int _tier = 0;
    float _priceInGold = 0;
};

class SettingsRecords::ResourceSettings {
public:
    const std::vector<ResourceSettingDescriptor>& ResourceSettingDescriptors() const {
        return _resourceSettingDescriptors;
    }

    // The first descriptor of the resource, or null.
    const ResourceSettingDescriptor* GetResourceSettingDescriptor(ResourceType type) const {
        return FirstMatch(_resourceSettingDescriptors,
                          [type](const auto& descriptor) { return descriptor.Type() == type; });
    }

    template <class Self = ResourceSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceSettingDescriptors",
                                         &Self::_resourceSettingDescriptors, kAuthored)};
    }

private:
    std::vector<ResourceSettingDescriptor> _resourceSettingDescriptors;
};

// The section's conversions compile once, in resource_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::ResourceSettings);

}  // namespace Game
