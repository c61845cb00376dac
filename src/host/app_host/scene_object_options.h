#pragma once

#include <cstdint>

#include "platform/runtime/flags.h"

namespace Halden {

// Where the host's scene object puts a child.
enum class SceneObjectOptions : std::int32_t {
    None = 0,
    // Under the always-alive root instead of the host's own object.
    AlwaysAlive = 1,
};
RUNTIME_FLAG_ENUM(SceneObjectOptions)

}  // namespace Halden
