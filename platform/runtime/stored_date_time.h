#pragma once

#include <cstdint>

#include "platform/runtime/date_time.h"

namespace Runtime {

// A date-time stored as whole milliseconds since 1970 (the BSON form). The largest date-time
// would come back a fraction of a millisecond short of itself; its millisecond value reads back
// as that sentinel, so "never" stays "never" after a save and a load. Throws
// ArgumentOutOfRangeException outside the date-time range.
DateTime FromStoredMilliseconds(std::int64_t milliseconds);

}  // namespace Runtime
