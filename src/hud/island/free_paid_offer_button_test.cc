/*
 * Checks when the offer timer shows and what it reads through the two static functions, so no
 * widget, scene or session is needed.
 */
#include "hud/island/free_paid_offer_button.h"

#include <gtest/gtest.h>

#include "platform/runtime/time_span.h"

namespace Game {
namespace FreePaidOfferButtonTests {

TEST(FreePaidOfferButtonTest, TheTimerShowsOnTheLastDayInHoursOrMinutes) {
    // The spans are given as days, hours, minutes and seconds: (0, 0, 59, 30) is under an hour and
    // reads "59:30".
    const struct {
        Runtime::TimeSpan left;
        bool shown;
        const char* text;
    } cases[] = {
        {Runtime::TimeSpan(1, 0, 30, 0), false, "1d 0h"},
        {Runtime::TimeSpan(2, 5, 0, 0), false, "2d 5h"},
        {Runtime::TimeSpan(0, 23, 59, 0), true, "23:59"},
        {Runtime::TimeSpan(0, 1, 0, 0), true, "01:00"},
        {Runtime::TimeSpan(0, 0, 59, 30), true, "59:30"},
        {Runtime::TimeSpan(0, 0, 0, 0), true, "00:00"},
        // Past the end the timer goes rather than show a negative time.
        {Runtime::TimeSpan(0, 0, 0, -5), false, "00:00"},
    };

    // The text is checked for hidden timers too, since GetTimeString does not ask whether the
    // timer shows.
    for (const auto& c : cases) {
        EXPECT_EQ(FreePaidOfferButton::IsTimerShownFor(c.left), c.shown) << c.text;
        EXPECT_EQ(FreePaidOfferButton::GetTimeString(c.left, "{0}d {1}h"), c.text);
    }
}

}  // namespace FreePaidOfferButtonTests
}  // namespace Game
