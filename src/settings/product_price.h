#pragma once

// One price of a multi-stage or unlimited product, or of a monument: a list of resource amounts.

#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::ProductPrice {
public:
    const std::vector<ResourceSet>& Price() const { return _price; }

    std::vector<ResourceSet>& Price() { return _price; }

    // A price with a copy of each amount, in the same order.
    ProductPrice Clone() const { return *this; }

    template <class Self = ProductPrice>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_price", &Self::_price, kAuthored)};
    }

private:
    std::vector<ResourceSet> _price;
};

}  // namespace Game
