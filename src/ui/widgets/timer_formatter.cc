/*
 * Turns the time left into display text and reports through `updatePeriod` how long a countdown
 * may wait before asking again. ToTimerString picks a method by format; that method splits the
 * span into days, hours, minutes and seconds, tests them from the largest down and lets the first
 * positive one choose both text and period. Unit words pass through UnitString, which asks the
 * localization service for a key that is either fixed or chosen by plural form. The class keeps no
 * state of its own, but texts with unit words need the localization service to be set up first.
 */
#include "ui/widgets/timer_formatter.h"

#include <cmath>

#include "extensions/core/string_extensions.h"
#include "extensions/core/time_span_extensions.h"
#include "platform/runtime/format.h"
#include "ui/widgets/localization/localization_service.h"

namespace Loomwork::Timer {

namespace {

using Runtime::TimeSpan;
using Tarn::Extensions::StringExtensions;
using Tarn::Extensions::TimeSpanExtensions;

// Builds the key from the unit and the plural ending picked for the count: "days" with 2 gives
// "timer_days_few_key". The strings table must hold all three endings for each unit passed here.
std::string PluralKey(const char* unit, long long count) {
    static const std::string one = "_one_key", few = "_few_key", many = "_many_key";
    return std::string("timer_") + unit + StringExtensions::GetCountedString(count, one, few, many);
}

std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    // Text made only of whitespace has no first character to keep, and `first` could not be used
    // as an index below.
    if (first == std::string::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Shared by all the Get...String methods. The key is already chosen by the caller, so for plural
// units the count still decides the word form even when the number itself is left out.
std::string UnitString(const std::string& key, long long count, bool withValue) {
    const Localization::LocalizationService& service =
        Localization::LocalizationService::Instance();
    if (withValue) {
        return service.GetLocalizedString(key, count);
    }
    // An empty argument takes the place of the number, and trimming removes the space that stood
    // beside it: "{0} days" becomes " days" and then "days".
    return Trim(service.GetLocalizedString(key, ""));
}

std::string Join(const std::string& first, const std::string& second) {
    return first + " " + second;
}

// Whole hours of the entire span, days included: 1 day 3 hours gives 27, where Hours() gives 3.
// The division drops the fraction toward zero, so 59 minutes and minus 59 minutes both give 0. The
// callers here have already dealt with spans of a day or more, so they see at most 23.
long long TotalHours(TimeSpan span) {
    return span.Ticks() / TimeSpan::TicksPerHour;
}

}  // namespace

std::string TimerFormatter::GetDaysKey(long long count) {
    return PluralKey("days", count);
}

std::string TimerFormatter::GetHoursKey(long long count) {
    return PluralKey("hours", count);
}

std::string TimerFormatter::GetMinutesKey(long long count) {
    return PluralKey("min", count);
}

std::string TimerFormatter::GetSecondsKey(long long count) {
    return PluralKey("sec", count);
}

std::string TimerFormatter::GetMediumHoursKey(long long count) {
    return PluralKey("hours_med", count);
}

std::string TimerFormatter::GetDaysString(long long count, bool withValue) {
    return UnitString(GetDaysKey(count), count, withValue);
}

std::string TimerFormatter::GetHoursString(long long count, bool withValue) {
    return UnitString(GetHoursKey(count), count, withValue);
}

std::string TimerFormatter::GetMinutesString(long long count, bool withValue) {
    return UnitString(GetMinutesKey(count), count, withValue);
}

std::string TimerFormatter::GetSecondsString(long long count, bool withValue) {
    return UnitString(GetSecondsKey(count), count, withValue);
}

std::string TimerFormatter::GetMediumHoursString(long long count, bool withValue) {
    return UnitString(GetMediumHoursKey(count), count, withValue);
}

std::string TimerFormatter::GetMediumMinutesString(long long count, bool withValue) {
    return UnitString(MediumMinutesKey, count, withValue);
}

std::string TimerFormatter::GetMediumSecondsString(long long count, bool withValue) {
    return UnitString(MediumSecondsKey, count, withValue);
}

std::string TimerFormatter::GetShortDaysString(long long count, bool withValue) {
    return UnitString(ShortDaysKey, count, withValue);
}

std::string TimerFormatter::GetShortHoursString(long long count, bool withValue) {
    return UnitString(ShortHoursKey, count, withValue);
}

std::string TimerFormatter::GetShortMinutesString(long long count, bool withValue) {
    return UnitString(ShortMinutesKey, count, withValue);
}

std::string TimerFormatter::GetShortSecondsString(long long count, bool withValue) {
    return UnitString(ShortSecondsKey, count, withValue);
}

// The parts of a negative TimeSpan are negative too, so the formats clamp before printing seconds;
// an overdue countdown then reads as zero and not as a minus number.
TimeSpan TimerFormatter::TrimNegativeTime(TimeSpan span) {
    return span < TimeSpan::Zero() ? TimeSpan::Zero() : span;
}

// Several formats share a method and differ only in its last flag, so a change to one of those
// methods affects both formats of the pair. Each path sets `updatePeriod`, whatever it held
// before.
std::string TimerFormatter::ToTimerString(TimeSpan timeLeft, TimerFormat format,
                                          float& updatePeriod) {
    switch (format) {
    case TimerFormat::Full:
        return ToTimerFullFormat(timeLeft, updatePeriod);
    case TimerFormat::Long:
        return ToTimerLongFormat(timeLeft, updatePeriod);
    case TimerFormat::Short:
        return ToTimerShortFormat(timeLeft, updatePeriod, true);
    case TimerFormat::Strict:
        return ToTimerShortFormat(timeLeft, updatePeriod, false);
    case TimerFormat::HoursMinutes:
        return ToTimerHoursMinutesFormat(timeLeft, updatePeriod, true);
    case TimerFormat::Trimmed:
        return ToTimerHoursMinutesFormat(timeLeft, updatePeriod, false);
    case TimerFormat::Standard:
        return ToTimerStandardFormat(timeLeft, updatePeriod);
    case TimerFormat::Seconds:
        return ToTimerPlainSecondsFormat(timeLeft, updatePeriod);
    case TimerFormat::FarmPass:
        return ToTimerFarmPassFormat(timeLeft, updatePeriod);
    case TimerFormat::Compact:
        return ToTimerCompactFormat(timeLeft, updatePeriod, false);
    case TimerFormat::CompactShort:
        return ToTimerCompactFormat(timeLeft, updatePeriod, true);
    case TimerFormat::MediumExtended:
        return ToTimerMediumFormat(timeLeft, updatePeriod, true);
    // Values without a case of their own, 4 among them, take the Medium text instead of failing.
    case TimerFormat::Medium:
    default:
        return ToTimerMediumFormat(timeLeft, updatePeriod, false);
    }
}

// Shows the largest unit and the next one down, leaving out a zero second part. The test that
// drops that part also picks the period, one step longer than when both show: 2 h 5 min gives "2
// hours 5 minutes" and EverySecond, 2 h 0 min gives "2 hours" and EveryMinute.
std::string TimerFormatter::ToTimerFullFormat(TimeSpan timeLeft, float& updatePeriod) {
    int days = timeLeft.Days(), hours = timeLeft.Hours(), minutes = timeLeft.Minutes(),
        seconds = timeLeft.Seconds();
    if (days > 0) {
        updatePeriod = hours == 0 ? EveryHour : EveryMinute;
        return hours == 0 ? GetDaysString(days) : Join(GetDaysString(days), GetHoursString(hours));
    }
    if (hours > 0) {
        updatePeriod = minutes == 0 ? EveryMinute : EverySecond;
        return minutes == 0 ? GetHoursString(hours)
                            : Join(GetHoursString(hours), GetMinutesString(minutes));
    }
    if (minutes > 0) {
        updatePeriod = seconds == 0 ? EverySecond : EveryFrame;
        return seconds == 0 ? GetMinutesString(minutes)
                            : Join(GetMinutesString(minutes), GetSecondsString(seconds));
    }
    // Spans under a minute and all negative spans end up here, because none of the larger parts is
    // above zero. Seconds() drops the fraction, so 1.9 s shows as 1.
    updatePeriod = EveryFrame;
    return GetSecondsString(TrimNegativeTime(timeLeft).Seconds());
}

std::string TimerFormatter::ToTimerLongFormat(TimeSpan timeLeft, float& updatePeriod) {
    if (timeLeft.Days() > 0) {
        updatePeriod = EveryHour;
        return GetDaysString(timeLeft.Days());
    }
    updatePeriod = EveryFrame;
    TimeSpan positive = TrimNegativeTime(timeLeft);
    // The whole span is compared, not its seconds part: with 500 ms left the clock form is still
    // used, and only an expired countdown gets the unit text for 0 seconds.
    return positive > TimeSpan::Zero() ? TimeSpanExtensions::ToHHMMSS(positive)
                                       : GetSecondsString(0);
}

// Shows one unit only and drops the rest without rounding, so 3 h 59 min reads "3 hours". Below an
// hour it changes to a clock, since a lone minute count would hide the seconds.
std::string TimerFormatter::ToTimerShortFormat(TimeSpan timeLeft, float& updatePeriod,
                                               bool allowSingleSeconds) {
    if (timeLeft.Days() > 0) {
        updatePeriod = EveryHour;
        return GetDaysString(timeLeft.Days());
    }
    if (TotalHours(timeLeft) > 0) {
        updatePeriod = EveryMinute;
        return GetHoursString(TotalHours(timeLeft));
    }
    updatePeriod = EveryFrame;
    TimeSpan positive = TrimNegativeTime(timeLeft);
    // Days and hours are ruled out by now, so zero minutes means less than a minute is left. At 59
    // s Short gives "59s", while Strict skips this branch and gives "00:59".
    if (allowSingleSeconds && positive.Minutes() == 0) {
        return GetShortSecondsString(positive.Seconds());
    }
    return TimeSpanExtensions::ToMMSS(positive);
}

std::string TimerFormatter::ToTimerStandardFormat(TimeSpan timeLeft, float& updatePeriod) {
    if (timeLeft.Days() > 0) {
        updatePeriod = EveryHour;
        return GetDaysString(timeLeft.Days());
    }
    long long totalHours = TotalHours(timeLeft);
    // Also true for negative spans, whose total hours are zero or less; they are clamped before
    // their parts are read.
    if (totalHours < 1) {
        updatePeriod = EveryFrame;
        TimeSpan positive = TrimNegativeTime(timeLeft);
        return positive.Minutes() == 0 ? GetShortSecondsString(positive.Seconds())
                                       : TimeSpanExtensions::ToMMSS(positive);
    }
    updatePeriod = EverySecond;
    int minutes = timeLeft.Minutes();
    // Seconds are left out from one hour up, so 1 h 0 min 20 s reads "1h" and 5 h 30 min reads "5h
    // 30m".
    return minutes == 0 ? GetShortHoursString(totalHours)
                        : Join(GetShortHoursString(totalHours), GetShortMinutesString(minutes));
}

std::string TimerFormatter::ToTimerPlainSecondsFormat(TimeSpan timeLeft, float& updatePeriod) {
    updatePeriod = EveryFrame;
    // Rounds the total, unlike the other formats, which cut the fraction off. In the default
    // rounding mode halves go to the even number: 2.5 s gives 2 and 3.5 s gives 4. As it is the
    // total and not the seconds part, 90 s reads "90".
    double seconds = std::nearbyint(TrimNegativeTime(timeLeft).TotalSeconds());
    return Runtime::Format("{0}", static_cast<long long>(seconds));
}

// One period serves every branch because seconds show in all of them. Clamping comes before the
// split, so no negative part can reach the two-digit patterns, and minus 7 s reads "00".
std::string TimerFormatter::ToTimerFarmPassFormat(TimeSpan timeLeft, float& updatePeriod) {
    updatePeriod = EverySecond;
    TimeSpan positive = TrimNegativeTime(timeLeft);
    int days = positive.Days(), hours = positive.Hours(), minutes = positive.Minutes(),
        seconds = positive.Seconds();
    if (days >= 1) {
        // The clock keeps all three fields beside the days, even when the hours are zero: 2 days 3
        // min 5 s gives "2d 00:03:05". Below a day, leading zero fields are dropped instead.
        return Join(GetShortDaysString(days),
                    Runtime::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds));
    }
    if (hours >= 1) {
        return Runtime::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
    }
    if (minutes >= 1) {
        return Runtime::Format("{0:D2}:{1:D2}", minutes, seconds);
    }
    return Runtime::Format("{0:D2}", seconds);
}

// Uses short units throughout, except that `shortSeconds` decides the word in the last minute: 30
// s reads "30s" with it and "30 seconds" without.
std::string TimerFormatter::ToTimerCompactFormat(TimeSpan timeLeft, float& updatePeriod,
                                                 bool shortSeconds) {
    int days = timeLeft.Days(), hours = timeLeft.Hours(), minutes = timeLeft.Minutes(),
        seconds = timeLeft.Seconds();
    if (days >= 1) {
        updatePeriod = EveryMinute;
        return hours == 0 ? GetShortDaysString(days)
                          : Join(GetShortDaysString(days), GetShortHoursString(hours));
    }
    // Days are handled above, so the hours part alone tells whether an hour is left. Negative
    // spans pass this test and the minutes test too, and are clamped there.
    if (hours < 1) {
        updatePeriod = EveryFrame;
        if (minutes < 1) {
            int left = TrimNegativeTime(timeLeft).Seconds();
            return shortSeconds ? GetShortSecondsString(left) : GetSecondsString(left);
        }
        return seconds == 0 ? GetShortMinutesString(minutes)
                            : Join(GetShortMinutesString(minutes), GetShortSecondsString(seconds));
    }
    updatePeriod = EverySecond;
    return minutes == 0 ? GetShortHoursString(hours)
                        : Join(GetShortHoursString(hours), GetShortMinutesString(minutes));
}

std::string TimerFormatter::ToTimerHoursMinutesFormat(TimeSpan timeLeft, float& updatePeriod,
                                                      bool showEmptyFractions) {
    return ToTrimmedBaseFormat(timeLeft, updatePeriod, &GetDaysString, &GetHoursString,
                               &GetMinutesString, &GetSecondsString, true, showEmptyFractions);
}

std::string TimerFormatter::ToTimerMediumFormat(TimeSpan timeLeft, float& updatePeriod,
                                                bool showEmptyFractions) {
    // Days keep the long text, as there is no medium key for them. The first flag is false, so
    // hours never stand beside days, whatever `showEmptyFractions` says.
    return ToTrimmedBaseFormat(timeLeft, updatePeriod, &GetDaysString, &GetMediumHoursString,
                               &GetMediumMinutesString, &GetMediumSecondsString, false,
                               showEmptyFractions);
}

// Common body of HoursMinutes, Trimmed, Medium and MediumExtended, which supply their own unit
// texts. `showEmptyFractions` keeps a zero second part, so 2 h is "2 hours 0 minutes" with it and
// "2 hours" without. `hoursWithDays` takes precedence over it in the days branch.
std::string TimerFormatter::ToTrimmedBaseFormat(TimeSpan timeLeft, float& updatePeriod,
                                                UnitText days, UnitText hours, UnitText minutes,
                                                UnitText seconds, bool hoursWithDays,
                                                bool showEmptyFractions) {
    int d = timeLeft.Days(), h = timeLeft.Hours(), m = timeLeft.Minutes(), s = timeLeft.Seconds();
    if (d > 0) {
        updatePeriod = EveryMinute;
        // For 1 day 0 hours, HoursMinutes gives "1 day 0 hours" and Trimmed gives "1 day". The
        // `true` is spelled out because default arguments do not apply to calls through a function
        // pointer.
        return hoursWithDays && (h != 0 || showEmptyFractions) ? Join(days(d, true), hours(h, true))
                                                               : days(d, true);
    }
    if (h > 0) {
        updatePeriod = EverySecond;
        return m == 0 && !showEmptyFractions ? hours(h, true)
                                             : Join(hours(h, true), minutes(m, true));
    }
    updatePeriod = EveryFrame;
    if (m < 1) {
        // A single part with nothing to leave out, so neither flag matters here; negative spans
        // also arrive here and are clamped.
        return seconds(TrimNegativeTime(timeLeft).Seconds(), true);
    }
    return s == 0 && !showEmptyFractions ? minutes(m, true)
                                         : Join(minutes(m, true), seconds(s, true));
}

}  // namespace Loomwork::Timer
