#pragma once

// A backpack as a product: its id and the bag places it adds (its capacity bonus, a negative one
// read as 0), shown as "+{0}". Giving it collects the backpack as newly owned, adds the places to
// the save's earned places (saturating) even when the backpack was owned already, tells the
// hero's bag and reports "backpack_purchase" with how it was paid.

#include <string>

#include "hero_screens/product_payment.h"
#include "settings/backpack_settings.h"

namespace Game {

// How a purchase was paid, for its report.
using BackpackPayment = ProductPayment;

class BackpackProduct {
public:
    static constexpr const char* Text = "+{0}";

    explicit BackpackProduct(const GameSettings::BackpackDescriptor& backpack);

    const std::string& Id() const { return _id; }

    int Amount() const { return _amount; }

    // True when the backpack was newly collected; the places are added either way.
    bool Give(const BackpackPayment& payment) const;

private:
    std::string _id;
    int _amount = 0;
};

}  // namespace Game
