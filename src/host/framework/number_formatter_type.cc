/*
 * Supplies the member list that the header declares as defined elsewhere.
 */
#include "host/framework/number_formatter_type.h"

namespace Loomwork {

RUNTIME_ENUM_MEMBERS(NumberFormatterType, None, Custom, AANotation, SI, Triplets)

}  // namespace Loomwork
