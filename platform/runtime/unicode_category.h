#pragma once

// The Unicode general category of a code point, from the character database the platform ships
// (ICU). Code points outside the basic plane are written as surrogate pairs in the engine's
// UTF-16 text, so they answer Surrogate, as each of their halves would.

#include <cstdint>

namespace Runtime {

enum class UnicodeCategory : std::int32_t {
    UppercaseLetter = 0,
    LowercaseLetter = 1,
    TitlecaseLetter = 2,
    ModifierLetter = 3,
    OtherLetter = 4,
    NonSpacingMark = 5,
    SpacingCombiningMark = 6,
    EnclosingMark = 7,
    DecimalDigitNumber = 8,
    LetterNumber = 9,
    OtherNumber = 10,
    SpaceSeparator = 11,
    LineSeparator = 12,
    ParagraphSeparator = 13,
    Control = 14,
    Format = 15,
    Surrogate = 16,
    PrivateUse = 17,
    ConnectorPunctuation = 18,
    DashPunctuation = 19,
    OpenPunctuation = 20,
    ClosePunctuation = 21,
    InitialQuotePunctuation = 22,
    FinalQuotePunctuation = 23,
    OtherPunctuation = 24,
    MathSymbol = 25,
    CurrencySymbol = 26,
    ModifierSymbol = 27,
    OtherSymbol = 28,
    OtherNotAssigned = 29,
};

[[nodiscard]] UnicodeCategory GetUnicodeCategory(char32_t codePoint);

}  // namespace Runtime
