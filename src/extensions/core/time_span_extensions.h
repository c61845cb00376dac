#pragma once

#include <string>

#include "platform/runtime/time_span.h"

namespace Tarn::Extensions {

// Clock forms of a span for countdown texts.
class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    // Whole total hours, minutes and seconds, two digits each ("27:04:09"); "00:00:00" when the
    // span is not positive.
    static std::string ToHHMMSS(const Runtime::TimeSpan& span);

    // Whole total minutes and seconds, two digits each ("64:09"); "00:00" when not positive.
    static std::string ToMMSS(const Runtime::TimeSpan& span);
};

}  // namespace Tarn::Extensions
