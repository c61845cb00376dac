#pragma once

// Where the bootstrap log sends its lines; a bit set, so Summary | InPlace does both.

#include <cstdint>

#include "platform/runtime/flags.h"

namespace Halden {

enum class BootstrapLoggingMode : std::int32_t {
    Disabled = 0,
    Summary = 1,  // append each line to the summary written when the log stops
    InPlace = 2,  // write each line to the console at once
};
RUNTIME_FLAG_ENUM(BootstrapLoggingMode)

}  // namespace Halden
