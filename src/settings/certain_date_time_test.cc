/*
 * Checks the event calendar from two sides: CertainDateTime on its own, and GameEventSettings
 * built from JSON that uses such records as anchor and offsets. The cases cover windows that cross
 * New Year, anchors that form no date, offsets past the calendar's ends, refresh instants and the
 * validation log. Instants are fixed UTC values passed in as "now", so the window and refresh
 * results do not depend on the clock.
 */
#include "settings/certain_date_time.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_event_settings.h"

namespace Game {
namespace {

using Runtime::DateTime;

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, Runtime::DateTimeKind::Utc);
}

// An event whose anchor, offsets and period come as JSON members.
GameEventSettings Event(const std::string& members) {
    GameEventSettings event;
    // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value; after
    // a parse failure the test records it and goes on.
    EXPECT_TRUE(Runtime::PopulateFromJsonText("{\"_id\": \"e\", " + members + "}", event));
    return event;
}

TEST(EventCalendarTest, WindowsYearsAndTheirEdges) {
    // 20 December + 20 days runs on into the next year.
    const GameEventSettings winter = Event(R"("_eventDateTime": {"_day": 20, "_month": 12},
        "_endEventOffsetDateTime": {"_day": 20},
        "_startDownloadEventContentOffsetDateTime": {"_day": -2})");
    const DateTime fifthOfJanuary = Utc(2027, 1, 5, 12);
    // The 2026 window runs from 20 December 2026 to 9 January 2027, so on 5 January the event
    // still belongs to the year before.
    EXPECT_EQ(winter.GetActualEventYear(fifthOfJanuary), 2026);
    EXPECT_TRUE(winter.IsActive(fifthOfJanuary, 2026));
    const DateTime endInstant = Utc(2027, 1, 9);
    // At the exclusive end the event year moves on to 2027, whose own window opens only on 20
    // December 2027; hence neither year is active below.
    EXPECT_EQ(winter.GetActualEventYear(endInstant), 2027);
    EXPECT_FALSE(winter.IsActive(endInstant, 2026));
    EXPECT_FALSE(winter.IsActive(endInstant, 2027));

    // The start is inside, the end outside; the download window opens two days early.
    const DateTime start = Utc(2026, 12, 20);
    EXPECT_EQ(winter.GetStartEventDateTime(2026), start);
    EXPECT_TRUE(winter.IsActive(start, 2026));
    EXPECT_FALSE(winter.IsActive(Utc(2026, 12, 19, 23, 59, 59), 2026));
    EXPECT_FALSE(winter.IsReadyToDownloadContent(Utc(2026, 12, 17, 23, 59, 59), 2026));
    EXPECT_TRUE(winter.IsReadyToDownloadContent(Utc(2026, 12, 18), 2026));
    EXPECT_TRUE(winter.IsReadyToDownloadContent(fifthOfJanuary, 2026));
    EXPECT_FALSE(winter.IsReadyToDownloadContent(endInstant, 2026));

    // An end before the start never runs.
    const GameEventSettings backwards = Event(R"("_eventDateTime": {"_day": 10, "_month": 5},
        "_startEventOffsetDateTime": {"_day": 3}, "_endEventOffsetDateTime": {"_day": 1})");
    // Both offsets count from the anchor, 10 May, so the start is 13 May and the end 11 May. The
    // probes are the anchor, the end and the start.
    for (const DateTime now : {Utc(2026, 5, 10), Utc(2026, 5, 11), Utc(2026, 5, 13)}) {
        EXPECT_FALSE(backwards.IsActive(now, 2026)) << now.ToString("o");
    }

    // Valid years: an empty list accepts any.
    EXPECT_TRUE(winter.IsValidYear(1999));
    const GameEventSettings only2025 = Event(R"("_validYears": [2025])");
    EXPECT_TRUE(only2025.IsValidYear(2025));
    EXPECT_FALSE(only2025.IsValidYear(2026));
}

TEST(EventCalendarTest, AnchorsThatFormNoDate) {
    // 29 February in a common year becomes the 28th, and the record keeps it.
    CertainDateTime leap(0, 0, 0, 29, 2);
    // The order of these checks matters: asking for 2027 first is what makes the leap year 2028
    // give the 28th.
    EXPECT_EQ(leap.GetDateTime(2027), Utc(2027, 2, 28));
    EXPECT_EQ(leap.GetDateTime(2028), Utc(2028, 2, 28));
    EXPECT_EQ(leap.Day(), 28);

    // A day past the month is clamped; a month outside the year never comes.
    EXPECT_EQ(CertainDateTime(10, 0, 0, 31, 4).GetDateTime(2027), Utc(2027, 4, 30, 10));
    EXPECT_EQ(CertainDateTime(0, 0, 0, 1, 13).GetDateTime(2027), DateTime::MaxValue());
    const GameEventSettings badMonth = Event(R"("_eventDateTime": {"_day": 1, "_month": 13},
        "_startDownloadEventContentOffsetDateTime": {"_day": -2},
        "_endEventOffsetDateTime": {"_day": 14})");
    EXPECT_FALSE(badMonth.IsActive(Utc(2027, 1, 1), 2027));
    // Start and end both stay at MaxValue(), and with an exclusive end that window is empty even
    // at that very instant.
    EXPECT_FALSE(badMonth.IsReadyToDownloadContent(DateTime::MaxValue(), 2027));

    // Offsets saturate at the ends of the calendar instead of failing.
    const CertainDateTime huge(0, 0, 0, 2'000'000'000, 2'000'000'000);
    // The months alone pass year 9999 here, so the month step already saturates.
    EXPECT_EQ(huge.GetRelativeDateTime(Utc(2027, 1, 1)).Ticks(), DateTime::MaxTicks);
    // With zero months, only the step in seconds is exercised: about 5.5 million years back stops
    // at tick 0.
    const CertainDateTime hugelyBack(0, 0, 0, -2'000'000'000, 0);
    EXPECT_EQ(hugelyBack.GetRelativeDateTime(Utc(2027, 1, 1)).Ticks(), 0);
    // Months first, the day clamped, then the durations.
    EXPECT_EQ(CertainDateTime(1, 0, 0, 1, 1).GetRelativeDateTime(Utc(2027, 1, 31)),
              Utc(2027, 3, 1, 1));
}

TEST(EventCalendarTest, RefreshInstantsFollowTheStartByWholePeriods) {
    auto withPeriod = [](const std::string& period) {
        return Event(R"("_eventDateTime": {"_hour": 10, "_day": 1, "_month": 3},
            "_endEventOffsetDateTime": {"_day": 14}, "_refreshInterval": )"
                     + period);
    };

    struct Case {
        const char* period;
        DateTime now;
        DateTime next;
        float interval;
    };

    const DateTime start = Utc(2027, 3, 1, 10);
    // The next instant is the first start + n * period, n from 0, that is not before now. With a
    // day's period, 3 March 09:00 gives 10:00 that day, 10:00 gives itself, and a time before the
    // start gives the start. Periods 0 and -5 give the same instant as a day's period, while 0.5
    // steps by half seconds: 1.2 s after the start leads to 1.5 s. RefreshInterval() is 1 for all
    // three.
    for (const Case& c : {
             Case{"86400", Utc(2027, 3, 3, 9), Utc(2027, 3, 3, 10), 86400},
             Case{"86400", Utc(2027, 3, 3, 10), Utc(2027, 3, 3, 10), 86400},
             Case{"86400", Utc(2027, 2, 28), start, 86400},
             Case{"0", Utc(2027, 3, 3, 9), Utc(2027, 3, 3, 10), 1},
             Case{"0.5", start.AddSeconds(1.2), start.AddSeconds(1.5), 1},
             Case{"-5", Utc(2027, 3, 3, 9), Utc(2027, 3, 3, 10), 1},
         }) {
        const GameEventSettings event = withPeriod(c.period);
        EXPECT_EQ(event.GetRefreshDropDateTime(c.now, 2027), c.next)
            << c.period << " at " << c.now.ToString("o");
        EXPECT_EQ(event.RefreshInterval(), c.interval) << c.period;
    }
}

TEST(EventCalendarTest, ValidationWritesOneIndentedLinePerBadPart) {
    std::string log;
    EXPECT_FALSE(CertainDateTime(24, 0, 0, 1, 1).ValidateDateTime(1, &log));
    EXPECT_EQ(log, "  Incorrect hours: 24\n");
    EXPECT_TRUE(CertainDateTime(23, 59, 59, 31, 12).ValidateDateTime(1, nullptr));

    // Validation appends to the log, so it is emptied between cases.
    log.clear();
    // The valid hour adds no line, and the other four parts are all reported in one pass, month
    // first.
    EXPECT_FALSE(CertainDateTime(0, 60, -1, 32, 13).ValidateDateTime(0, &log));
    EXPECT_EQ(log, "Incorrect month number: 13\nIncorrect day number: 32 (month: 13)\n"
                   "Incorrect minutes: 60\nIncorrect seconds: -1\n");

    log.clear();
    const GameEventSettings event =
        Event(R"("_eventDateTime": {"_hour": 24, "_day": 1, "_month": 1})");
    EXPECT_FALSE(event.ValidateDateTime(&log));
    // The event adds its own heading and the field's name, and indents the record's line by one
    // level.
    EXPECT_EQ(log, "== Event: e ==\n_eventDateTime\n  Incorrect hours: 24\n\n\n");
}

}  // namespace
}  // namespace Game
