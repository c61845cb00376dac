#pragma once

// Translated texts used as format patterns ("Lv {0}", "{0}/{1}"): a translation with a bad
// pattern (a stray brace, "{1}" with one argument) logs one warning naming its key and shows
// unformatted, instead of failing inside a UI callback.

#include <string>
#include <string_view>

#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/exception.h"

namespace Game {

template <class... Args>
[[nodiscard]] std::string FormatLocalized(std::string_view key, const Runtime::CulturePtr& culture,
                                          const std::string& pattern, const Args&... args) {
    try {
        return culture ? Runtime::Format(*culture, pattern, args...)
                       : Runtime::Format(pattern, args...);
    } catch (const Runtime::FormatException&) {
        Runtime::Console::LogWarning("The text of '" + std::string(key)
                                     + "' is not a format of its values: " + pattern);
        return pattern;
    }
}

}  // namespace Game
