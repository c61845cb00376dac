#pragma once

#include <string>
#include <string_view>

namespace Loomwork::Localization {

class TextUtils {
public:
    TextUtils() = delete;

    // The first character upper case and the rest lower case, by the thread's current culture:
    // "hELLO wORLD" gives "Hello world". An empty text stays empty.
    static std::string ToFirstUpper(std::string_view text);

    // `text` as a rich-text label shows it literally: a player-typed name with markup goes into
    // one no-parse block that it cannot close. A text without markup stays as it is.
    [[nodiscard]] static std::string EscapeMarkup(std::string_view text);
};

}  // namespace Loomwork::Localization
