/*
 * Checks that ReverseLookup inverts a map of lists and that the last key wins a value listed
 * twice.
 */
#include "extensions/core/reverse_lookup.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Sunmeadow {
namespace {

TEST(ReverseLookupTest, AValueFindsTheLastKeyItIsListedUnder) {
    // std::map enumerates its keys in sorted order, so "daily_mine" follows "daily_chop" and
    // overwrites its entry for Daily_Wood_2.
    const std::map<std::string, std::vector<std::string>> descriptions = {
        {"daily_chop", {"Daily_Wood_1", "Daily_Wood_2"}},
        {"daily_mine", {"Daily_Stone_1", "Daily_Wood_2"}}};
    const ReverseLookup<std::string, std::string> lookup(descriptions);
    EXPECT_EQ(lookup.GetKeyByValue("Daily_Wood_1"), "daily_chop");
    EXPECT_EQ(lookup.GetKeyByValue("Daily_Stone_1"), "daily_mine");
    EXPECT_EQ(lookup.GetKeyByValue("Daily_Wood_2"), "daily_mine");
    EXPECT_EQ(lookup.GetKeyByValue("Daily_Fish_1"), std::nullopt);
}

}  // namespace
}  // namespace Sunmeadow
