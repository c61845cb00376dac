#pragma once

namespace Loomwork::Localization {

// The case rule a localized text module applies to its text.
enum class StringCaseOverriding {
    Disabled = 0,
    ToLower = 1,
    ToUpper = 2,
    ToTitle = 3,
    ToFirstUpper = 4,
};

}  // namespace Loomwork::Localization
