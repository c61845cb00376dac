/*
 * Checks the price curve, the item and group lookups, and the duration labels of the skip-time
 * records. The records have no setters, so each test fills them from JSON text through their field
 * lists and then reads them back through the public methods. The price and lookup tests need
 * nothing else, while the label test runs on a fixture that first sets up a host with a
 * localization service.
 */
#include "settings/skip_time_settings.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

TEST(SkipTimePriceTest, TheCurveAtItsSamplePrices) {
    SettingsRecords::SkipTimePrice price;

    struct Case {
        float seconds;
        int expected;
    };

    // Samples sit on and between the corners of the curve, and a negative time costs nothing. At
    // 600 s the line from 2 to 110 gives 2 + 540 x 108 / 3540 = 18.47, so 18; at 14400 s the last
    // slope gives 300 + 100 x 3600 / 25200 = 314.29, so 314.
    const Case cases[] = {
        {-5, 0},      {0, 0},       {1, 2},       {30, 2},      {60, 2},     {90, 3},
        {120, 4},     {600, 18},    {1800, 55},   {3599, 110},  {3600, 110}, {7200, 205},
        {10800, 300}, {14400, 314}, {36000, 400}, {86400, 600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(price.CalculatePrice(c.seconds), c.expected) << c.seconds << " s";
    }
    EXPECT_EQ(price.ResourceType(), ResourceType::Money);

    Runtime::PopulateFromJsonText(R"({"_multiplier": 1.5, "_resourceType": "Gold"})", price);
    // The multiplier applies before rounding: 55.08 x 1.5 = 82.6 gives 83, whereas rounding first
    // would give 55 x 1.5 = 82.5 and then 82.
    EXPECT_EQ(price.CalculatePrice(1800), 83);
    EXPECT_EQ(price.ResourceType(), ResourceType::Gold);
    // Exact halves go to the even neighbour: 1.25 x 2 = 2.5 and 1.75 x 2 = 3.5.
    Runtime::PopulateFromJsonText(R"({"_multiplier": 1.25})", price);
    // 2 rules out rounding halves up, and the 4 below rules out rounding them down.
    EXPECT_EQ(price.CalculatePrice(30), 2);
    Runtime::PopulateFromJsonText(R"({"_multiplier": 1.75})", price);
    EXPECT_EQ(price.CalculatePrice(30), 4);
}

TEST(SkipTimeSettingsTest, ItemsAndTheirGroups) {
    SettingsRecords::SkipTimeSettings skip;
    Runtime::PopulateFromJsonText(
        R"({"_skipTimeDesourceDescriptors": [{"_resourceType": "Gold", "_minutesToSkip": 5},
                                             {"_resourceType": "Diamond", "_minutesToSkip": 60}],
            "_skipTimeGroups": [{"_resourceTypes": ["Wood"]}, {"_resourceTypes": ["Stone", "Gold"]}],
            "_tutorialSettings": {"_tutorialMinutesToSkip": 2.5}})",
        skip);
    EXPECT_THAT(skip.GetSkipTimeResources(),
                ElementsAre(ResourceType::Gold, ResourceType::Diamond));
    EXPECT_EQ(skip.GetSkipTimeResourceDescrioptor(ResourceType::Diamond)->MinutesToSkip(), 60);
    // Wood stands in a group but has no descriptor; the two lists are searched independently.
    EXPECT_EQ(skip.GetSkipTimeResourceDescrioptor(ResourceType::Wood), nullptr);
    // The whole group comes back in its authored order, the queried item included.
    EXPECT_THAT(*skip.GetSkipTimeGroup(ResourceType::Gold),
                ElementsAre(ResourceType::Stone, ResourceType::Gold));
    EXPECT_EQ(skip.GetSkipTimeGroup(ResourceType::Diamond), nullptr);
    EXPECT_EQ(skip.GetTuturialSettings().TutorialMinutesToSkip(), 2.5f);
    // The JSON leaves this field out, so its default stands.
    EXPECT_FALSE(skip.QuickSkipWithoutOverflow());
}

class SkipTimeTextTest : public Loomwork::Localization::Testing::LocalizationTest {
protected:
    // The label method takes no localizer as an argument, so the texts must be registered before
    // any test body runs. English templates with a {0} slot make both the chosen key and the
    // inserted number visible in the result.
    SkipTimeTextTest() {
        namespace Localization = Loomwork::Localization;
        auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
        provider->SetLocalizedStrings("en-US", {{"timer_hours_many_key", "{0} hours"},
                                                {"timer_hours_one_key", "{0} hour"},
                                                {"timer_min_key", "{0} min"}});
        auto config = std::make_shared<Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(provider);
        RunHost([config](Halden::IAppHostBuilder& builder) {
            Localization::LocalizationServiceModuleExtensions::AddLocalizationService(builder,
                                                                                      config);
        });
    }
};

TEST_F(SkipTimeTextTest, HoursAreWholeHours) {
    struct Case {
        int minutes;
        const char* expected;
    };

    // 60 and 90 both divide to one hour, yet only 60 takes the singular text.
    const Case cases[] = {{45, "45 min"}, {60, "1 hour"}, {90, "1 hours"}, {120, "2 hours"}};
    for (const Case& c : cases) {
        SettingsRecords::SkipTimeResourceDescriptor item;
        Runtime::PopulateFromJsonText(R"({"_minutesToSkip": )" + std::to_string(c.minutes) + "}",
                                      item);
        EXPECT_EQ(item.GetTimeText(), c.expected);
    }
}

}  // namespace
}  // namespace Game
