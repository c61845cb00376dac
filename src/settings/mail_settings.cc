/*
 * Computes when a local letter expires, testing the lifetime against both ends of the calendar
 * before AddDays runs.
 */
#include "settings/mail_settings.h"

#include <cmath>

namespace Game {

Runtime::DateTime MailSettings::GetLocalLetterExpirationDate(Runtime::DateTime now) const {
    const double days = std::isfinite(_letterDefaultDuraton) ? _letterDefaultDuraton : 0;
    constexpr double kTicksPerDay = 864'000'000'000.0;
    const double left = static_cast<double>(Runtime::DateTime::MaxValue().Ticks() - now.Ticks());
    const double earliest = -static_cast<double>(now.Ticks());
    // The default 30 days give 25,920,000,000,000 ticks.
    const double ticks = days * kTicksPerDay;
    if (ticks >= left) {
        // Both clamped results keep the kind of `now`.
        return Runtime::DateTime(Runtime::DateTime::MaxValue().Ticks(), now.Kind());
    }
    if (ticks <= earliest) {
        return Runtime::DateTime(0, now.Kind());
    }
    return now.AddDays(days);
}

}  // namespace Game
