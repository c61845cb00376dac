/*
 * Formats positive spans as clock text, taking the first place from the whole tick count and the
 * later places from the span's parts.
 */
#include "extensions/core/time_span_extensions.h"

#include "platform/runtime/format.h"

namespace Tarn::Extensions {

using Runtime::TimeSpan;

std::string TimeSpanExtensions::ToHHMMSS(const TimeSpan& ts) {
    if (ts.Ticks() <= 0) {
        return "00:00:00";
    }
    // Whole division gives total hours: 25 h prints 25, where an hours part would give 1. D2 pads
    // to two digits but cuts none.
    return Runtime::Format("{0:D2}:{1:D2}:{2:D2}", ts.Ticks() / TimeSpan::TicksPerHour,
                           ts.Minutes(), ts.Seconds());
}

std::string TimeSpanExtensions::ToHHMM(const TimeSpan& ts) {
    if (ts.Ticks() <= 0) {
        return "00:00";
    }
    return Runtime::Format("{0:D2}:{1:D2}", ts.Ticks() / TimeSpan::TicksPerHour, ts.Minutes());
}

std::string TimeSpanExtensions::ToMMSS(const TimeSpan& ts) {
    if (ts.Ticks() <= 0) {
        return "00:00";
    }
    return Runtime::Format("{0:D2}:{1:D2}", ts.Ticks() / TimeSpan::TicksPerMinute, ts.Seconds());
}

}  // namespace Tarn::Extensions
