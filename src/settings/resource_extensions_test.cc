/*
 * Checks that a random rune set has an entry for each type and adds up to the requested count,
 * whatever the random draws give.
 */
#include "settings/resource_extensions.h"

#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

namespace Game {
namespace {

// Sums in 64 bits, so a set that is too large shows as a wrong total instead of overflowing int.
std::int64_t Total(const std::vector<std::pair<ResourceType, int>>& runes) {
    std::int64_t total = 0;
    for (const auto& [rune, count] : runes) {
        total += count;
    }
    return total;
}

TEST(ResourceExtensionsTest, ARuneSetHoldsExactlyTheCountAskedForEvenWhenHostile) {
    // kMaxRuneDraws + 3 passes the limit by less than one rune per type, so the even share is 0
    // and all are drawn.
    for (const int count : {0, -5, 7, ResourceExtensions::kMaxRuneDraws + 3, INT_MAX}) {
        SCOPED_TRACE(count);
        const auto runes = ResourceExtensions::GetRandomRunesSet(count);
        ASSERT_EQ(runes.size(), ResourceExtensions::RunesList.size());
        EXPECT_EQ(Total(runes), count < 0 ? 0 : count);
    }
    // A huge count gives every type its even share of what lies past the draws.
    for (const auto& [rune, count] : ResourceExtensions::GetRandomRunesSet(INT_MAX)) {
        EXPECT_GE(count, (INT_MAX - ResourceExtensions::kMaxRuneDraws)
                             / static_cast<int>(ResourceExtensions::RunesList.size()));
    }
}

}  // namespace
}  // namespace Game
