/*
 * Maps dates to Unix seconds and back, and cuts a date to a multiple of a tick count, all with
 * plain arithmetic on ticks and no stored state.
 */
#include "extensions/scene/date_time_utils.h"

#include "platform/runtime/exception.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/time_span.h"

namespace Loomwork {

std::int32_t DateTimeUtils::ToUnixTimestamp(Runtime::DateTime date) {
    // The kind is not looked at: a local date counts as if it were UTC.
    const std::int64_t seconds =
        (date.Ticks() - Runtime::DateTime::UnixEpochTicks) / Runtime::TimeSpan::TicksPerSecond;
    // Clamping comes after the 64-bit division, so a far date ends at the limit instead of
    // wrapping.
    return Runtime::SaturateToInt32(seconds);
}

Runtime::DateTime DateTimeUtils::FromUnixTimestamp(std::int32_t seconds) {
    return Runtime::DateTime(Runtime::DateTime::UnixEpochTicks
                                 + seconds * Runtime::TimeSpan::TicksPerSecond,
                             Runtime::DateTimeKind::Utc);
}

Runtime::DateTime DateTimeUtils::Trim(Runtime::DateTime date, std::int64_t roundTicks) {
    if (roundTicks == 0) {
        throw Runtime::ArgumentOutOfRangeException("roundTicks");
    }
    // 12:34:56.789 with 600000000 ticks has a remainder of 56.789 seconds, which leaves 12:34:00.
    return Runtime::DateTime(date.Ticks() - date.Ticks() % roundTicks, date.Kind());
}

}  // namespace Loomwork
