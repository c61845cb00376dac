#pragma once

namespace Loomwork::Timer {

// The countdown text formats (4 is not used and formats as Medium).
enum class TimerFormat {
    Full = 0,
    Long = 1,
    Short = 2,
    HoursMinutes = 3,
    Standard = 5,
    Seconds = 6,
    Trimmed = 7,
    FarmPass = 8,
    Compact = 9,
    Strict = 10,
    Medium = 11,
    MediumExtended = 12,
    CompactShort = 13,
};

}  // namespace Loomwork::Timer
