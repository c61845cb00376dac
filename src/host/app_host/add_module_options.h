#pragma once

#include <cstdint>

#include "platform/runtime/flags.h"

namespace Halden {

enum class AddModuleOptions : std::int32_t {
    None = 0,
    // The same module object may be added more than once.
    AllowMultiple = 1,
};
RUNTIME_FLAG_ENUM(AddModuleOptions)

}  // namespace Halden
