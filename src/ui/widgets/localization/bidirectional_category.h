#pragma once

#include <cstdint>

namespace Loomwork::Localization::Unicode {

// The bidirectional class of a character, as far as right-to-left display needs it.
enum class BidirectionalCategory : std::uint8_t {
    Undefined = 0,
    LeftToRight = 1,
    RightToLeft = 2,
    RightToLeftArabic = 3,
};

}  // namespace Loomwork::Localization::Unicode
