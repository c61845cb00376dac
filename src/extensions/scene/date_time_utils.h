#pragma once

// Conversion between dates and the Unix seconds that services store, and trimming a date to a
// precision.
//
// Unix seconds are 32-bit, the width the stored data uses: a moment after
// 2038-01-19T03:14:07Z gives 2147483647 and one before 1901-12-13T20:45:52Z gives -2147483648.
// A local date is converted to UTC first (this system's local zone is UTC, so its ticks stay as
// they are); an unspecified date is counted as UTC.

#include <cstdint>

#include "platform/runtime/date_time.h"

namespace Loomwork {

class DateTimeUtils {
public:
    // Whole seconds from the epoch to `date`, truncated toward zero; beyond the 32-bit range the
    // nearest end. The kind is not looked at: a local date counts as if it were UTC.
    static std::int32_t ToUnixTimestamp(Runtime::DateTime date);

    // The UTC date `seconds` after the epoch (before it for negative values).
    static Runtime::DateTime FromUnixTimestamp(std::int32_t seconds);

    // `date` with everything below a precision of `roundTicks` dropped (600000000 ticks cuts to
    // the whole minute), same kind. A precision of zero throws ArgumentOutOfRangeException.
    static Runtime::DateTime Trim(Runtime::DateTime date, std::int64_t roundTicks);
};

}  // namespace Loomwork
