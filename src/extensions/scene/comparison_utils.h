#pragma once

// Compares two values by an operator chosen in data: Compare(a, b, Less) is a < b. Floats compare
// exactly. An operator outside the enumeration throws NotImplementedException whose message is
// the operator's number.

#include "extensions/scene/comparison_operator.h"

namespace Loomwork {

class ComparisonUtils {
public:
    static bool Compare(int a, int b, ComparisonOperator op);
    static bool Compare(float a, float b, ComparisonOperator op);
};

}  // namespace Loomwork
