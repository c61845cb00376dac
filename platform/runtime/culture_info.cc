/*
 * Turns culture names into shared culture objects backed by ICU and picks the one in force for a
 * thread. A name is parsed, checked against ICU's languages and made canonical before the table is
 * consulted, so different spellings of one tag share an object. The current culture is the
 * thread's own, else the process default, else the environment's. Case mapping derives the ICU
 * locale again from the stored name on each call.
 */
#include "platform/runtime/culture_info.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/runtime/process_resets.h"

namespace Runtime {

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// The languages ICU has locale data for ("en", "ar", "haw", ...).
const std::set<std::string>& AvailableLanguages() {
    // Built once, on first use. Regional locales collapse into their language: en_US and en_GB
    // both add "en".
    static const std::set<std::string> languages = [] {
        std::set<std::string> result;
        int32_t count = 0;
        const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) {
            result.insert(locales[i].getLanguage());
        }
        return result;
    }();
    return languages;
}

// The ICU locale of a culture name, or none when the name is no culture.
std::optional<icu::Locale> ParseCultureName(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
    // ICU accepts well-formed tags for languages it has no data for, so the language lookup is
    // what rejects them. Only the language is looked up, not the region.
    if (U_FAILURE(status) || locale.isBogus()
        || !AvailableLanguages().contains(locale.getLanguage())) {
        return std::nullopt;
    }
    return locale;
}

// Gives one spelling per culture, so "EN-us" becomes "en-US". If ICU cannot form a tag, the bare
// language code is used.
std::string CanonicalName(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::string tag = locale.toLanguageTag<std::string>(status);
    return U_SUCCESS(status) ? tag : std::string(locale.getLanguage());
}

// The name must be empty or one that parses, since the optional is dereferenced unchecked. Culture
// objects meet this because Intern is given canonical names or "".
icu::Locale LocaleOf(const std::string& name) {
    return name.empty() ? icu::Locale::getRoot() : *ParseCultureName(name);
}

// Interned cultures by canonical name; the invariant culture sits under "".
struct CultureTable {
    std::unordered_map<std::string, CulturePtr> byName;
    CulturePtr defaultThreadCulture;
    std::optional<CulturePtr> environmentCulture;  // read on first use
};

CultureTable& Table() {
    static CultureTable table;
    return table;
}

// Null means that this thread has chosen no culture and CurrentCulture looks further.
thread_local CulturePtr threadCulture;

// Resets the main thread's culture, which is the one that runs resets.
RUNTIME_PROCESS_RESET(Runtime, [] {
    // The interned cultures and the cached environment culture are left in place.
    threadCulture.reset();
    Table().defaultThreadCulture.reset();
});

// The canonical culture name of the environment: "en_US.UTF-8" gives "en-US"; "C", "POSIX" and
// names that are no culture give "" (the invariant culture).
std::string ReadEnvironmentCultureName() {
    // The first variable that is set and not empty decides, even when its value is unusable:
    // LC_ALL=C with LANG=de_DE gives the invariant culture, not German.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string name(value);
        // Cuts off encoding and modifier, so "de_DE@euro" leaves "de_DE". With neither present,
        // the search returns npos and the whole name stays.
        name = name.substr(0, name.find_first_of(".@"));
        for (char& c : name) {
            if (c == '_') {
                c = '-';
            }
        }
        if (name == "C" || name == "POSIX") {
            break;
        }
        std::optional<icu::Locale> locale = ParseCultureName(name);
        return locale ? CanonicalName(*locale) : std::string();
    }
    return {};
}

using CaseMapping = icu::UnicodeString& (icu::UnicodeString::*)(const icu::Locale&);

std::string MapCase(std::string_view text, const std::string& cultureName, CaseMapping mapping) {
    icu::UnicodeString unicode = FromUtf8(text);
    (unicode.*mapping)(LocaleOf(cultureName));
    return ToUtf8(unicode);
}

}  // namespace

CultureNotFoundException::CultureNotFoundException(std::string_view invalidCultureName)
    : ArgumentException("Culture is not supported.\n" + std::string(invalidCultureName)
                            + " is an invalid culture identifier.",
                        "name")
    , _invalidCultureName(invalidCultureName) {}

CultureInfo::CultureInfo(Passkey, std::string name) : _name(std::move(name)) {
    icu::Locale locale = LocaleOf(_name);
    // The invariant culture uses fixed names here instead of ICU's texts for the root locale.
    _twoLetterName = _name.empty() ? "iv" : locale.getLanguage();
    icu::UnicodeString nativeName;
    // Passing the locale as its own display language gives the native name, such as "Deutsch" for
    // "de".
    locale.getDisplayName(locale, nativeName);
    _nativeName = _name.empty() ? "Invariant Language (Invariant Country)" : ToUtf8(nativeName);
    _isRightToLeft = locale.isRightToLeft();

    UErrorCode status = U_ZERO_ERROR;
    icu::Locale latinDigits(locale);
    // A locale's default digits can bring their own separators, as in Egyptian Arabic. Asking for
    // Latin digits gives the separators that belong with 0 to 9.
    latinDigits.setKeywordValue("numbers", "latn", status);
    icu::DecimalFormatSymbols symbols(latinDigits, status);
    // For the invariant culture, or when ICU fails, the number format keeps its initial
    // separators.
    if (U_SUCCESS(status) && !_name.empty()) {
        _numberFormat.decimalSeparator =
            ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        _numberFormat.groupSeparator =
            ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    }
}

// Calls with the same canonical name return the same object, and entries are never removed. The
// name must be canonical or "", as the constructor parses it again.
CulturePtr CultureInfo::Intern(const std::string& canonicalName) {
    auto& byName = Table().byName;
    auto found = byName.find(canonicalName);
    if (found != byName.end()) {
        return found->second;
    }
    // Built before it is inserted, so a throwing constructor leaves no empty entry behind.
    CulturePtr culture = std::make_shared<const CultureInfo>(Passkey{}, canonicalName);
    byName.emplace(canonicalName, culture);
    return culture;
}

CulturePtr CultureInfo::GetCulture(std::string_view name) {
    // The empty name is refused here although the table accepts it; the invariant culture is
    // reached through InvariantCulture.
    if (name.empty()) {
        throw CultureNotFoundException(name);
    }
    std::optional<icu::Locale> locale = ParseCultureName(name);
    if (!locale) {
        throw CultureNotFoundException(name);
    }
    return Intern(CanonicalName(*locale));
}

const CulturePtr& CultureInfo::InvariantCulture() {
    static const CulturePtr invariant = Intern("");
    return invariant;
}

const CulturePtr& CultureInfo::DefaultThreadCurrentCulture() {
    return Table().defaultThreadCulture;
}

void CultureInfo::SetDefaultThreadCurrentCulture(CulturePtr culture) {
    // Null clears the default, and threads without a culture of their own then fall back to the
    // environment's.
    Table().defaultThreadCulture = std::move(culture);
}

CulturePtr CultureInfo::CurrentCulture() {
    if (threadCulture) {
        return threadCulture;
    }
    CultureTable& table = Table();
    if (table.defaultThreadCulture) {
        return table.defaultThreadCulture;
    }
    if (!table.environmentCulture) {
        // Read once and cached, so later changes to the variables go unnoticed until
        // SetEnvironmentCulture is called with null.
        table.environmentCulture = Intern(ReadEnvironmentCultureName());
    }
    return *table.environmentCulture;
}

void CultureInfo::SetCurrentCulture(CulturePtr culture) {
    // Null drops the thread's own choice.
    threadCulture = std::move(culture);
}

void CultureInfo::SetEnvironmentCulture(CulturePtr culture) {
    std::optional<CulturePtr>& environment = Table().environmentCulture;
    if (culture) {
        environment = std::move(culture);
    } else {
        environment.reset();
    }
}

std::string CultureInfo::ToUpper(std::string_view text) const {
    return MapCase(text, _name, &icu::UnicodeString::toUpper);
}

std::string CultureInfo::ToLower(std::string_view text) const {
    return MapCase(text, _name, &icu::UnicodeString::toLower);
}

std::string CultureInfo::ToTitle(std::string_view text) const {
    icu::UnicodeString unicode = FromUtf8(text);
    // With no break iterator given, ICU finds the word starts itself. It also lower-cases the
    // other letters: "hELLO wORLD" becomes "Hello World".
    unicode.toTitle(nullptr, LocaleOf(_name));
    return ToUtf8(unicode);
}

}  // namespace Runtime
