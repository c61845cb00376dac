/*
 * Translates ICU's general category of a code point into the runtime's own enumeration, one case
 * per category, after answering for everything beyond the basic plane without asking ICU.
 */
#include "platform/runtime/unicode_category.h"

#include <unicode/uchar.h>

namespace Runtime {

UnicodeCategory GetUnicodeCategory(char32_t codePoint) {
    // This test must come before the lookup, because ICU knows the real category of such code
    // points: U+1F600 would be OtherSymbol there, but has to answer Surrogate here. Values past
    // U+10FFFF take this branch too.
    if (codePoint > 0xFFFF) {
        return UnicodeCategory::Surrogate;
    }
    // The two enumerations number their members differently, so a cast cannot replace the switch:
    // an uppercase letter is 1 in ICU and 0 here.
    switch (u_charType(static_cast<UChar32>(codePoint))) {
    case U_UPPERCASE_LETTER:
        return UnicodeCategory::UppercaseLetter;
    case U_LOWERCASE_LETTER:
        return UnicodeCategory::LowercaseLetter;
    case U_TITLECASE_LETTER:
        return UnicodeCategory::TitlecaseLetter;
    case U_MODIFIER_LETTER:
        return UnicodeCategory::ModifierLetter;
    case U_OTHER_LETTER:
        return UnicodeCategory::OtherLetter;
    case U_NON_SPACING_MARK:
        return UnicodeCategory::NonSpacingMark;
    // From here on the order differs as well: ICU places the enclosing mark before the spacing
    // one.
    case U_COMBINING_SPACING_MARK:
        return UnicodeCategory::SpacingCombiningMark;
    case U_ENCLOSING_MARK:
        return UnicodeCategory::EnclosingMark;
    case U_DECIMAL_DIGIT_NUMBER:
        return UnicodeCategory::DecimalDigitNumber;
    case U_LETTER_NUMBER:
        return UnicodeCategory::LetterNumber;
    case U_OTHER_NUMBER:
        return UnicodeCategory::OtherNumber;
    case U_SPACE_SEPARATOR:
        return UnicodeCategory::SpaceSeparator;
    case U_LINE_SEPARATOR:
        return UnicodeCategory::LineSeparator;
    case U_PARAGRAPH_SEPARATOR:
        return UnicodeCategory::ParagraphSeparator;
    // Tab and line feed land here, not among the separators.
    case U_CONTROL_CHAR:
        return UnicodeCategory::Control;
    case U_FORMAT_CHAR:
        return UnicodeCategory::Format;
    // Reached by a lone half, U+D800 to U+DFFF, which gives the same answer as a whole code point
    // above U+FFFF.
    case U_SURROGATE:
        return UnicodeCategory::Surrogate;
    case U_PRIVATE_USE_CHAR:
        return UnicodeCategory::PrivateUse;
    case U_CONNECTOR_PUNCTUATION:
        return UnicodeCategory::ConnectorPunctuation;
    case U_DASH_PUNCTUATION:
        return UnicodeCategory::DashPunctuation;
    // ICU's start and end punctuation are the opening and closing kinds here, such as '(' and ')'.
    case U_START_PUNCTUATION:
        return UnicodeCategory::OpenPunctuation;
    case U_END_PUNCTUATION:
        return UnicodeCategory::ClosePunctuation;
    case U_INITIAL_PUNCTUATION:
        return UnicodeCategory::InitialQuotePunctuation;
    case U_FINAL_PUNCTUATION:
        return UnicodeCategory::FinalQuotePunctuation;
    case U_OTHER_PUNCTUATION:
        return UnicodeCategory::OtherPunctuation;
    case U_MATH_SYMBOL:
        return UnicodeCategory::MathSymbol;
    case U_CURRENCY_SYMBOL:
        return UnicodeCategory::CurrencySymbol;
    case U_MODIFIER_SYMBOL:
        return UnicodeCategory::ModifierSymbol;
    case U_OTHER_SYMBOL:
        return UnicodeCategory::OtherSymbol;
    // Covers ICU's category for unassigned code points, which has no case of its own.
    default:
        return UnicodeCategory::OtherNotAssigned;
    }
}

}  // namespace Runtime
