#pragma once

// Clock texts of time spans, for timers. Hours and minutes in the first place are totals
// (truncated), never cut: 100 hours print as "100:00:00", 75 minutes as "75:00" in ToMMSS.

#include <string>

#include "platform/runtime/time_span.h"

namespace Tarn::Extensions {

class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    // "hh:mm:ss"; "00:00:00" for a span that is not positive.
    static std::string ToHHMMSS(const Runtime::TimeSpan& ts);

    // "hh:mm"; "00:00" for a span that is not positive.
    static std::string ToHHMM(const Runtime::TimeSpan& ts);

    // "mm:ss"; "00:00" for a span that is not positive.
    static std::string ToMMSS(const Runtime::TimeSpan& ts);
};

}  // namespace Tarn::Extensions
