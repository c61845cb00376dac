#pragma once

// The SDK's languages, their native codes, and the conversion between the native code form
// (lower-case subtags joined by "_": "zh_hant_tw") and IETF tags ("zh-Hant-TW").

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/culture_info.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {

// Hugarian and Hungarian are one language under two names.
enum class QuillKitLanguage : std::int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hugarian = 18,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

RUNTIME_TYPE_NAME(QuillKitLanguage, "QuillKitInternal.QuillKitLanguage")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(QuillKitLanguage);

// The language's native code; empty for Unknown and for a number that is no language.
std::string_view NativeCode(QuillKitLanguage language);

class QuillKitLanguageConverter {
public:
    // Trimmed, split on "_" and "-": the first subtag lower-case, a 4-letter one title-case, a
    // 2-letter or 3-digit one upper-case, others lower-case, joined by "-". A blank code logs a
    // warning and gives "".
    static std::string ConvertToIETFFormat(std::string_view code);
    // Trimmed, split on "-", lower-case, joined by "_".
    static std::string ConvertFromIETFFormat(std::string_view tag);
    // The culture of the code's IETF form, else of its first subtag, else the invariant culture
    // (with a warning).
    static Runtime::CulturePtr CultureFor(std::string_view code);
};

}  // namespace QuillKitInternal
