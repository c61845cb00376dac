#pragma once

// Countdown texts: the time left in one of the formats, with the period after which the text can
// change (an hour while days show, a frame while seconds show), so a countdown ticks only as often
// as its text needs. Unit words come from the localization service by key, each text holding
// "{0}" for the count; counts are formatted in the service's formatting culture.

#include <string>

#include "platform/runtime/time_span.h"
#include "ui/widgets/timer_format.h"

namespace Loomwork::Timer {

class TimerFormatter {
public:
    TimerFormatter() = delete;

    static constexpr float EveryHour = 3600;
    static constexpr float EveryMinute = 60;
    static constexpr float EverySecond = 1;
    static constexpr float EveryFrame = 1.0f / 60.0f;

    static constexpr const char* ShortDaysKey = "timer_day_short_key";
    static constexpr const char* ShortHoursKey = "timer_hour_short_key";
    static constexpr const char* ShortMinutesKey = "timer_min_short_key";
    static constexpr const char* ShortSecondsKey = "timer_sec_short_key";
    static constexpr const char* MediumMinutesKey = "timer_min_med_key";
    static constexpr const char* MediumSecondsKey = "timer_sec_med_key";

    // The plural keys for a count: the one, few or many form.
    static std::string GetDaysKey(long long count);
    static std::string GetHoursKey(long long count);
    static std::string GetMinutesKey(long long count);
    static std::string GetSecondsKey(long long count);
    static std::string GetMediumHoursKey(long long count);

    // The key's text with the count; without the value, the unit word alone (the text with an
    // empty count, trimmed).
    static std::string GetDaysString(long long count, bool withValue = true);
    static std::string GetHoursString(long long count, bool withValue = true);
    static std::string GetMinutesString(long long count, bool withValue = true);
    static std::string GetSecondsString(long long count, bool withValue = true);
    static std::string GetMediumHoursString(long long count, bool withValue = true);
    static std::string GetMediumMinutesString(long long count, bool withValue = true);
    static std::string GetMediumSecondsString(long long count, bool withValue = true);
    static std::string GetShortDaysString(long long count, bool withValue = true);
    static std::string GetShortHoursString(long long count, bool withValue = true);
    static std::string GetShortMinutesString(long long count, bool withValue = true);
    static std::string GetShortSecondsString(long long count, bool withValue = true);

    // The text of `format` and, in `updatePeriod`, the seconds after which it may change.
    static std::string ToTimerString(Runtime::TimeSpan timeLeft, TimerFormat format,
                                     float& updatePeriod);

    static std::string ToTimerFullFormat(Runtime::TimeSpan timeLeft, float& updatePeriod);
    static std::string ToTimerLongFormat(Runtime::TimeSpan timeLeft, float& updatePeriod);
    // Short; without single seconds the last minute shows as MM:SS too (Strict).
    static std::string ToTimerShortFormat(Runtime::TimeSpan timeLeft, float& updatePeriod,
                                          bool allowSingleSeconds);
    // HoursMinutes with empty parts shown, Trimmed without.
    static std::string ToTimerHoursMinutesFormat(Runtime::TimeSpan timeLeft, float& updatePeriod,
                                                 bool showEmptyFractions);
    static std::string ToTimerStandardFormat(Runtime::TimeSpan timeLeft, float& updatePeriod);
    static std::string ToTimerPlainSecondsFormat(Runtime::TimeSpan timeLeft, float& updatePeriod);
    static std::string ToTimerFarmPassFormat(Runtime::TimeSpan timeLeft, float& updatePeriod);
    // Compact with unit seconds in the last minute, CompactShort with short seconds.
    static std::string ToTimerCompactFormat(Runtime::TimeSpan timeLeft, float& updatePeriod,
                                            bool shortSeconds);
    // MediumExtended with empty parts shown, Medium without.
    static std::string ToTimerMediumFormat(Runtime::TimeSpan timeLeft, float& updatePeriod,
                                           bool showEmptyFractions);

    using UnitText = std::string (*)(long long count, bool withValue);

    // Days with hours, hours with minutes, minutes with seconds, by the four unit texts.
    static std::string ToTrimmedBaseFormat(Runtime::TimeSpan timeLeft, float& updatePeriod,
                                           UnitText days, UnitText hours, UnitText minutes,
                                           UnitText seconds, bool hoursWithDays,
                                           bool showEmptyFractions);

    // Zero for a negative span.
    static Runtime::TimeSpan TrimNegativeTime(Runtime::TimeSpan span);
};

}  // namespace Loomwork::Timer
