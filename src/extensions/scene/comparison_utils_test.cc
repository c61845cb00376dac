/*
 * Runs each operator over a smaller, an equal and a larger left operand, as ints and as floats,
 * and checks the error for a number outside the enumeration.
 */
#include "extensions/scene/comparison_utils.h"

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

TEST(ComparisonUtilsTest, EveryOperatorOnIntsAndFloats) {
    using Op = ComparisonOperator;

    // The three flags are the expected results when the left operand is below, equal to or above
    // the right one; LessOrEqual has true, true, false.
    struct Case {
        Op op;
        bool less, equal, greater;
    };

    const Case cases[] = {
        {Op::Equal, false, true, false},   {Op::NotEqual, true, false, true},
        {Op::Less, true, false, false},    {Op::LessOrEqual, true, true, false},
        {Op::Greater, false, false, true}, {Op::GreaterOrEqual, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        EXPECT_EQ(ComparisonUtils::Compare(1, 2, c.op), c.less);
        EXPECT_EQ(ComparisonUtils::Compare(2, 2, c.op), c.equal);
        EXPECT_EQ(ComparisonUtils::Compare(3, 2, c.op), c.greater);
        EXPECT_EQ(ComparisonUtils::Compare(0.1f, 0.2f, c.op), c.less);
        EXPECT_EQ(ComparisonUtils::Compare(0.2f, 0.2f, c.op), c.equal);
        EXPECT_EQ(ComparisonUtils::Compare(0.3f, 0.2f, c.op), c.greater);
    }
}

TEST(ComparisonUtilsTest, AnUnknownOperatorNamesItsNumber) {
    try {
        ComparisonUtils::Compare(1, 2, static_cast<ComparisonOperator>(9));
        // FAIL ends the test here when nothing was thrown, so a silent return cannot pass.
        FAIL() << "no exception";
    } catch (const Runtime::NotImplementedException& e) {
        EXPECT_EQ(e.Message(), "9");
    }
}

}  // namespace
}  // namespace Loomwork
