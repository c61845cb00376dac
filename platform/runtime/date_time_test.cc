/*
 * Pins down the calendar, arithmetic, text, clock, zone and Unix-time behaviour of DateTime
 * through fixed examples. Values are built from calendar parts or a tick count and compared by
 * ticks, so wherever the kind matters it is checked on its own. The plain tests expect a local
 * zone offset of zero, which is process-wide state. Tests that move the clock or the zone
 * therefore use a fixture whose destructor puts it back.
 */
#include "platform/runtime/date_time.h"

#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"

namespace Runtime {
namespace {

TEST(DateTime, ComponentsOfACalendarDate) {
    DateTime value(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    // 31 days of January plus 29 of February make day 60.
    EXPECT_EQ(value.DayOfYear(), 60);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 45);
    EXPECT_EQ(value.Second(), 30);
    EXPECT_EQ(value.Millisecond(), 123);
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.Date(), DateTime(2024, 2, 29));
    // Equality ignores the kind, so the check above would pass even if Date() dropped Utc.
    EXPECT_EQ(value.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));
}

TEST(DateTime, CalendarBoundariesRoundTrip) {
    struct Case {
        int year, month, day, dayOfYear;
    };

    // The years cover each leap rule: 4 and 2024 are leap years, 100, 1900 and 2100 are not, and
    // 400 and 2000 are again. Day 60 is therefore 1 March in 1900 (31 + 28 + 1) but 29 February in
    // 2000.
    const Case cases[] = {
        {1, 1, 1, 1},       {1, 12, 31, 365},    {4, 12, 31, 366}, {100, 3, 1, 60},
        {400, 12, 31, 366}, {1900, 2, 28, 59},   {1900, 3, 1, 60}, {1970, 1, 1, 1},
        {2000, 2, 29, 60},  {2024, 12, 31, 366}, {2100, 3, 1, 60}, {9999, 12, 31, 365},
    };
    for (const Case& c : cases) {
        // The last second of the day would expose a conversion that rounds up into the next date.
        DateTime value(c.year, c.month, c.day, 23, 59, 59);
        EXPECT_EQ(value.Year(), c.year);
        EXPECT_EQ(value.Month(), c.month);
        EXPECT_EQ(value.Day(), c.day);
        EXPECT_EQ(value.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A millisecond holds 10,000 ticks, so 9999 more ticks after .999 reach the last representable
    // tick without leaving the range.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue());
}

TEST(DateTime, InvalidDatesAndRangesThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    // The one-argument constructor takes ticks, which may not be negative.
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), ArgumentOutOfRangeException);
    // 1e300 days has no 64-bit tick count, so the range must be checked before the double is
    // converted to an integer.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), ArgumentOutOfRangeException);
    // Subtracting a negative span moves forward, here far beyond the maximum.
    EXPECT_THROW(DateTime::MaxValue() - TimeSpan::MinValue(), ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticAndComparisonIgnoreTheKind) {
    DateTime start(2025, 12, 31, 23, 0, 0, DateTimeKind::Utc);
    // 23:00 plus 90 minutes crosses both midnight and the year's end, giving 00:30 on 1 January
    // 2026.
    DateTime later = start.AddHours(1.5);
    EXPECT_EQ(later, DateTime(2026, 1, 1, 0, 30, 0));
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(later - start, TimeSpan::FromMinutes(90));
    EXPECT_EQ(start + TimeSpan::FromMinutes(90), later);
    EXPECT_EQ(later - TimeSpan::FromMinutes(90), start);
    EXPECT_EQ(start.AddDays(-365).Year(), 2024);
    // 0.00005 ms is 50 ns, half a tick; the fraction is rounded up to one tick rather than cut
    // off.
    EXPECT_EQ(start.AddMilliseconds(0.00005).Ticks(), start.Ticks() + 1);
    EXPECT_EQ(start.AddMinutes(-60).Hour(), 22);
    EXPECT_LT(start, later);
    // The ticks stay equal only because the local zone offset is zero here; the kind still
    // changes.
    EXPECT_EQ(start.ToLocalTime(), start);
    EXPECT_EQ(start.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(start.Ticks()).ToUniversalTime().Kind(), DateTimeKind::Utc);
}

// A day that the target month lacks becomes that month's last day: 31 January 2026 plus 13 months
// gives 28 February 2027. The time of day stays as it was.
TEST(DateTime, CalendarMonthsAndYearsClampTheDay) {
    const DateTime end(2026, 1, 31, 10, 0, 0, DateTimeKind::Utc);

    const struct {
        DateTime got;
        DateTime expected;
    } cases[] = {
        {end.AddMonths(1), DateTime(2026, 2, 28, 10, 0, 0)},
        {DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0)},
        {end.AddMonths(-2), DateTime(2025, 11, 30, 10, 0, 0)},
        {end.AddMonths(13), DateTime(2027, 2, 28, 10, 0, 0)},
        {DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
        {end.AddYears(-1), DateTime(2025, 1, 31, 10, 0, 0)},
        {end.AddMonths(0), end},
    };

    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.expected.ToString();
    }
    EXPECT_EQ(end.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_THROW(DateTime::MaxValue().AddMonths(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddYears(-1), ArgumentOutOfRangeException);
    // The extreme counts would overflow 32-bit year or month arithmetic, so they must be refused
    // and not wrap round to a valid date.
    EXPECT_THROW(end.AddYears(INT32_MAX), ArgumentOutOfRangeException);
    EXPECT_THROW(end.AddMonths(INT32_MIN), ArgumentOutOfRangeException);
}

// The round-trip form always prints seven fraction digits, so 120 ms reads .1200000. Its ending
// shows the kind: nothing for unspecified, Z for UTC and a numeric offset for local, even when
// that offset is zero.
TEST(DateTime, TextForms) {
    DateTime value(2024, 2, 9, 8, 5, 3, 120);
    EXPECT_EQ(value.ToString(), "02/09/2024 08:05:03");
    EXPECT_EQ(value.ToString("o"), "2024-02-09T08:05:03.1200000");
    EXPECT_EQ(value.ToUniversalTime().ToString("O"), "2024-02-09T08:05:03.1200000Z");
    EXPECT_EQ(value.ToLocalTime().ToString("o"), "2024-02-09T08:05:03.1200000+00:00");
    EXPECT_EQ(DateTime::MinValue().ToString("o"), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(value.ToString("D"), "Friday, 09 February 2024");
    EXPECT_EQ(DateTime::MinValue().ToString("D"), "Monday, 01 January 0001");
    EXPECT_EQ(DateTime::MaxValue().ToString("D"), "Friday, 31 December 9999");
    EXPECT_EQ(Format("{0} | {0:o}", value.ToUniversalTime()),
              "02/09/2024 08:05:03 | 2024-02-09T08:05:03.1200000Z");
    // Custom patterns are refused with an exception, not printed as they stand.
    EXPECT_THROW(value.ToString("yyyy"), FormatException);
}

TEST(DateTime, ParsesTheRoundTripForm) {
    struct Case {
        const char* text;
        std::int64_t ticks;
        DateTimeKind kind;
    };

    const std::int64_t base = DateTime(2024, 2, 29, 13, 45, 30).Ticks();
    // Fraction digits count from the left, so ".5" is 5,000,000 ticks. An explicit offset is
    // removed to reach UTC: 13:45:30+02:00 is 11:45:30 UTC, two hours below the base. The result
    // is local time, which has the same ticks as UTC while the zone offset is zero.
    const Case cases[] = {
        {"2024-02-29T13:45:30.1234567Z", base + 1'234'567, DateTimeKind::Utc},
        {"2024-02-29T13:45:30Z", base, DateTimeKind::Utc},
        {"2024-02-29T13:45:30.5", base + 5'000'000, DateTimeKind::Unspecified},
        {"2024-02-29T13:45:30.123Z", base + 1'230'000, DateTimeKind::Utc},
        {"2024-02-29T13:45:30+02:00", base - TimeSpan::TicksPerHour * 2, DateTimeKind::Local},
        {"2024-02-29T13:45:30.0000000-01:30", base + TimeSpan::TicksPerMinute * 90,
         DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        std::optional<DateTime> parsed = DateTime::TryParseRoundTrip(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
    // The parser is strict about digit counts, separators and trailing text. The last entry is
    // well formed, but removing its offset would land an hour before the smallest date.
    for (const char* bad :
         {"", "2024-02-30T00:00:00Z", "2024-2-29T13:45:30Z", "2024-02-29 13:45:30",
          "2024-02-29T13:45:30.Z", "2024-02-29T13:45:30.12345678Z", "2024-02-29T13:45:30Zjunk",
          "2024-02-29T24:00:00", "2024-02-29T13:45:30+2:00", "0001-01-01T00:00:00+01:00"}) {
        EXPECT_FALSE(DateTime::TryParseRoundTrip(bad).has_value()) << bad;
    }
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        // These ticks end in the fraction .3456789, so losing even the seventh digit would fail
        // the comparison.
        DateTime value(638'000'000'123'456'789, kind);
        std::optional<DateTime> parsed = DateTime::TryParseRoundTrip(value.ToString("o"));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), value.Ticks());
        EXPECT_EQ(parsed->Kind(), kind);
    }
}

class DateTimeClock : public ::testing::Test {
protected:
    // Restoring the clock in the destructor also covers a test that ends early on a failed
    // assertion.
    ~DateTimeClock() override { Clock::UseSystemTime(); }
};

TEST_F(DateTimeClock, NowReadsTheWallClock) {
    Clock::UseManualTime(1'767'225'600'000'000'000);  // 2026-01-01T00:00:00Z
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 1,500,000,050 ns is 15,000,000 ticks and a half; the half tick is dropped.
    Clock::Advance(1'500'000'050);
    EXPECT_EQ(DateTime::UtcNow().Ticks(), DateTime(2026, 1, 1).Ticks() + 15'000'000);
    EXPECT_EQ(DateTime::Now(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // -150 ns is -1.5 ticks and gives -2: times before the epoch round down, not towards zero.
    Clock::SetManualWallTime(-150);
    EXPECT_EQ(DateTime::UtcNow().Ticks(), DateTime::UnixEpochTicks - 2);
}

// The local zone is moved for a test and UTC again after it.
class DateTimeZone : public ::testing::Test {
protected:
    ~DateTimeZone() override {
        Clock::UseSystemTime();
        DateTime::SetLocalZoneOffset(TimeSpan(0));
    }

    // Both parts are added, so a negative offset needs the sign on each: -3 and -30 make -03:30.
    static void SetZone(int hours, int minutes = 0) {
        DateTime::SetLocalZoneOffset(
            TimeSpan(hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute));
    }
};

TEST_F(DateTimeZone, LocalTimeIsUtcMovedByTheZonesOffset) {
    struct Case {
        int hours;
        int minutes;
        const char* localText;
    };

    const DateTime utc(2026, 5, 4, 23, 30, 0, DateTimeKind::Utc);
    for (const Case& c : {Case{10, 0, "2026-05-05T09:30:00.0000000+10:00"},
                          Case{-3, -30, "2026-05-04T20:00:00.0000000-03:30"},
                          Case{0, 0, "2026-05-04T23:30:00.0000000+00:00"}}) {
        SCOPED_TRACE(c.localText);
        SetZone(c.hours, c.minutes);
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToString("o"), c.localText);
        // A converted time is not moved again; the way back gives the same instant.
        EXPECT_EQ(local.ToLocalTime(), local);
        EXPECT_EQ(local.ToUniversalTime(), utc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(utc.ToUniversalTime(), utc);
        // The text reads back as the same local time, also from another zone's text.
        EXPECT_EQ(DateTime::TryParseRoundTrip(c.localText), local);
        EXPECT_EQ(DateTime::TryParseRoundTrip("2026-05-04T23:30:00Z")->ToLocalTime(), local);
        // 01:30 on 5 May at +02:00 is 23:30 UTC on 4 May, the instant held in `utc`. An optional
        // that failed to parse compares unequal, so the check needs no separate test for a value.
        EXPECT_EQ(DateTime::TryParseRoundTrip("2026-05-05T01:30:00+02:00"), local);
    }

    // An unspecified time counts as UTC on the way to local time and as local on the way back.
    SetZone(2);
    const DateTime plain(2026, 5, 4, 12, 0, 0);
    // The same 12:00 moves forward to 14:00 one way and back to 10:00 the other, so for an
    // unspecified time the two conversions do not undo each other.
    EXPECT_EQ(plain.ToLocalTime().Hour(), 14);
    EXPECT_EQ(plain.ToUniversalTime().Hour(), 10);
}

TEST_F(DateTimeZone, NowIsLocalAndTheEndsOfTheRangeHold) {
    Clock::UseManualTime(1'767'225'600'000'000'000);  // 2026-01-01T00:00:00Z
    SetZone(-5);
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 12, 31, 19, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());

    // At -5 hours the smallest date would fall below the range, so the conversion stops at the end
    // instead of throwing. At +5 the same holds for the largest date, and for the smallest one on
    // its way to UTC.
    EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
    SetZone(5);
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());

    ResetProcessState();
    EXPECT_EQ(DateTime::LocalZoneOffset(), TimeSpan(0));
    EXPECT_EQ(DateTime::Now(), DateTime::UtcNow());
}

TEST(DateTime, UnixTime) {
    EXPECT_EQ(FromUnixTimeSeconds(0), DateTime::UnixEpoch());
    EXPECT_EQ(FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(FromUnixTimeSeconds(1'767'225'600), DateTime(2026, 1, 1));
    // -1500 ms is one and a half seconds before the epoch, hence 23:59:58.500.
    EXPECT_EQ(FromUnixTimeMilliseconds(-1'500), DateTime(1969, 12, 31, 23, 59, 58, 500));
    EXPECT_EQ(ToUnixTimeSeconds(DateTime(2026, 1, 1, 0, 0, 1, 999)), 1'767'225'601);
    EXPECT_EQ(ToUnixTimeSeconds(DateTime(1969, 12, 31, 23, 59, 59, 500)), -1);  // rounded down
    // One tick before the epoch is -0.0001 ms and rounds down to -1, as seconds do.
    EXPECT_EQ(ToUnixTimeMilliseconds(DateTime::UnixEpoch().AddTicks(-1)), -1);
    // This is the last second of year 9999; one more leaves the range. The negative count below
    // lies one second before 0001-01-01.
    EXPECT_EQ(FromUnixTimeSeconds(253'402'300'799).Year(), 9999);
    EXPECT_THROW(FromUnixTimeSeconds(253'402'300'800), ArgumentOutOfRangeException);
    EXPECT_THROW(FromUnixTimeSeconds(-62'135'596'801), ArgumentOutOfRangeException);
    // Scaling this count to ticks would overflow 64 bits, so the range check cannot wait until
    // after the multiplication.
    EXPECT_THROW(FromUnixTimeMilliseconds(INT64_MAX), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Runtime
