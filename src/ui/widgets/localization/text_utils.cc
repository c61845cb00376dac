#include "ui/widgets/localization/text_utils.h"

#include <algorithm>

#include "platform/runtime/culture_info.h"

namespace Loomwork::Localization {

std::string TextUtils::ToFirstUpper(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // The length of the first UTF-8 sequence by its lead byte.
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t first = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    first = std::min(first, text.size());
    Runtime::CulturePtr culture = Runtime::CultureInfo::CurrentCulture();
    return culture->ToUpper(text.substr(0, first)) + culture->ToLower(text.substr(first));
}

}  // namespace Loomwork::Localization
