/*
 * Names the three kinds of build and registers their names with the runtime's type information.
 */
#pragma once

#include "platform/runtime/enum_traits.h"

namespace Loomwork {

enum class BuildConfiguration : int {
    Release = 0,
    Staging = 1,
    Development = 2,
};

RUNTIME_TYPE_NAME(BuildConfiguration, "Loomwork.BuildConfiguration")
RUNTIME_ENUM_MEMBERS(BuildConfiguration, Release, Staging, Development)

}  // namespace Loomwork
