#pragma once

namespace Loomwork {

// A comparison chosen in data.
enum class ComparisonOperator : int {
    Equal = 0,
    NotEqual = 1,
    Less = 2,
    LessOrEqual = 3,
    Greater = 4,
    GreaterOrEqual = 5,
};

}  // namespace Loomwork
