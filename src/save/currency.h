#pragma once

// The system currencies. A value is the index of the currency in the save base's currency list,
// where the player's storages keep these four instead of in their own amounts.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

enum class Currency : std::int32_t {
    Money = 0,
    Ticket = 1,
    Gold = 2,
    Scroll = 3,
};

RUNTIME_TYPE_NAME(Currency, "Game.Currency")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(Currency);

// The resource type of an index of the currency list; None for an index that is no currency.
constexpr ResourceType ToResource(int currencyIndex) {
    switch (static_cast<Currency>(currencyIndex)) {
    case Currency::Money:
        return ResourceType::Money;
    case Currency::Ticket:
        return ResourceType::Ticket;
    case Currency::Gold:
        return ResourceType::Gold;
    case Currency::Scroll:
        return ResourceType::Scroll;
    }
    return ResourceType::None;
}

}  // namespace Game
