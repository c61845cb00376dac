#include "ui/widgets/localization/text_utils.h"

#include <string>

#include <gtest/gtest.h>

namespace Loomwork::Localization {
namespace text_utils_test {

// A player-typed name shows as typed: markup goes into one no-parse block that it cannot close,
// not even with a closing tag that an erase puts together.
TEST(TextUtilsTest, MarkupInANameShowsAsText) {
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {{"Sunmeadow", "Sunmeadow"},
                 {"", ""},
                 {"<b>Bold</b>", "<noparse><b>Bold</b></noparse>"},
                 {"<b>{0}</b>", "<noparse><b>{0}</b></noparse>"},
                 {"a</noparse><color=red>", "<noparse>a<color=red></noparse>"},
                 {"</no</noparse>parse>x", "<noparse>x</noparse>"}};

    for (const auto& each : cases) {
        EXPECT_EQ(TextUtils::EscapeMarkup(each.name), each.shown) << each.name;
    }
}

}  // namespace text_utils_test
}  // namespace Loomwork::Localization
