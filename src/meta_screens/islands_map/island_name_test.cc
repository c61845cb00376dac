#include "meta_screens/islands_map/island_name.h"

#include <string>

#include <gtest/gtest.h>

namespace Game {
namespace {

// A player-typed name shows as typed: markup goes into one no-parse block that it cannot close.
TEST(IslandNameTest, MarkupInANameShowsAsText) {
    struct Case {
        std::string name;
        std::string shown;
    };

    for (const Case& c :
         {Case{"Sunmeadow", "Sunmeadow"}, Case{"<b>Bold</b>", "<noparse><b>Bold</b></noparse>"},
          Case{"a</noparse><color=red>", "<noparse>a<color=red></noparse>"}}) {
        EXPECT_EQ(IslandName::EscapeMarkup(c.name), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace Game
