#pragma once

// A task that completes at the next frame pump of the main-thread context: the way to let one
// frame pass.

#include "platform/runtime/task.h"

namespace Runtime {

Task<> Yield();

}  // namespace Runtime
