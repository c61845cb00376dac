#pragma once

// Version texts read into version values. (The value lives in the framework beside the build
// information, so this helper sits above it.)

#include <string_view>

#include "host/framework/version.h"

namespace Tarn::Extensions {

class BaseClassesExtensions {
public:
    BaseClassesExtensions() = delete;

    // "major.minor[.build[.revision]]" of non-negative decimal numbers; the parts left out are
    // -1. Any other text is a format error.
    static Loomwork::Version ToVersion(std::string_view v);
};

}  // namespace Tarn::Extensions
