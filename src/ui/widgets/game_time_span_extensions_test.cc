/*
 * Runs the formatter over a table of time spans and compares the whole texts. The unit texts come
 * from the localization service, so the fixture starts a host with the built-in strings before
 * each test body.
 */
#include "ui/widgets/game_time_span_extensions.h"

#include <gtest/gtest.h>

#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"
#include "ui/widgets/localization/quill_kit_csv_localization_provider.h"

namespace Game {
namespace {

using Runtime::TimeSpan;

// The shipped strings table in English: "{0}d", "{0}h", "{0}m", "{0}s".
class UpgradeTimerFormatTest : public Loomwork::Localization::Testing::LocalizationTest {
protected:
    UpgradeTimerFormatTest() {
        RunHost([](Halden::IAppHostBuilder& builder) {
            using namespace Loomwork::Localization;
            LocalizationServiceModuleExtensions::AddLocalizationService(
                builder, [](ILocalizationServiceConfig& config) {
                    config.SetLocalizationProvider(QuillKitCsvLocalizationProvider::LoadBuiltIn());
                });
        });
    }
};

TEST_F(UpgradeTimerFormatTest, UnitsUpToTheLastOneThatIsNotZero) {
    struct Row {
        TimeSpan span;
        bool dynamic;
        const char* text;
    };

    // Four arguments are days, hours, minutes and seconds, three are hours, minutes and seconds:
    // TimeSpan(0, 0, 5, 0) is five minutes, TimeSpan(0, 0, 30) thirty seconds. Two days appear
    // with both flags to show that only the dynamic form keeps the zero units, and a negative span
    // reads as no time left.
    const Row rows[] = {
        {TimeSpan(2, 0, 0, 0), false, "2d"},
        {TimeSpan(1, 3, 0, 0), false, "1d 3h"},
        {TimeSpan(1, 0, 5, 0), false, "1d 0h 5m"},
        {TimeSpan(0, 2, 0, 0), false, "2h"},
        {TimeSpan(0, 0, 30), false, "30s"},
        {TimeSpan(0, 1, 5, 7), false, "1h 5m 7s"},
        {TimeSpan::Zero(), false, ""},
        {TimeSpan::FromSeconds(-5), false, ""},
        {TimeSpan(0, 0, 5, 0), true, "5m 0s"},
        {TimeSpan(2, 0, 0, 0), true, "2d 0h 0m 0s"},
        {TimeSpan::Zero(), true, "0s"},
    };
    for (const Row& row : rows) {
        // Adds the expected text to a failure message, since the rows share one check.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TimeSpanExtensions::ToTimerUpgradeFormat(row.span, row.dynamic), row.text);
    }
}

}  // namespace
}  // namespace Game
