/*
 * Decides first which trailing units to drop, then builds the text from the largest unit down; a
 * part adds a space only when another follows.
 */
#include "ui/widgets/game_time_span_extensions.h"

#include "ui/widgets/timer_formatter.h"

namespace Game {

std::string TimeSpanExtensions::ToTimerUpgradeFormat(const Runtime::TimeSpan& timer, bool dynamic) {
    using Loomwork::Timer::TimerFormatter;
    const bool showSeconds = dynamic || timer.Seconds() > 0;
    // Looks at the components, not the totals: 1 day 3 hours has 0 minutes and 0 seconds, so its
    // text stops at the hours.
    const bool noMinutesSeconds = !dynamic && timer.Seconds() < 1 && timer.Minutes() < 1;
    const bool onlyDays = noMinutesSeconds && timer.Hours() < 1;

    std::string text;
    if (timer.TotalDays() >= 1) {
        text += TimerFormatter::GetShortDaysString(timer.Days());
        if (!onlyDays) {
            text += " ";
        }
    }
    // The total decides here, so 1 day 5 minutes keeps its inner "0h".
    if (timer.TotalHours() >= 1 && !onlyDays) {
        text += TimerFormatter::GetShortHoursString(timer.Hours());
        if (!noMinutesSeconds) {
            text += " ";
        }
    }
    if (timer.TotalMinutes() >= 1 && !noMinutesSeconds) {
        text += TimerFormatter::GetShortMinutesString(timer.Minutes());
        if (showSeconds) {
            text += " " + TimerFormatter::GetShortSecondsString(timer.Seconds());
        }
        return text;
    }
    // Seconds are added here only when the total is under a minute; longer spans with seconds to
    // show have returned above.
    if (showSeconds) {
        text += TimerFormatter::GetShortSecondsString(timer.Seconds());
    }
    return text;
}

}  // namespace Game
