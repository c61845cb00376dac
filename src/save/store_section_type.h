#pragma once

// The sections of the store screen, by which the save marks new products.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class StoreSectionType : std::int32_t {
    None = 0,
    Bank = 1,
    Packs = 2,
    DailyWeekly = 3,
    Special = 4,
};

RUNTIME_TYPE_NAME(StoreSectionType, "Game.StoreSectionType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(StoreSectionType);

}  // namespace Game
