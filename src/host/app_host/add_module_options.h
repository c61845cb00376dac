#pragma once

#include <cstdint>

#include "host/app_host/has_flag.h"

namespace Halden {

enum class AddModuleOptions : std::int32_t {
    None = 0,
    // The same module object may be added more than once.
    AllowMultiple = 1,
};

}  // namespace Halden
