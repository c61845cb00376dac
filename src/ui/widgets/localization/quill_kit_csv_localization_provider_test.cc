/*
 * Checks the CSV provider first on small tables written in the tests, then on the built-in table,
 * alone and behind a started service. The small tables pin down how columns are enabled, which
 * culture an answer carries and how a load fails. The built-in ones guard data rather than code:
 * they fail when a timer key, a placeholder or the Arabic font setting is lost.
 */
#include "ui/widgets/localization/quill_kit_csv_localization_provider.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/localization/i_localization_service.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localization_service_config_asset.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"

namespace Loomwork::Localization {
namespace {

using Provider = QuillKitCsvLocalizationProvider;

std::vector<std::string> SupportedNames(const std::vector<Runtime::CulturePtr>& cultures) {
    std::vector<std::string> names;
    for (const auto& culture : cultures) {
        names.push_back(culture->Name());
    }
    return names;
}

Runtime::CulturePtr CsvCulture(const char* name) {
    return Runtime::CultureInfo::GetCulture(name);
}

// Columns count by position, so the header's short names have no effect. Only the first and third
// languages are marked with "+"; "blank_key" has no cells at all.
constexpr const char* kTwoLanguages = "key,en,ru,de\n"
                                      "_enable_lang,+,,+,x\n"
                                      "hello_key,Hello,Privet,Hallo\n"
                                      "empty_de_key,English,Russian,\n"
                                      "blank_key\n";

TEST(QuillKitCsvLocalizationProviderTest, EnablesTheMarkedColumnsAndAnswersFromTheCurrentOne) {
    Provider provider(kTwoLanguages);
    EXPECT_EQ(SupportedNames(provider.SupportedCultures()),
              (std::vector<std::string>{"en-US", "de-DE"}));
    EXPECT_EQ(provider.CurrentCulture()->Name(), "en-US");

    // Russian has a column that is not enabled and pt-BR has no column; both are refused and leave
    // the culture alone.
    EXPECT_FALSE(provider.TryChangeCurrentCulture(CsvCulture("ru-RU")));
    EXPECT_FALSE(provider.TryChangeCurrentCulture(CsvCulture("pt-BR")));
    EXPECT_EQ(provider.CurrentCulture()->Name(), "en-US");
    EXPECT_TRUE(provider.TryChangeCurrentCulture(CsvCulture("de-DE")));

    struct Row {
        const char* key;
        const char* text;
        const char* culture;
    };

    // Read in German: an empty German cell answers with the English text and culture, even if that
    // text is empty too. The "+" of "_enable_lang" is its German cell, found like any other text.
    for (const Row& row :
         {Row{"hello_key", "Hallo", "de-DE"}, Row{"empty_de_key", "English", "en-US"},
          Row{"blank_key", "", "en-US"}, Row{"_enable_lang", "+", "de-DE"}}) {
        SCOPED_TRACE(row.key);
        auto answer = provider.GetLocalizedString(row.key);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->Value, row.text);
        EXPECT_EQ(answer->Culture->Name(), row.culture);
        EXPECT_TRUE(provider.HasLocalizedString(row.key));
    }
    EXPECT_FALSE(provider.GetLocalizedString("missing_key").has_value());
    EXPECT_FALSE(provider.HasLocalizedString("missing_key"));
}

TEST(QuillKitCsvLocalizationProviderTest, ReadsTablesSavedWithBlankLinesCrLfAndAByteOrderMark) {
    // Without an "_enable_lang" row, all twelve languages are on, though the header names only
    // one.
    Provider headerOnly("key,en\n");
    EXPECT_EQ(headerOnly.SupportedCultures().size(), 12u);

    // The twelfth cell is the Arabic one, so only "ar" is enabled. The two blank lines must not
    // become rows: both would have an empty key, and the second would fail as a repeated one.
    Provider windows("\xEF\xBB\xBFkey\r\n\r\n_enable_lang,,,,,,,,,,,,+\r\nhello_key,Hello,,,,,,,,,,"
                     ",Marhaba\r\n\r\n");
    EXPECT_EQ(SupportedNames(windows.SupportedCultures()), (std::vector<std::string>{"ar"}));
    ASSERT_TRUE(windows.TryChangeCurrentCulture(CsvCulture("ar")));
    EXPECT_EQ(windows.GetLocalizedString("hello_key")->Value, "Marhaba");
}

TEST(QuillKitCsvLocalizationProviderTest, ARepeatedKeyOrAMissingFileFailsTheLoad) {
    // Caught by hand rather than with EXPECT_THROW, because the message must name the repeated
    // key.
    try {
        Provider provider("key\nhello_key,a\nhello_key,b\n");
        FAIL() << "no error";
    } catch (const Runtime::ArgumentException& error) {
        EXPECT_EQ(error.Message(),
                  "An item with the same key has already been added. Key: hello_key");
    }
    EXPECT_THROW(Provider::CreateFromFile("/nonexistent/strings.csv"), Runtime::IOException);
}

class ShippedLocalizationTest : public Testing::LocalizationTest {};

TEST_F(ShippedLocalizationTest, TheShippedTableEnablesEnglishAndArabicAndHoldsEveryTimerKey) {
    auto provider = Provider::LoadBuiltIn();
    EXPECT_EQ(SupportedNames(provider->SupportedCultures()),
              (std::vector<std::string>{"en-US", "ar"}));
    // Five units in three forms make fifteen keys, such as "timer_hours_med_few_key". Each is read
    // in the starting culture, en-US, and must keep the "{0}" that takes the number.
    for (const char* unit : {"days", "hours", "min", "sec", "hours_med"}) {
        for (const char* form : {"one", "few", "many"}) {
            std::string key = std::string("timer_") + unit + "_" + form + "_key";
            SCOPED_TRACE(key);
            EXPECT_NE(provider->GetLocalizedString(key)->Value.find("{0}"), std::string::npos);
        }
    }
    for (const char* key : {"timer_day_short_key", "timer_hour_short_key", "timer_min_short_key",
                            "timer_sec_short_key", "timer_min_med_key", "timer_sec_med_key"}) {
        EXPECT_TRUE(provider->HasLocalizedString(key)) << key;
    }
}

TEST_F(ShippedLocalizationTest, TheGamesConfigurationAndTableStartTheService) {
    int ready = 0;
    // Added before the host runs, since Ready is raised during start-up and a later handler would
    // miss it.
    Service().Ready().Add([&] { ++ready; });
    RunHost([](Halden::IAppHostBuilder& builder) {
        // Both registrations are made on one builder; the service must come out enabled and raise
        // Ready only once.
        LocalizationServiceModuleExtensions::AddLocalizationServiceFallback(builder);
        LocalizationServiceModuleExtensions::AddLocalizationService(
            builder, LocalizationServiceConfigAsset::LoadBuiltIn(),
            [](ILocalizationServiceConfig& config) {
                config.SetLocalizationProvider(Provider::LoadBuiltIn());
            });
    });
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Service().IsEnabled());
    EXPECT_EQ(Service().GetLocalizedString("timer_sec_one_key", 1), "1 second");
    ASSERT_TRUE(Service().SetCurrentCulture("ar"));
    EXPECT_EQ(Service().GetLocalizedString("timer_sec_med_key", 5), "5 ثانية");

    // Taken after the switch to "ar", so these are the Arabic settings, with the font that
    // replaces the default one.
    auto settings = Service().CurrentLanguageSettings();
    ASSERT_NE(settings, nullptr);
    const IFontOverride* fontOverride =
        settings->GetFontOverride(Engine::Font::Load("Fonts/Default"));
    ASSERT_NE(fontOverride, nullptr);
    EXPECT_EQ(fontOverride->OverridingFont(), Engine::Font::Load("Fonts/Arabic"));
    EXPECT_EQ(fontOverride->OverridingFont()->FamilyName(), "Noto Naskh Arabic");
    EXPECT_FLOAT_EQ(fontOverride->SizeMultiplier(), 1.1f);
}

}  // namespace
}  // namespace Loomwork::Localization
