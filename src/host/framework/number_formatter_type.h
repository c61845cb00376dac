#pragma once

// The number formats a number widget can pick.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

enum class NumberFormatterType : std::int32_t {
    None = 0,
    Custom = 1,
    AANotation = 2,
    SI = 3,
    Triplets = 4,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(NumberFormatterType);
RUNTIME_TYPE_NAME(NumberFormatterType, "Loomwork.NumberFormatterType")

}  // namespace Loomwork
