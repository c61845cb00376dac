#include "extensions/scene/date_time_utils.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/exception.h"
#include "platform/runtime/time_span.h"

namespace Loomwork {

std::int32_t DateTimeUtils::ToUnixTimestamp(Runtime::DateTime date) {
    if (date.Kind() == Runtime::DateTimeKind::Local) {
        date = date.ToUniversalTime();
    }
    const std::int64_t seconds =
        (date.Ticks() - Runtime::DateTime::UnixEpochTicks) / Runtime::TimeSpan::TicksPerSecond;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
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
    return Runtime::DateTime(date.Ticks() - date.Ticks() % roundTicks, date.Kind());
}

}  // namespace Loomwork
