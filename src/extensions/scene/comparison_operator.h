/*
 * Gives six comparisons fixed numbers and the type a runtime name.
 */
#pragma once

#include "platform/runtime/enum_traits.h"

namespace Loomwork {

// A comparison chosen in data.
enum class ComparisonOperator : int {
    // Being zero, this is what a value-initialized operator means.
    Equal = 0,
    NotEqual = 1,
    Less = 2,
    LessOrEqual = 3,
    Greater = 4,
    GreaterOrEqual = 5,
};
RUNTIME_TYPE_NAME(ComparisonOperator, "Loomwork.ComparisonOperator")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ComparisonOperator);

}  // namespace Loomwork
