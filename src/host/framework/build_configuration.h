#pragma once

namespace Loomwork {

enum class BuildConfiguration : int {
    Release = 0,
    Staging = 1,
    Development = 2,
};

}  // namespace Loomwork
