/*
 * Maps languages to native codes and converts between native codes and IETF tags. Both conversions
 * trim the text, split it into subtags, change their case in place and join them again. CultureFor
 * builds on the IETF form and falls back in steps, using a null culture as the sign to try the
 * next one. NativeCode is a separate lookup by enum value.
 */
#include "publisher/quill_kit_language.h"

#include <array>
#include <cctype>
#include <vector>

#include "platform/runtime/console.h"

namespace QuillKitInternal {

// Hugarian and Hungarian share the value 18, so these 45 names cover 44 values, the size of the
// code table below.
RUNTIME_ENUM_MEMBERS(QuillKitLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan,
                     Chinese, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French,
                     German, Greek, Hebrew, Hugarian, Hungarian, Icelandic, Indonesian, Italian,
                     Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
                     Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
                     Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi)

namespace {

// By value; Unknown (42) has none.
constexpr std::array<std::string_view, 44> kNativeCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs",      "da",      "nl", "en",
    "et", "fo", "fi", "fr", "de", "el", "he", "hu",      "is",      "id", "it",
    "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",      "ru",      "sh", "sk",
    "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_hans", "zh_hant", "",   "hi"};

// The result is a view into the given text and must not outlive it. A blank text is answered
// first, because the length below would be meaningless without a non-blank character.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Empty subtags are kept: "a__b" split on "_" gives "a", "" and "b". An empty text gives one empty
// subtag, so the result has at least one element.
std::vector<std::string> Subtags(std::string_view text, std::string_view separators) {
    std::vector<std::string> subtags;
    std::string current;
    for (const char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            subtags.push_back(std::move(current));
            // A moved-from string has an unspecified content, so it is cleared before the next
            // subtag is collected.
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    subtags.push_back(std::move(current));
    return subtags;
}

// False for an empty text. The cast matters because the ctype functions are undefined for negative
// char values.
bool AllOf(const std::string& text, int (*test)(int)) {
    for (const char c : text) {
        if (test(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return !text.empty();
}

void Lower(std::string& text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

void Upper(std::string& text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

std::string Join(const std::vector<std::string>& subtags, char separator) {
    std::string joined;
    for (const std::string& subtag : subtags) {
        // Leading empty subtags leave no separator behind, but an empty one in the middle does:
        // "a", "" and "b" become "a--b".
        if (!joined.empty()) {
            joined.push_back(separator);
        }
        joined += subtag;
    }
    return joined;
}

// Null stands for an empty or unknown name, which lets CultureFor chain its attempts; other
// exceptions pass through.
Runtime::CulturePtr TryCulture(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    try {
        return Runtime::CultureInfo::GetCulture(name);
    } catch (const Runtime::CultureNotFoundException&) {
        return nullptr;
    }
}

}  // namespace

std::string_view NativeCode(QuillKitLanguage language) {
    // A negative value turns into a huge unsigned one, so the single upper bound covers both ends.
    const auto index = static_cast<std::size_t>(language);
    return index < kNativeCodes.size() ? kNativeCodes[index] : std::string_view();
}

std::string QuillKitLanguageConverter::ConvertToIETFFormat(std::string_view code) {
    code = Trim(code);
    if (code.empty()) {
        Runtime::Console::LogWarning(
            "[ConvertToIETFFormat] Input language code is null or whitespace.");
        return {};
    }
    std::vector<std::string> subtags = Subtags(code, "_-");
    for (std::size_t i = 0; i < subtags.size(); ++i) {
        std::string& subtag = subtags[i];
        // Lowering first makes the result independent of the input's case: "SR_LATN_rs" becomes
        // "sr", "latn", "rs" and then "sr-Latn-RS".
        Lower(subtag);
        // The first subtag is the language and stays lower-case, although two letters would match
        // the upper-case rule below.
        if (i == 0) {
            continue;
        }
        if (subtag.size() == 4 && AllOf(subtag, &isalpha)) {
            subtag[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(subtag[0])));
        } else if ((subtag.size() == 2 && AllOf(subtag, &isalpha))
                   || (subtag.size() == 3 && AllOf(subtag, &isdigit))) {
            Upper(subtag);
        }
    }
    return Join(subtags, '-');
}

std::string QuillKitLanguageConverter::ConvertFromIETFFormat(std::string_view tag) {
    // An underscore does not split here but passes through, so "zh-Hant_TW" also ends as
    // "zh_hant_tw". A blank tag gives "" without a warning.
    std::vector<std::string> subtags = Subtags(Trim(tag), "-");
    for (std::string& subtag : subtags) {
        Lower(subtag);
    }
    return Join(subtags, '_');
}

Runtime::CulturePtr QuillKitLanguageConverter::CultureFor(std::string_view code) {
    const std::string tag = ConvertToIETFFormat(code);
    if (Runtime::CulturePtr culture = TryCulture(tag)) {
        return culture;
    }
    // "de-XX" falls back to "de". A tag without "-" is its own first subtag and is looked up a
    // second time.
    const std::string first = tag.substr(0, tag.find('-'));
    if (Runtime::CulturePtr culture = TryCulture(first)) {
        return culture;
    }
    Runtime::Console::LogWarning("[QuillKitLanguageConverter] No culture for '" + tag + "' or '"
                                 + first + "'; the invariant culture is used.");
    return Runtime::CultureInfo::InvariantCulture();
}

}  // namespace QuillKitInternal
