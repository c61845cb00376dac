/*
 * Lists the operator's members for the runtime, apart from their declaration.
 */
#include "extensions/scene/comparison_operator.h"

namespace Loomwork {

RUNTIME_ENUM_MEMBERS(ComparisonOperator, Equal, NotEqual, Less, LessOrEqual, Greater,
                     GreaterOrEqual)

}  // namespace Loomwork
