/*
 * Looks up the current culture on each call, so a number follows the culture in force when it is
 * formatted.
 */
#include "ui/widgets/text_value_switcher.h"

namespace Loomwork::UI {

std::string IntValueSwitcher::DefaultFormatter(int value) {
    return Runtime::FormatValue(Runtime::CultureInfo::CurrentCulture()->NumberFormat(),
                                Runtime::FormatArg::From(value), "");
}

}  // namespace Loomwork::UI
