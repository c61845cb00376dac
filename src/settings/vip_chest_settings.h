#pragma once

// The VIP chests section: which chests VIP players get and when each refreshes.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "settings/first_match.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::VipChestDescriptor {
public:
    const std::string& Id() const { return _id; }

    bool IsActive() const { return _isActive; }

    // Hour of the day at which the chest refreshes.
    int UpdateHour() const { return _updateHour; }

    // Days between refreshes.
    int PeriodDays() const { return _periodDays; }

    template <class Self = VipChestDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_isActive", &Self::_isActive, kAuthored),
                          Field("_updateHour", &Self::_updateHour, kAuthored),
                          Field("_periodDays", &Self::_periodDays, kAuthored)};
    }

private:
    std::string _id = "vip_chest";
    bool _isActive = false;
    int _updateHour = 18;
    int _periodDays = 1;
};

class SettingsRecords::VipChestSettings {
public:
    const std::vector<VipChestDescriptor>& VipChestDescriptors() const {
        return _vipChestDescriptors;
    }

    // The first chest with the id (exact comparison), or null.
    const VipChestDescriptor* GetVipChestDescriptor(std::string_view id) const {
        return FirstMatch(_vipChestDescriptors,
                          [id](const auto& descriptor) { return descriptor.Id() == id; });
    }

    template <class Self = VipChestSettings>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_vipChestDescriptors", &Self::_vipChestDescriptors, kAuthored)};
    }

private:
    std::vector<VipChestDescriptor> _vipChestDescriptors;
};

}  // namespace Game
