/*
 * Holds the list's field conversions, which its header declares as elsewhere.
 */
#include "production/resource_counters_list.h"

#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(ResourceCountersList)

}  // namespace Game
