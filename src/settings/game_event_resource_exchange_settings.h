#pragma once

// The exchange rules of a store that sells for an event's or a themed store's own resource: each
// rule turns another resource into the store's one at a rate.

#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"

namespace Game {

struct GameEventResourceExchangeSettings {
    ResourceType _to = ResourceType::None;
    ResourceType _from = ResourceType::None;
    float _rate = 0;

    template <class Self = GameEventResourceExchangeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_to", &Self::_to, kAuthored),
                          Field("_from", &Self::_from, kAuthored),
                          Field("_rate", &Self::_rate, kAuthored)};
    }
};

class GameEventResourcesExchangeSettings {
public:
    const std::vector<GameEventResourceExchangeSettings>& ExchangeSettings() const {
        return _exchangeSettings;
    }

    // The first exchange into `to`, or null.
    const GameEventResourceExchangeSettings* ExchangeSettingsByType(ResourceType to) const;

    template <class Self = GameEventResourcesExchangeSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_exchangeSettings", &Self::_exchangeSettings, kAuthored)};
    }

private:
    std::vector<GameEventResourceExchangeSettings> _exchangeSettings;
};

}  // namespace Game
