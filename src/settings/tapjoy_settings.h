#pragma once

// The offer wall: whether its service is switched on, and the minutes between the periodic
// refreshes of its managed-currency balance (the service raises anything under a minute to one).

#include <tuple>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"

namespace Game {

class TapjoySettings {
public:
    bool Enabled() const { return _enabled; }

    int ManagedCurrencyUpdateInterval() const { return _managedCurrencyUpdateInterval; }

    template <class Self = TapjoySettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_enabled", &Self::_enabled, kAuthored),
            Field("_managedCurrencyUpdateInterval", &Self::_managedCurrencyUpdateInterval,
                  kAuthored),
        };
    }

private:
    bool _enabled = true;
    int _managedCurrencyUpdateInterval = 10;
};

}  // namespace Game
