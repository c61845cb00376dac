#include "extensions/core/time_span_extensions.h"

#include "platform/runtime/format.h"

namespace Tarn::Extensions {

std::string TimeSpanExtensions::ToHHMMSS(const Runtime::TimeSpan& span) {
    if (span.TotalSeconds() <= 0) {
        return "00:00:00";
    }
    auto hours = static_cast<long long>(span.TotalHours());
    return Runtime::Format("{0:D2}:{1:D2}:{2:D2}", hours, span.Minutes(), span.Seconds());
}

std::string TimeSpanExtensions::ToMMSS(const Runtime::TimeSpan& span) {
    if (span.TotalSeconds() <= 0) {
        return "00:00";
    }
    auto minutes = static_cast<long long>(span.TotalMinutes());
    return Runtime::Format("{0:D2}:{1:D2}", minutes, span.Seconds());
}

}  // namespace Tarn::Extensions
