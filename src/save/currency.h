#pragma once

// The system currencies. A value is the index of the currency in the save base's currency list,
// where the player's storages keep these four instead of in their own amounts.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class Currency : std::int32_t {
    Money = 0,
    Ticket = 1,
    Gold = 2,
    Scroll = 3,
};

RUNTIME_TYPE_NAME(Currency, "Game.Currency")
RUNTIME_ENUM_MEMBERS(Currency, Money, Ticket, Gold, Scroll)

}  // namespace Game
