/*
 * Checks how cultures map to filter languages, what happens before the word lists are loaded, and
 * which parts of a text the loaded filter replaces. The chosen languages are cached for the
 * process, so the tests depend on a reset and on setting the culture before the first use.
 */
#include "clans/bad_word_utility.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/profanity_filter.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/process_resets.h"

namespace Game::Clans {
namespace {

using ::testing::ElementsAre;

class BadWordUtilityTest : public ::testing::Test, public Runtime::ScopedProcessReset {};

TEST_F(BadWordUtilityTest, EachCultureFiltersInEnglishAndItsOwnLanguage) {
    struct Case {
        const char* culture;
        std::vector<std::string> languages;
    };

    // "de-AT" and "es-MX" are matched by their prefix, "de-CH" and "nl-NL" by their table entries,
    // and "pt-BR" by neither.
    for (const Case& c :
         {Case{"de-AT", {"english", "german"}}, Case{"de-CH", {"english", "swiss-german"}},
          Case{"es-MX", {"english", "spanish"}}, Case{"en-GB", {"english"}},
          Case{"pt-BR", {"english"}}, Case{"nl-NL", {"english", "dutch"}}}) {
        SCOPED_TRACE(c.culture);
        // Without this reset the second case would still get the languages cached for "de-AT".
        Runtime::ResetProcessState();
        Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCulture(c.culture));
        EXPECT_EQ(BadWordUtility::GetLanguageNameBySystemCulture(), c.languages);
        // Computed once: a later culture is not seen.
        Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCulture("ru-RU"));
        EXPECT_EQ(BadWordUtility::GetLanguageNameBySystemCulture(), c.languages);
    }
    EXPECT_EQ(BadWordUtility::GetLanguageFromKey(""), "english");
    EXPECT_EQ(BadWordUtility::GetLanguageFromKey("xx-YY"), "english");
}

TEST_F(BadWordUtilityTest, ANotReadyFilterLetsTextsThroughWithItsErrorLine) {
    Runtime::ConsoleCapture console;
    EXPECT_EQ(BadWordUtility::FilterBadWords("you idiot"), "you idiot");
    EXPECT_FALSE(BadWordUtility::ContainsBadWords("you idiot"));
    // Each of the two calls logs its own line, hence the same text twice.
    EXPECT_THAT(console.Messages(), ElementsAre("The profanity filter manager is not ready yet.",
                                                "The profanity filter manager is not ready yet."));
}

TEST_F(BadWordUtilityTest, WholeWordsAndLinksAreReplacedCharacterForCharacter) {
    // The culture must be set before Load, whose argument fixes the languages for the rest of the
    // test: English and German. The Spanish "tonto" therefore stays as it is.
    Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCulture("de-DE"));
    ProfanityFilter::Load(BadWordUtility::GetLanguageNameBySystemCulture());

    struct Case {
        const char* text;
        const char* filtered;
    };

    // A replacement keeps the length: "crew.io/x" has nine characters and becomes nine stars.
    for (const Case& c :
         {Case{"You IDIOT!", "You *****!"}, Case{"so ein Mist.", "so ein ****."},
          Case{"idiotic plans", "idiotic plans"},
          Case{"join at www.pirates.example", "join at *******************"},
          Case{"see crew.io/x now", "see ********* now"},
          Case{"3.5 logs, e.g. wood", "3.5 logs, e.g. wood"}, Case{"tonto", "tonto"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BadWordUtility::FilterBadWords(c.text), c.filtered);
        // A text counts as containing bad words exactly when filtering changes it.
        EXPECT_EQ(BadWordUtility::ContainsBadWords(c.text), std::string(c.text) != c.filtered);
    }
}

}  // namespace
}  // namespace Game::Clans
