#pragma once

// Where the bootstrap log sends its lines; a bit set, so Summary | InPlace does both.

#include <cstdint>

#include "host/app_host/has_flag.h"

namespace Halden {

enum class BootstrapLoggingMode : std::int32_t {
    Disabled = 0,
    Summary = 1,  // append each line to the summary written when the log stops
    InPlace = 2,  // write each line to the console at once
};

constexpr BootstrapLoggingMode operator|(BootstrapLoggingMode a, BootstrapLoggingMode b) {
    return static_cast<BootstrapLoggingMode>(static_cast<std::int32_t>(a)
                                             | static_cast<std::int32_t>(b));
}

}  // namespace Halden
