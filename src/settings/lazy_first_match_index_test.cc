/*
 * Checks which element the lazy index returns, when it rebuilds itself and when it needs Reset().
 * The tests compare addresses with the list's own elements, since the index returns pointers into
 * the list and not copies.
 */
#include "settings/lazy_first_match_index.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "resources/resource_set.h"

namespace Game {
namespace {

struct Descriptor {
    std::string id;
    int price;

    const std::string& Id() const { return id; }
};

TEST(LazyFirstMatchIndexTest, FindsTheFirstMatchOfTheListItIsAskedAbout) {
    std::vector<Descriptor> list{{"a", 1}, {"b", 2}, {"a", 3}};
    LazyFirstMatchIndex<Descriptor, &Descriptor::Id> index;
    ASSERT_NE(index.Find(list, "a"), nullptr);
    EXPECT_EQ(index.Find(list, "a"), &list[0]);
    EXPECT_EQ(index.Find(list, "b")->price, 2);
    EXPECT_EQ(index.Find(list, "A"), nullptr);  // keys compare exactly

    list.push_back({"c", 4});  // the list changed: the index follows it
    EXPECT_EQ(index.Find(list, "c"), &list[3]);
    // A list with other storage also forces a rebuild, so a result never comes from the positions
    // of the previous list.
    std::vector<Descriptor> other{{"b", 9}};
    EXPECT_EQ(index.Find(other, "b"), &other[0]);
}

TEST(LazyFirstMatchIndexTest, AnInPlaceChangeShowsAfterReset) {
    std::vector<Descriptor> list{{"a", 1}, {"b", 2}};
    LazyFirstMatchIndex<Descriptor, &Descriptor::Id> index;
    EXPECT_NE(index.Find(list, "a"), nullptr);
    list[0].id = "z";
    // Storage and size are unchanged, so the index does not notice the new id and still maps "a"
    // to position 0.
    EXPECT_EQ(index.Find(list, "a"), &list[0]);  // kept for the run
    index.Reset();
    EXPECT_EQ(index.Find(list, "a"), nullptr);
    EXPECT_EQ(index.Find(list, "z"), &list[0]);
}

TEST(LazyFirstMatchIndexTest, EnumerationKeys) {
    std::vector<ResourceSet> sets{ResourceSet::Create(ResourceType::FossilStart, 1),
                                  ResourceSet::Create(ResourceType::Wood, 2)};
    LazyFirstMatchIndex<ResourceSet, &ResourceSet::Type> index;
    // Enum keys compare by value: FossilStart and FossilArmor1 are two names of one number.
    EXPECT_EQ(index.Find(sets, ResourceType::FossilArmor1), &sets[0]);
    EXPECT_EQ(index.Find(sets, ResourceType::Stone), nullptr);
}

}  // namespace
}  // namespace Game
