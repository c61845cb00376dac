/*
 * Exercises the provider against a scripted SDK: a test sets the SDK's language, starts the SDK,
 * builds a provider from culture names and initializes it, then reads back cultures and texts. The
 * script and the list of recorded calls are reached through static accessors, so a provider, the
 * SDK start and the assertions see the same state, and a test can change the language between two
 * providers. Language changes are checked on both sides: what the provider reports and what the
 * SDK was asked. Texts come from a strings table written to the test's own data folder.
 */
#include "ui/widgets/localization/quill_kit_localization_provider.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/android_java.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"

namespace Loomwork::Localization {
namespace {

using KitProvider = QuillKitLocalizationProvider;
using QuillKitInternal::Testing::Pump;
using QuillKitInternal::Testing::StartQuillKit;
using Names = std::vector<std::string>;

Runtime::CulturePtr ProviderCulture(const char* name) {
    return Runtime::CultureInfo::GetCulture(name);
}

Names CultureNames(const std::vector<Runtime::CulturePtr>& cultures) {
    Names names;
    for (const auto& culture : cultures) {
        names.push_back(culture->Name());
    }
    return names;
}

// The SDK over its stand-in, which serves a strings table of the test's as its remote texts.
class QuillKitLocalizationProviderTest : public ::testing::Test {
protected:
    // The folders are created first because an output stream makes the file but not its
    // directories. The stream is a temporary, so the table is flushed and closed when the
    // statement ends.
    void ServeStrings(const std::string& csv) {
        const std::filesystem::path folder = _folders.Data() / "Resources/Localization";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Strings.csv") << csv;
    }

    // The language is scripted before the start, so the SDK already has it when it comes up.
    void Start(const char* language) {
        Sdk::QuillKitNative::Scripted().currentLanguage = language;
        StartQuillKit();
    }

    // Counts the calls recorded so far by method name alone, whatever their arguments.
    static int Asked(const char* method) {
        const auto& calls = Sdk::QuillKitNative::Calls();
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [method](const auto& c) { return c.method == method; }));
    }

    // Compares whole messages, so a message that merely contains the text does not count.
    bool Logged(const std::string& message) const {
        const std::vector<std::string> messages = _console.Messages();
        return std::ranges::find(messages, message) != messages.end();
    }

    // GoogleTest builds a new fixture for each test, so folders and captured messages belong to
    // one test.
    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
};

TEST_F(QuillKitLocalizationProviderTest, TheSdkLanguageIsMatchedOntoTheSupportedCultures) {
    struct Case {
        const char* sdkLanguage;
        Names supported;
        const char* current;
    };

    Start("en");
    // An equal entry wins before the two-letter code is tried: "pt_br" passes over "pt-PT" and
    // takes "pt-BR", while "pt_ao" has no equal and takes the first "pt" entry, "pt-PT". "de_at"
    // reaches "de" and "de" reaches "de-DE" by code, and "ja" matches nothing and gets the
    // default.
    for (const Case& c : {
             Case{"de_at", {"en", "de", "fr"}, "de"},
             Case{"ja", {"en", "de", "fr"}, "en"},
             Case{"de", {"en-US", "de-DE"}, "de-DE"},
             Case{"pt_br", {"pt-PT", "pt-BR"}, "pt-BR"},
             Case{"pt_ao", {"pt-PT", "pt-BR"}, "pt-PT"},
         }) {
        SCOPED_TRACE(c.sdkLanguage);
        Sdk::QuillKitNative::Scripted().currentLanguage = c.sdkLanguage;
        KitProvider provider(c.supported);
        EXPECT_FALSE(provider.IsReady());
        // Until initialization the current culture is the default "en", even for a supported set
        // that does not list "en", as in the "pt" cases.
        EXPECT_EQ(provider.CurrentCulture()->Name(), "en");
        provider.InitializeAsync({}).Result();
        EXPECT_TRUE(provider.IsReady());
        EXPECT_EQ(provider.CurrentCulture()->Name(), c.current);
        EXPECT_EQ(provider.DefaultCulture()->Name(), "en");
    }
}

TEST_F(QuillKitLocalizationProviderTest, TheSupportedSetSkipsBadAndRepeatedNames) {
    // The second "de" adds nothing and the order of the rest is kept; the capacity of 8 has no
    // effect on the contents.
    EXPECT_EQ(
        CultureNames(KitProvider(Names{"de", "xx-nope-1", "fr", "de"}, 8).SupportedCultures()),
        (Names{"de", "fr"}));
    EXPECT_TRUE(Logged("Invalid culture name: xx-nope-1"));
    EXPECT_EQ(CultureNames(KitProvider(Names{}).SupportedCultures()), (Names{"en"}));
    EXPECT_EQ(CultureNames(KitProvider(Names{"!!"}).SupportedCultures()), (Names{"en"}));
    try {
        // A null pointer selects the pointer constructor, the only one that can be given no list
        // at all; an empty list is valid and gives "en".
        KitProvider provider(nullptr);
        FAIL() << "no names were accepted";
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_NE(std::string(error.what()).find("supportedLanguages"), std::string::npos);
    }
}

TEST_F(QuillKitLocalizationProviderTest, InitializesOnce) {
    Start("en");
    KitProvider provider(Names{"en", "de"});
    provider.InitializeAsync({}).Result();
    Runtime::Task<> again = provider.InitializeAsync({});
    // The second call returns a faulted task instead of throwing at the call. This assertion
    // proves the failure; the try block only reads the message.
    ASSERT_TRUE(again.IsFaulted());
    try {
        again.Result();
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), KitProvider::AlreadyInitializedMessage);
    }
    // The refused second call must not undo the first one's result.
    EXPECT_TRUE(provider.IsReady());
}

TEST_F(QuillKitLocalizationProviderTest, AChangeAsksTheSdkForTheMatchAndKeepsTheCultureAskedFor) {
    Start("de");
    KitProvider provider(Names{"en", "de", "fr"});
    provider.InitializeAsync({}).Result();

    // Unsupported, or already the SDK's language: nothing asked.
    EXPECT_FALSE(provider.TryChangeCurrentCulture(ProviderCulture("ja")));
    // "de-CH" has no equal entry, so it matches "de", which the SDK already uses; the change is
    // refused before the SDK is called.
    EXPECT_FALSE(provider.TryChangeCurrentCulture(ProviderCulture("de-CH")));
    EXPECT_EQ(Asked("overrideSystemLanguage"), 0);

    EXPECT_TRUE(provider.TryChangeCurrentCulture(ProviderCulture("fr-CA")));
    ASSERT_EQ(Asked("overrideSystemLanguage"), 1);
    // The last recorded call must be the override, with the matched "fr" and not the "fr-CA" asked
    // for; the provider itself reports "fr-CA".
    EXPECT_EQ(Sdk::QuillKitNative::Calls().back().args, (Names{"fr"}));
    EXPECT_EQ(provider.CurrentCulture()->Name(), "fr-CA");
    EXPECT_EQ(Sdk::QuillKitNative::Scripted().currentLanguage, "fr");
}

// The SDK keeps a forced language across starts, as a device's does; a stored code that is no
// language code is ignored.
TEST_F(QuillKitLocalizationProviderTest, AChosenLanguageIsTheSdksOnTheNextStart) {
    Start("de");
    KitProvider chosen(Names{"en", "de", "ar"});
    chosen.InitializeAsync({}).Result();
    ASSERT_TRUE(chosen.TryChangeCurrentCulture(ProviderCulture("ar")));

    const Engine::AndroidJavaClass bridge(Sdk::QuillKitNative::kBridgeClass);
    // Puts the language back to "de" before the bridge initializes again, so "ar" afterwards can
    // only come from the choice the SDK stored.
    Sdk::QuillKitNative::Scripted().currentLanguage = "de";
    bridge.CallStatic("initIfNeeded");
    EXPECT_EQ(Sdk::QuillKitNative::Scripted().currentLanguage, "ar");
    KitProvider next(Names{"en", "de", "ar"});
    next.InitializeAsync({}).Result();
    EXPECT_EQ(next.CurrentCulture()->Name(), "ar");

    for (const char* stored : {"", "ar\"; rm", "averyveryverylongcode"}) {
        // Each value replaces the stored choice as a whole, and the language is reset to "de"
        // before the next initialization, so a code that was taken over would show.
        std::ofstream(_folders.Persistent() / "quillkit/language_override.txt") << stored;
        Sdk::QuillKitNative::Scripted().currentLanguage = "de";
        bridge.CallStatic("initIfNeeded");
        EXPECT_EQ(Sdk::QuillKitNative::Scripted().currentLanguage, "de") << stored;
    }
}

TEST_F(QuillKitLocalizationProviderTest, TextsComeFromTheStringsTableTheSdkServes) {
    ServeStrings("Key,en-US,de-DE,ar\n"
                 "play_key,Play,Spielen,العب\n"
                 "settings_key,Settings,,الإعدادات\n");
    Start("de");
    // "de" matches "de-DE", which becomes current. The default culture stays "en" although the set
    // lists "en-US", which is why the fallback row below expects "en".
    KitProvider provider(Names{"en-US", "de-DE", "ar"});
    provider.InitializeAsync({}).Result();

    struct Row {
        const char* key;
        const char* text;
        const char* culture;
    };

    // The German column first; an empty German text falls back to English, in the default
    // culture.
    for (const Row& row :
         {Row{"play_key", "Spielen", "de-DE"}, Row{"settings_key", "Settings", "en"}}) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(provider.HasLocalizedString(row.key));
        const auto answer = provider.GetLocalizedString(row.key);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->Value, row.text);
        EXPECT_EQ(answer->Culture->Name(), row.culture);
    }
    for (const char* key : {"absent_key", ""}) {
        EXPECT_FALSE(provider.HasLocalizedString(key));
        EXPECT_FALSE(provider.GetLocalizedString(key).has_value());
    }
    // The text itself was never asked for.
    EXPECT_FALSE(Logged("[QKLocalizationService] Key 'absent_key' not found."));

    // After a change the SDK sends its texts again, the new language's first, which the
    // provider tells once they are there.
    int changes = 0;
    // Filled inside the handler, so it shows whether the new text can already be read at the
    // moment the event is raised.
    std::optional<std::string> textAtChange;
    // Declared after the provider and the variables the handler captures, so the subscription ends
    // before they are destroyed.
    const Runtime::ScopedSubscription changed = provider.ChangedTexts()->Subscribe([&] {
        ++changes;
        textAtChange = provider.GetLocalizedString("settings_key")->Value;
    });
    ASSERT_TRUE(provider.TryChangeCurrentCulture(ProviderCulture("ar")));
    // The change succeeds without raising the event; it comes while the SDK is pumped, and once
    // only.
    EXPECT_EQ(changes, 0);
    Pump(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(textAtChange, "الإعدادات");
    const auto answer = provider.GetLocalizedString("settings_key");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Value, "الإعدادات");
    EXPECT_EQ(answer->Culture->Name(), "ar");
}

}  // namespace
}  // namespace Loomwork::Localization
