#include "ui/widgets/triplets_number_formatter.h"

#include <gtest/gtest.h>

#include "platform/runtime/culture_info.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

TEST(TripletsNumberFormatterTest, GroupsThousandsBySpacesWhateverTheCulture) {
    Runtime::ScopedProcessReset reset;
    Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCulture("de-DE"));

    struct Case {
        double value;
        int digits;
        const char* text;
    };

    const Case cases[] = {
        {1234567, -1, "1 234 567"},
        {1234.5, -1, "1 234.50"},
        {-0.25, -1, "-0.25"},
        {1000.0, -1, "1 000"},
        {1234.5678, 0, "1 235"},
        {1234.5678, 3, "1 234.568"},
        // Halves go to the even neighbour of the exact binary value.
        {0.125, 2, "0.12"},
        {2.675, 2, "2.67"},
        {0.375, 2, "0.38"},
        // A value that rounds to zero loses its sign.
        {-0.001, 2, "0.00"},
        {-0.4, 0, "0"},
        {-1234.5, 1, "-1 234.5"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(TripletsNumberFormatter::Default().FormatNumber(each.value, each.digits),
                  each.text)
            << each.value << " " << each.digits;
    }
}

}  // namespace
}  // namespace Loomwork
