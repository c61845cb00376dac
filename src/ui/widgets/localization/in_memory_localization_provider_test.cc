/*
 * Covers the provider's choice of default culture, its fallback for missing keys and its errors
 * for cultures that are repeated or were not added. Each test builds its own provider.
 */
#include "ui/widgets/localization/in_memory_localization_provider.h"

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Loomwork::Localization {
namespace {

// The comparisons below are between culture pointers, so they rely on equal names giving equal
// pointers.
Runtime::CulturePtr Culture(const char* name) {
    return Runtime::CultureInfo::GetCulture(name);
}

TEST(InMemoryLocalizationProviderTest, TheFirstCultureIsTheDefaultAndAnswersMissingKeys) {
    InMemoryLocalizationProvider provider;
    provider.SetLocalizedStrings("en-US", {{"hello_key", "Hello"}, {"bye_key", "Goodbye"}});
    provider.SetLocalizedStrings("de-DE", {{"hello_key", "Hallo"}});
    EXPECT_EQ(provider.DefaultCulture(), Culture("en-US"));
    EXPECT_EQ(provider.CurrentCulture(), Culture("en-US"));

    ASSERT_TRUE(provider.TryChangeCurrentCulture(Culture("de-DE")));
    // A refused switch must leave "de-DE" current, which the next lookup confirms.
    EXPECT_FALSE(provider.TryChangeCurrentCulture(Culture("fr-FR")));
    auto hit = provider.GetLocalizedString("hello_key");
    EXPECT_EQ(hit->Value, "Hallo");
    EXPECT_EQ(hit->Culture, Culture("de-DE"));
    auto fallback = provider.GetLocalizedString("bye_key");
    EXPECT_EQ(fallback->Value, "Goodbye");
    EXPECT_EQ(fallback->Culture, Culture("en-US"));
    // False although the lookup above answered: "bye_key" exists in "en-US" alone, and this query
    // does not fall back.
    EXPECT_FALSE(provider.HasLocalizedString("bye_key"));
    EXPECT_FALSE(provider.GetLocalizedString("missing_key").has_value());
}

TEST(InMemoryLocalizationProviderTest, CulturesAreAddedOnceAndLookedUpOnlyWhenAdded) {
    InMemoryLocalizationProvider provider;
    provider.AddCulture("ar");
    provider.AddCulture("he", true);
    // "ar" became the default as the first culture; the flag passed with "he" overrides that.
    EXPECT_EQ(provider.DefaultCulture(), Culture("he"));
    EXPECT_THROW(provider.AddCulture("ar"), Runtime::ArgumentException);
    EXPECT_TRUE(provider.GetLocalizedStrings("ar").empty());  // made on first read
    EXPECT_THROW(provider.GetLocalizedStrings("fr-FR"), Runtime::KeyNotFoundException);
    try {
        provider.SetDefaultCulture(Culture("fr-FR"));
        FAIL() << "no error";
    } catch (const Runtime::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "Culture 'fr-FR' not found.");
    }
    // Writes through the returned reference, and the lookup below finds the text.
    provider.GetLocalizedStrings("ar")["hello_key"] = "Marhaba";
    ASSERT_TRUE(provider.TryChangeCurrentCulture(Culture("ar")));
    EXPECT_TRUE(provider.HasLocalizedString("hello_key"));
    // The failed calls left no trace: "ar" is listed once and "fr-FR" not at all.
    EXPECT_EQ(provider.SupportedCultures(), (std::vector{Culture("ar"), Culture("he")}));
}

}  // namespace
}  // namespace Loomwork::Localization
