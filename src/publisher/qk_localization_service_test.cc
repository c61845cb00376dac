/*
 * Checks the localized-text lookup through the public QuillKit calls, then the language-code
 * conversions and the language enum directly. The table tests write JSON files into the test's own
 * data folder and script the native side's language list before they start the SDK, because the
 * start is what loads the built-in tables. A later native callback replaces those tables, and the
 * same calls must then answer from the new ones.
 */
#include "publisher/qk_localization_service.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_language.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

class QKLocalizationServiceTest : public ::testing::Test {
protected:
    // The path has to match kTablePrefix below the data folder's Resources, with the language code
    // and ".json" appended. Tables written after StartQuillKit would miss the load.
    void WriteTable(const std::string& language, const std::string& json) {
        const std::filesystem::path folder = _folders.Data() / "Resources/QuillKit/Localizations";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / ("quillkit_localization_" + language + ".json")) << json;
    }

    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
};

TEST_F(QKLocalizationServiceTest, TheFirstNonEmptyTextWinsInPriorityOrder) {
    WriteTable("de", R"({"hello": "Hallo {1}", "both": "", "blank": ""})");
    WriteTable("en", R"({"hello": "Hello {1}", "both": "Both {1} of {2}", "blank": ""})");
    // English is not listed here, yet its table is still loaded, last, as the fallback.
    Sdk::QuillKitNative::Scripted().prioritizedLanguages = {"de"};
    Testing::StartQuillKit();

    using Tuple = std::pair<std::string, bool>;
    EXPECT_EQ(QuillKit::getLocalizedTuple("hello", "Ann"), (Tuple{"Hallo Ann", false}));
    // The German text of "both" is empty, so the search goes on to English and the flag turns
    // true. Only one value is given, so "{2}" stays as it is.
    EXPECT_EQ(QuillKit::getLocalizedTuple("both", "x"), (Tuple{"Both x of {2}", true}));
    EXPECT_EQ(QuillKit::getLocalizedTuple("absent"), (Tuple{"absent", false}));
    // "blank" is in both tables but empty in each: the key comes back with true, which tells it
    // apart from the unknown key above.
    EXPECT_EQ(QuillKit::getLocalizedTuple("blank"), (Tuple{"blank", true}));
    // One pass: a value is never expanded again.
    EXPECT_EQ(QuillKit::getLocalizedTuple("both", "{2}", "y"), (Tuple{"Both {2} of y", true}));
    EXPECT_TRUE(QuillKit::hasLocalizedMessage("blank"));
    EXPECT_FALSE(QuillKit::hasLocalizedMessage("absent"));

    Sdk::QuillKitNative::CallBack("onLocalizationsUpdated",
                                  {std::string(R"({"fr": {"hello": "Salut"}})")});
    // The pump gives the main thread its turn, so the update is applied before the next lookup.
    Testing::Pump();
    EXPECT_EQ(QuillKit::getLocalizedTuple("hello"), (Tuple{"Salut", false}));
    // The update replaces the tables instead of merging into them, so a key held only by the old
    // ones is gone.
    EXPECT_FALSE(QuillKit::hasLocalizedMessage("both"));
}

TEST_F(QKLocalizationServiceTest, NoPrioritizedLanguagesLoadEnglishAlone) {
    WriteTable("en", R"({"hello": "Hello"})");
    // An empty list is logged but does not stop the start; the English table alone answers.
    Sdk::QuillKitNative::Scripted().prioritizedLanguages.clear();
    Testing::StartQuillKit();
    EXPECT_EQ(QuillKit::getLocalizedTuple("hello"), (std::pair<std::string, bool>{"Hello", true}));
    const auto messages = _console.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "[QKLocalizationService] No prioritized languages provided."),
              messages.end());
}

TEST(QuillKitLanguageConverterTest, CodesConvertBetweenTheNativeAndTheIetfForms) {
    const Engine::ScopedTestFolders folders;

    struct Case {
        std::string native;
        std::string ietf;
    };

    // Separators become hyphens, a four-letter script gets a capital, a region goes to upper case,
    // and outer blanks are dropped.
    for (const Case& test : std::vector<Case>{{"zh_hant_tw", "zh-Hant-TW"},
                                              {"es_419", "es-419"},
                                              {" pt_BR ", "pt-BR"},
                                              {"de", "de"}}) {
        EXPECT_EQ(QuillKitLanguageConverter::ConvertToIETFFormat(test.native), test.ietf);
    }
    // The way back lower-cases everything, so " pt_BR " does not survive a round trip unchanged.
    EXPECT_EQ(QuillKitLanguageConverter::ConvertFromIETFFormat("pt-BR"), "pt_br");
    EXPECT_EQ(QuillKitLanguageConverter::CultureFor("zh_hant_tw")->Name(), "zh-Hant-TW");
    EXPECT_EQ(QuillKitLanguageConverter::CultureFor("de_x")->Name(), "de");  // its first subtag

    Runtime::ConsoleCapture console;
    // Neither the full code nor its first subtag names a culture, so the invariant culture, whose
    // name is empty, is the result.
    EXPECT_EQ(QuillKitLanguageConverter::CultureFor("qq_x")->Name(), "");
    EXPECT_EQ(console.Messages().back(),
              "[QuillKitLanguageConverter] No culture for 'qq-x' or 'qq'; the invariant culture "
              "is used.");
    EXPECT_EQ(QuillKitLanguageConverter::ConvertToIETFFormat("  "), "");
    EXPECT_EQ(console.Messages().back(),
              "[ConvertToIETFFormat] Input language code is null or whitespace.");
}

TEST(QuillKitLanguageTest, TwoNamesShareOneValueAndTheFirstIsWritten) {
    // Both spellings parse to one value; writing that value gives the first declared name, so the
    // text read and the text written can differ.
    EXPECT_EQ(Runtime::TryParseEnum<QuillKitLanguage>("Hungarian"), QuillKitLanguage::Hugarian);
    EXPECT_EQ(Runtime::EnumName(QuillKitLanguage::Hungarian), "Hugarian");
    EXPECT_EQ(NativeCode(QuillKitLanguage::ChineseTraditional), "zh_hant");
    EXPECT_EQ(NativeCode(QuillKitLanguage::Unknown), "");
}

}  // namespace
}  // namespace QuillKitInternal
