#include "ui/widgets/localization/text_utils.h"

#include <algorithm>
#include <string>

#include "platform/runtime/culture_info.h"

namespace Loomwork::Localization {

namespace {

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

}  // namespace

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

std::string TextUtils::EscapeMarkup(std::string_view text) {
    if (text.find('<') == std::string_view::npos) {
        return std::string(text);
    }
    // The closing tag is the one sequence a no-parse block cannot hold; an erase may join the
    // text around it into a new one, so the search steps back over what could start it.
    std::string inner(text);
    for (std::size_t at = inner.find(kNoParseEnd); at != std::string::npos;
         at = inner.find(kNoParseEnd, at - std::min(at, kNoParseEnd.size() - 1))) {
        inner.erase(at, kNoParseEnd.size());
    }
    return std::string(kNoParse) + inner + std::string(kNoParseEnd);
}

}  // namespace Loomwork::Localization
