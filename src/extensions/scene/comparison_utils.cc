/*
 * Both Compare overloads go through one template, so ints and floats follow the same operator
 * table.
 */
#include "extensions/scene/comparison_utils.h"

#include <string>

#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

// A float NaN on either side makes NotEqual true and the other five false.
template <class T>
bool CompareBy(T a, T b, ComparisonOperator op) {
    switch (op) {
    case ComparisonOperator::Equal:
        return a == b;
    case ComparisonOperator::NotEqual:
        return a != b;
    case ComparisonOperator::Less:
        return a < b;
    case ComparisonOperator::LessOrEqual:
        return a <= b;
    case ComparisonOperator::Greater:
        return a > b;
    case ComparisonOperator::GreaterOrEqual:
        return a >= b;
    }
    // Reached when op holds a number without a case, which a cast from int can produce.
    throw Runtime::NotImplementedException(std::to_string(static_cast<int>(op)));
}

}  // namespace

bool ComparisonUtils::Compare(int a, int b, ComparisonOperator op) {
    return CompareBy(a, b, op);
}

bool ComparisonUtils::Compare(float a, float b, ComparisonOperator op) {
    return CompareBy(a, b, op);
}

}  // namespace Loomwork
