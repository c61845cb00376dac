/*
 * Converts a delay in seconds to the int milliseconds the sync wait counts in.
 */
#include "liveops/inbox/inbox_sync.h"

#include <cmath>
#include <limits>

namespace Loomwork::Inbox {

int SyncDelayMilliseconds(float seconds) {
    if (std::isnan(seconds) || seconds <= 0.0F) {
        return 0;
    }
    const double milliseconds = static_cast<double>(seconds) * 1000.0;
    constexpr double kMax = std::numeric_limits<int>::max();
    // Compared as double first, because casting an out-of-range value to int is undefined.
    return milliseconds >= kMax ? std::numeric_limits<int>::max() : static_cast<int>(milliseconds);
}

}  // namespace Loomwork::Inbox
