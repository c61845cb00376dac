/*
 * Feeds tables of changes through AddValue and compares the whole cache, order included, with the
 * expected entries. Each case has a cache of its own, which is cleared and checked for emptiness
 * at the end.
 */
#include "game/play/resource_change_cache.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace Game {
namespace {

struct Change {
    int total;
    int diff;
    const char* placement;
};

TEST(ResourceChangeCacheTest, ChangesMergePerPlacementUntilTheDirectionTurns) {
    struct Case {
        const char* name;
        std::vector<Change> changes;
        std::vector<ResourceState> cached;
    };

    // In "gains pass over other placements" the third change skips skip_time and joins the first
    // entry: 5 + 2 = 7, total 8, now behind skip_time. In "a loss stops the merge" the -1 ends the
    // search, so the last gain stays an entry of its own.
    const Case cases[] = {
        {"one placement",
         {{5, 5, "offline_mining"}, {8, 3, "offline_mining"}, {10, 2, "offline_mining"}},
         {{"offline_mining", 10, 10}}},
        {"gains pass over other placements",
         {{5, 5, "offline_mining"}, {6, 1, "skip_time"}, {8, 2, "offline_mining"}},
         {{"skip_time", 6, 1}, {"offline_mining", 8, 7}}},
        {"a loss stops the merge",
         {{5, 5, "offline_mining"}, {4, -1, "skip_time"}, {6, 2, "offline_mining"}},
         {{"offline_mining", 5, 5}, {"skip_time", 4, -1}, {"offline_mining", 6, 2}}},
        {"losses merge like gains", {{9, -1, "build"}, {7, -2, "build"}}, {{"build", 7, -3}}},
        {"no change never merges", {{5, 0, "a"}, {5, 0, "a"}}, {{"a", 5, 0}, {"a", 5, 0}}},
        {"empty and blank placements", {{1, 1, ""}, {2, 1, " \t"}}, {{"unknown_placement", 2, 2}}},
        {"the summed change saturates",
         {{1, std::numeric_limits<int>::max(), "a"}, {2, 5, "a"}},
         {{"a", 2, std::numeric_limits<int>::max()}}},
    };
    for (const Case& c : cases) {
        ResourceChangeCache cache;
        for (const Change& change : c.changes) {
            cache.AddValue(change.total, change.diff, change.placement);
        }
        // Copied into a vector for the comparison, where the defaulted operator== checks source,
        // total and diff.
        EXPECT_EQ(std::vector<ResourceState>(cache.Cache().begin(), cache.Cache().end()), c.cached)
            << c.name;
        cache.Clear();
        EXPECT_TRUE(cache.Cache().empty());
    }
}

}  // namespace
}  // namespace Game
