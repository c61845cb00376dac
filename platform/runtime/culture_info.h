#pragma once

// Cultures: a language tag ("en-US", "ar", "pt-BR") with its language code, native name, writing
// direction, casing rules and number symbols, backed by the ICU locale data.
//
// A culture is an immutable object shared by pointer; there is exactly one per canonical name, so
// two pointers to the same culture compare equal and a null pointer means "no culture". A name is
// a culture when it is a well-formed language tag whose language ICU has data for; lookup ignores
// case and answers the canonical spelling (language lower case, region upper case, "-" between).
//
// Numbers always use ASCII digits and "-" as the negative sign; only the decimal and group
// separators come from the culture (those of its Latin numbering system), so right-to-left texts
// keep their digits in reading order.
//
// Process state: the culture set on the (main) thread, else the process default thread culture,
// else the environment's culture (LC_ALL, LC_MESSAGES or LANG, read once; "C", "POSIX" or none
// give the invariant culture). Main thread only.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/type_info.h"

namespace Runtime {

class CultureInfo;
using CulturePtr = std::shared_ptr<const CultureInfo>;

// A name that is no culture. Message(): "Culture is not supported.", a line with the name, and
// " (Parameter 'name')".
class CultureNotFoundException : public ArgumentException {
public:
    explicit CultureNotFoundException(std::string_view invalidCultureName);

    const std::string& InvalidCultureName() const { return _invalidCultureName; }
    RUNTIME_EXCEPTION_TYPE(CultureNotFoundException,
                           "System.Globalization.CultureNotFoundException")

private:
    std::string _invalidCultureName;
};

class CultureInfo {
    struct Passkey {};

public:
    // The culture of `name`; CultureNotFoundException when the name is no culture.
    static CulturePtr GetCulture(std::string_view name);

    // Named "", left to right, with root casing and "." and ",".
    static const CulturePtr& InvariantCulture();

    // Null while unset.
    static const CulturePtr& DefaultThreadCurrentCulture();
    static void SetDefaultThreadCurrentCulture(CulturePtr culture);

    // The culture set on the thread, else the default thread culture, else the environment's.
    static CulturePtr CurrentCulture();
    // Null clears the thread's own culture.
    static void SetCurrentCulture(CulturePtr culture);

    // Makes `culture` the environment's in place of the one read from the locale variables (null:
    // read them again on next use); for tests. The process reset clears the thread culture and
    // the default thread culture but keeps the environment's.
    static void SetEnvironmentCulture(CulturePtr culture);

    CultureInfo(Passkey, std::string name);

    const std::string& Name() const { return _name; }

    // "zh" for "zh-CN"; a three-letter language stays as it is; "iv" for the invariant culture.
    const std::string& TwoLetterISOLanguageName() const { return _twoLetterName; }

    // The culture's name for itself ("العربية" for "ar").
    const std::string& NativeName() const { return _nativeName; }

    bool IsRightToLeft() const { return _isRightToLeft; }

    // Case mappings of UTF-8 text by the culture's rules (Turkish "i" upper-cases to "İ").
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    // The first letter of every word upper case, the rest lower case.
    std::string ToTitle(std::string_view text) const;

    const NumberFormatSymbols& NumberFormat() const { return _numberFormat; }

private:
    // The one culture of a canonical name ("" for the invariant culture).
    static CulturePtr Intern(const std::string& canonicalName);

    std::string _name;
    std::string _twoLetterName;
    std::string _nativeName;
    bool _isRightToLeft = false;
    NumberFormatSymbols _numberFormat;
};

RUNTIME_TYPE_NAME(CultureInfo, "System.Globalization.CultureInfo")

// Composite formatting with the culture's number symbols.
template <class... Args>
std::string Format(const CultureInfo& culture, std::string_view composite, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg::From(args)...};
    return FormatComposite(culture.NumberFormat(), nullptr, composite, list);
}

}  // namespace Runtime
