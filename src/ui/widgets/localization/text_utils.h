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
};

}  // namespace Loomwork::Localization
