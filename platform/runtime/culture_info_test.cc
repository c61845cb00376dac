/*
 * Checks culture lookup, casing, number formatting and the choice of the current culture against
 * fixed expectations, so the results depend on the ICU locale data in use. GetCulture supplies the
 * objects, whose casing rules and separators the other tests then exercise. The current culture is
 * process state, so the tests that read it first set or clear the environment's culture. Its
 * fallback order is checked from the environment upwards, with each newly set culture hiding the
 * one before.
 */
#include "platform/runtime/culture_info.h"

#include <gtest/gtest.h>

#include "platform/runtime/process_resets.h"

namespace Runtime {
namespace {

// One lookup with its expected results. The separators are strings and not single characters
// because one may take several bytes in UTF-8: the Russian group separator, a no-break space,
// takes two.
struct CultureRow {
    const char* name;
    const char* canonical;
    const char* twoLetter;
    bool rightToLeft;
    const char* decimal;
    const char* group;
};

TEST(CultureInfoTest, KnownCulturesHaveTheirCanonicalNamesCodesDirectionAndSeparators) {
    const CultureRow rows[] = {
        {"en-US", "en-US", "en", false, ".", ","}, {"EN-us", "en-US", "en", false, ".", ","},
        {"de-DE", "de-DE", "de", false, ",", "."}, {"ru-RU", "ru-RU", "ru", false, ",", "\u00A0"},
        {"ar", "ar", "ar", true, ".", ","},        {"ar-SA", "ar-SA", "ar", true, ".", ","},
        {"he", "he", "he", true, ".", ","},        {"zh-CN", "zh-CN", "zh", false, ".", ","},
        {"pt-br", "pt-BR", "pt", false, ",", "."}, {"hi", "hi", "hi", false, ".", ","},
        {"haw", "haw", "haw", false, ".", ","},
    };
    for (const CultureRow& row : rows) {
        SCOPED_TRACE(row.name);
        CulturePtr culture = CultureInfo::GetCulture(row.name);
        EXPECT_EQ(culture->Name(), row.canonical);
        EXPECT_EQ(culture->TwoLetterISOLanguageName(), row.twoLetter);
        EXPECT_EQ(culture->IsRightToLeft(), row.rightToLeft);
        EXPECT_EQ(culture->NumberFormat().decimalSeparator, row.decimal);
        EXPECT_EQ(culture->NumberFormat().groupSeparator, row.group);
        EXPECT_EQ(culture, CultureInfo::GetCulture(row.canonical));  // interned
    }
    EXPECT_EQ(CultureInfo::GetCulture("ar")->NativeName(), "العربية");
    EXPECT_EQ(CultureInfo::GetCulture("de-DE")->NativeName(), "Deutsch (Deutschland)");
}

TEST(CultureInfoTest, NamesThatAreNoCultureFailWithTheCultureNotFoundError) {
    // The empty name fails too, although the invariant culture is named "": that culture is
    // reached through InvariantCulture() and not by lookup. "xx" has the form of a language tag
    // but no known language, while "en-" is malformed.
    for (const char* name : {"", "xx", "en_US!", "en-", "not a culture"}) {
        SCOPED_TRACE(name);
        try {
            CultureInfo::GetCulture(name);
            FAIL() << "no error";
        } catch (const CultureNotFoundException& error) {
            EXPECT_EQ(error.InvalidCultureName(), name);
            EXPECT_EQ(error.Message(),
                      std::string("Culture is not supported.\n") + name
                          + " is an invalid culture identifier. (Parameter 'name')");
        }
    }
}

TEST(CultureInfoTest, CasingFollowsTheCulture) {
    CulturePtr turkish = CultureInfo::GetCulture("tr-TR");
    CulturePtr english = CultureInfo::GetCulture("en-US");
    EXPECT_EQ(turkish->ToUpper("i"), "İ");
    EXPECT_EQ(english->ToUpper("i"), "I");
    EXPECT_EQ(turkish->ToLower("I"), "ı");
    // The last Σ must become the word-final form ς and not σ, so a mapping that looks at one
    // letter at a time would fail here.
    EXPECT_EQ(CultureInfo::GetCulture("el")->ToLower("ΟΔΟΣ"), "οδος");
    EXPECT_EQ(english->ToTitle("hELLO wORLD"), "Hello World");
    // One letter becomes two, so a result can hold more characters than its input.
    EXPECT_EQ(english->ToUpper("straße"), "STRASSE");
}

TEST(CultureInfoTest, FormattingUsesTheCultureSeparatorsWithAsciiDigits) {
    // The reference outlives the temporary pointer it is taken from, so it relies on another owner
    // keeping the culture alive.
    const CultureInfo& german = *CultureInfo::GetCulture("de-DE");
    // -0.25 lies exactly halfway between two one-digit results and comes out as -0,2, so this tie
    // is not rounded away from zero.
    EXPECT_EQ(Format(german, "{0} {1:N2} {2:F1} {3}", 1.5, 1234.5, -0.25, 7),
              "1,5 1.234,50 -0,2 7");
    EXPECT_EQ(Format(*CultureInfo::GetCulture("ar"), "{0} ثانية", 5), "5 ثانية");
    EXPECT_EQ(Format(*CultureInfo::InvariantCulture(), "{0:N1}", 1234.56), "1,234.6");
}

TEST(CultureInfoTest, CurrentCultureIsTheThreadsThenTheDefaultThenTheEnvironments) {
    CulturePtr environment = CultureInfo::GetCulture("en-US");
    CultureInfo::SetEnvironmentCulture(environment);
    EXPECT_EQ(CultureInfo::CurrentCulture(), environment);
    EXPECT_EQ(CultureInfo::DefaultThreadCurrentCulture(), nullptr);

    CultureInfo::SetDefaultThreadCurrentCulture(CultureInfo::GetCulture("ar"));
    EXPECT_EQ(CultureInfo::CurrentCulture()->Name(), "ar");
    CultureInfo::SetCurrentCulture(CultureInfo::GetCulture("de-DE"));
    EXPECT_EQ(CultureInfo::CurrentCulture()->Name(), "de-DE");

    // Clears the thread's "de-DE" and the default "ar" together, which uncovers the environment's
    // "en-US" again.
    ResetProcessState();
    EXPECT_EQ(CultureInfo::CurrentCulture(), environment);
    // The reset keeps the environment's culture, so it has to be dropped separately or "en-US"
    // would leak into later tests.
    CultureInfo::SetEnvironmentCulture(nullptr);
}

TEST(CultureInfoTest, TheEnvironmentCultureIsReadFromTheLocaleVariables) {
    struct Row {
        const char* lang;
        const char* culture;
    };

    // Unsetting the two LC_ variables leaves LANG to decide. The encoding after "." and the
    // modifier after "@" are cut off, and "xx_YY", which names no culture, gives the invariant
    // culture instead of an exception.
    for (const Row& row : {Row{"de_DE.UTF-8", "de-DE"}, Row{"C", ""}, Row{"POSIX", ""},
                           Row{"xx_YY", ""}, Row{"ar_SA@calendar", "ar-SA"}}) {
        SCOPED_TRACE(row.lang);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", row.lang, 1);
        CultureInfo::SetEnvironmentCulture(nullptr);  // read again
        EXPECT_EQ(CultureInfo::CurrentCulture()->Name(), row.culture);
    }
    EXPECT_FALSE(CultureInfo::InvariantCulture()->IsRightToLeft());
}

}  // namespace
}  // namespace Runtime
