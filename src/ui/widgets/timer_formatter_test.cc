/*
 * Checks the countdown texts and their tick periods against the built-in strings table, so a
 * change to that table's wording can fail these tests as well as a change to the formatter. The
 * fixture sets up the localization service, one test runs a table of spans through ToTimerString,
 * and the other covers plural keys, bare unit words and clamping directly.
 */
#include "ui/widgets/timer_formatter.h"

#include <string>

#include <gtest/gtest.h>

#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"
#include "ui/widgets/localization/quill_kit_csv_localization_provider.h"

namespace Loomwork::Timer {
namespace {

using Runtime::TimeSpan;

// The service over the shipped strings table, in English.
class TimerFormatterTest : public Localization::Testing::LocalizationTest {
protected:
    // TimerFormatter reaches its strings through LocalizationService::Instance(), so the service
    // has to be registered before a test body runs. GoogleTest constructs the fixture anew for
    // each TEST_F, which repeats this setup every time.
    TimerFormatterTest() {
        RunHost([](Halden::IAppHostBuilder& builder) {
            Localization::LocalizationServiceModuleExtensions::AddLocalizationService(
                builder, [](Localization::ILocalizationServiceConfig& config) {
                    config.SetLocalizationProvider(
                        Localization::QuillKitCsvLocalizationProvider::LoadBuiltIn());
                });
        });
    }
};

// Lets the rows leave out milliseconds, which matter only where rounding is tested. A negative
// argument gives a negative span, used for countdowns that are already overdue.
TimeSpan Span(int days, int hours, int minutes, int seconds, int milliseconds = 0) {
    return TimeSpan(days, hours, minutes, seconds, milliseconds);
}

// Short names for the formatter's own constants. The rows therefore check which period is chosen,
// not its length in seconds, and would still pass if a constant changed.
constexpr float kHour = TimerFormatter::EveryHour;
constexpr float kMinute = TimerFormatter::EveryMinute;
constexpr float kSecond = TimerFormatter::EverySecond;
constexpr float kFrame = TimerFormatter::EveryFrame;

TEST_F(TimerFormatterTest, EveryFormatsTextAndPeriod) {
    struct Row {
        TimeSpan span;
        TimerFormat format;
        const char* text;
        float period;
    };

    // Rows are grouped by format and chosen around the branches: a zero second part, a single
    // unit, the last minute, and zero or negative time. Pairs with the same span show what sets
    // two formats apart, such as 59 s under Short and Strict. The 2.5 s and 3.5 s rows pin
    // rounding of halves to even. The last row casts 4, which has no enumerator, to check the
    // fallback to Medium. A new format needs rows here for each of its branches.
    const Row rows[] = {
        {Span(1, 0, 5, 0), TimerFormat::Full, "1 day", kHour},
        {Span(1, 3, 0, 0), TimerFormat::Full, "1 day 3 hours", kMinute},
        {Span(0, 2, 0, 0), TimerFormat::Full, "2 hours", kMinute},
        {Span(0, 2, 5, 0), TimerFormat::Full, "2 hours 5 minutes", kSecond},
        {Span(0, 0, 3, 0), TimerFormat::Full, "3 minutes", kSecond},
        {Span(0, 0, 3, 7), TimerFormat::Full, "3 minutes 7 seconds", kFrame},
        {Span(0, 0, 0, 0), TimerFormat::Full, "0 seconds", kFrame},
        {Span(0, 0, 0, -5), TimerFormat::Full, "0 seconds", kFrame},
        {Span(2, 1, 0, 0), TimerFormat::Long, "2 days", kHour},
        {Span(0, 0, 5, 7), TimerFormat::Long, "00:05:07", kFrame},
        {Span(0, 0, 0, 0), TimerFormat::Long, "0 seconds", kFrame},
        {Span(3, 0, 0, 0), TimerFormat::Short, "3 days", kHour},
        {Span(0, 3, 59, 0), TimerFormat::Short, "3 hours", kMinute},
        {Span(0, 0, 1, 5), TimerFormat::Short, "01:05", kFrame},
        {Span(0, 0, 0, 59), TimerFormat::Short, "59s", kFrame},
        {Span(0, 0, 0, 59), TimerFormat::Strict, "00:59", kFrame},
        {Span(0, 0, 0, 0), TimerFormat::Strict, "00:00", kFrame},
        {Span(2, 0, 0, 0), TimerFormat::Standard, "2 days", kHour},
        {Span(0, 5, 30, 0), TimerFormat::Standard, "5h 30m", kSecond},
        {Span(0, 1, 0, 20), TimerFormat::Standard, "1h", kSecond},
        {Span(0, 0, 12, 3), TimerFormat::Standard, "12:03", kFrame},
        {Span(0, 0, 0, 45), TimerFormat::Standard, "45s", kFrame},
        {Span(0, 0, 0, 2, 500), TimerFormat::Seconds, "2", kFrame},
        {Span(0, 0, 0, 3, 500), TimerFormat::Seconds, "4", kFrame},
        {Span(0, 0, 0, -1), TimerFormat::Seconds, "0", kFrame},
        {Span(2, 0, 3, 5), TimerFormat::FarmPass, "2d 00:03:05", kSecond},
        {Span(0, 1, 2, 3), TimerFormat::FarmPass, "01:02:03", kSecond},
        {Span(0, 0, 4, 9), TimerFormat::FarmPass, "04:09", kSecond},
        {Span(0, 0, 0, 7), TimerFormat::FarmPass, "07", kSecond},
        {Span(0, 0, 0, -7), TimerFormat::FarmPass, "00", kSecond},
        {Span(1, 0, 0, 0), TimerFormat::Compact, "1d", kMinute},
        {Span(1, 5, 0, 0), TimerFormat::Compact, "1d 5h", kMinute},
        {Span(0, 2, 0, 0), TimerFormat::Compact, "2h", kSecond},
        {Span(0, 2, 15, 0), TimerFormat::Compact, "2h 15m", kSecond},
        {Span(0, 0, 5, 0), TimerFormat::Compact, "5m", kFrame},
        {Span(0, 0, 5, 7), TimerFormat::Compact, "5m 7s", kFrame},
        {Span(0, 0, 0, 30), TimerFormat::Compact, "30 seconds", kFrame},
        {Span(0, 0, 0, 30), TimerFormat::CompactShort, "30s", kFrame},
        {Span(1, 0, 0, 0), TimerFormat::HoursMinutes, "1 day 0 hours", kMinute},
        {Span(0, 2, 0, 0), TimerFormat::HoursMinutes, "2 hours 0 minutes", kSecond},
        {Span(0, 0, 3, 0), TimerFormat::HoursMinutes, "3 minutes 0 seconds", kFrame},
        {Span(0, 0, 0, 40), TimerFormat::HoursMinutes, "40 seconds", kFrame},
        {Span(1, 0, 0, 0), TimerFormat::Trimmed, "1 day", kMinute},
        {Span(1, 2, 0, 0), TimerFormat::Trimmed, "1 day 2 hours", kMinute},
        {Span(0, 2, 0, 0), TimerFormat::Trimmed, "2 hours", kSecond},
        {Span(0, 0, 3, 0), TimerFormat::Trimmed, "3 minutes", kFrame},
        {Span(1, 2, 0, 0), TimerFormat::Medium, "1 day", kMinute},
        {Span(0, 2, 5, 0), TimerFormat::Medium, "2 hrs 5 min", kSecond},
        {Span(0, 1, 0, 0), TimerFormat::Medium, "1 hr", kSecond},
        {Span(0, 0, 3, 7), TimerFormat::Medium, "3 min 7 sec", kFrame},
        {Span(0, 0, 0, 9), TimerFormat::Medium, "9 sec", kFrame},
        {Span(0, 2, 0, 0), TimerFormat::MediumExtended, "2 hrs 0 min", kSecond},
        {Span(0, 0, 3, 0), TimerFormat::MediumExtended, "3 min 0 sec", kFrame},
        {Span(0, 2, 5, 0), static_cast<TimerFormat>(4), "2 hrs 5 min", kSecond},
    };
    for (const Row& row : rows) {
        // All rows share the same two checks, so a failure needs the span and the format number to
        // show which row it came from.
        SCOPED_TRACE(row.span.ToString() + " format "
                     + std::to_string(static_cast<int>(row.format)));
        // No format reports a negative period, so a path that forgot to set it would fail the
        // check below instead of passing on a value left by the row before.
        float period = -1;
        EXPECT_EQ(TimerFormatter::ToTimerString(row.span, row.format, period), row.text);
        // Exact float comparison works here because both sides are the same constant, copied and
        // never calculated.
        EXPECT_EQ(period, row.period);
    }
}

TEST_F(TimerFormatterTest, PluralKeysAndUnitWords) {
    // The last digit alone does not decide the form: 21 and 101 take "one" as 1 does, while 11 and
    // 111 below take "many". Each loop goes through a different key method, so the unit part of
    // the key is checked too.
    for (long long count : {1, 21, 101}) {
        EXPECT_EQ(TimerFormatter::GetSecondsKey(count), "timer_sec_one_key") << count;
    }
    for (long long count : {2, 3, 4, 22}) {
        EXPECT_EQ(TimerFormatter::GetDaysKey(count), "timer_days_few_key") << count;
    }
    // Holds the exceptions: 11, 12, 14, 111 and 112 end in digits that would otherwise give "one"
    // or "few". Zero belongs to "many" as well.
    for (long long count : {0, 5, 11, 12, 14, 111, 112}) {
        EXPECT_EQ(TimerFormatter::GetMediumHoursKey(count), "timer_hours_med_many_key") << count;
    }
    EXPECT_EQ(TimerFormatter::GetMinutesKey(1), "timer_min_one_key");
    EXPECT_EQ(TimerFormatter::GetHoursKey(7), "timer_hours_many_key");
    // Without the value only the word remains, with no space left from the removed number. The
    // count of 2 still selects the "few" key.
    EXPECT_EQ(TimerFormatter::GetDaysString(2, false), "days");
    EXPECT_EQ(TimerFormatter::GetShortSecondsString(5, false), "s");
    // Relies on the default `withValue`, so the number is included.
    EXPECT_EQ(TimerFormatter::GetShortDaysString(3), "3d");
    EXPECT_EQ(TimerFormatter::TrimNegativeTime(TimeSpan::FromSeconds(-1)), TimeSpan::Zero());
}

}  // namespace
}  // namespace Loomwork::Timer
