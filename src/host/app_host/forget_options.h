#pragma once

// Which outcomes of a forgotten task are logged, separately for the editor and for a built
// application (the "runtime").

#include <cstdint>

#include "platform/runtime/flags.h"

namespace Halden::Threading {

enum class ForgetOptions : std::int32_t {
    None = 0,
    LogSucceededInRuntime = 1,
    LogSucceededInEditor = 2,
    LogSucceeded = 3,
    LogFaultedInRuntime = 4,
    LogFaultedInEditor = 8,
    LogFaulted = 12,
    LogCanceledInRuntime = 16,
    LogCanceledInEditor = 32,
    LogCanceled = 48,
};
RUNTIME_FLAG_ENUM(ForgetOptions)

}  // namespace Halden::Threading
