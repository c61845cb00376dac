#pragma once

// One step of an upgrade ladder (the trade port's ships, the special mines' tracks): the value
// the step gives and the price of reaching it. Ladder lookups clamp the level to the ladder.

#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::SpecialMineUpgradeSettings {
public:
    float Value() const { return _value; }

    const ResourceSet& Price() const { return _price; }

    // The step at `level` kept to 0 ... count - 1; null, with a warning naming `ladder`, for an
    // empty ladder.
    static const SpecialMineUpgradeSettings*
    AtClampedLevel(const std::vector<SpecialMineUpgradeSettings>& steps, int level,
                   std::string_view ladder);

    template <class Self = SpecialMineUpgradeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_value", &Self::_value, kAuthored),
                          Field("_price", &Self::_price, kAuthored)};
    }

private:
    float _value = 0;
    ResourceSet _price;
};

}  // namespace Game
