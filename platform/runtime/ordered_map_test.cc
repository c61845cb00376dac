/*
 * Checks insertion order, lookups, erasure and copying of OrderedMap and OrderedSet, with Keys
 * turning either container into a vector that shows its iteration order.
 */
#include "platform/runtime/ordered_map.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/ordered_set.h"

namespace Runtime {
namespace {

template <class Container>
std::vector<std::string> Keys(const Container& container) {
    std::vector<std::string> keys;
    for (const auto& entry : container) {
        // A map entry is a pair and has a first member; a set element is the string itself and has
        // none.
        if constexpr (requires { entry.first; }) {
            keys.push_back(entry.first);
        } else {
            keys.push_back(entry);
        }
    }
    return keys;
}

TEST(OrderedMap, KeepsInsertionOrder) {
    OrderedMap<std::string, int> map;
    map["b"] = 1;
    map.insert_or_assign("a", 2);
    map.try_emplace("c", 3);
    map.insert_or_assign("b", 4);  // keeps its place
    // The key exists, so try_emplace adds nothing and the 2 set above stays.
    EXPECT_FALSE(map.try_emplace("a", 9).second);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(map.at("b"), 4);
    EXPECT_EQ(map.at("a"), 2);

    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("a"), 0u);
    map["a"] = 5;  // a new entry goes to the end
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_FALSE(map.contains("z"));
    EXPECT_THROW(map.at("z"), KeyNotFoundException);
}

TEST(OrderedMap, CopiesAreIndependent) {
    OrderedMap<std::string, int> original{{"x", 1}, {"y", 2}};
    OrderedMap<std::string, int> copy = original;
    copy["x"] = 10;
    copy.erase("y");
    // Empties the source's list, so the lookups after it succeed only if the copy's index points
    // at the copy's own entries.
    original.clear();
    EXPECT_EQ(copy.at("x"), 10);
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_TRUE(original.empty());
    original = copy;
    EXPECT_EQ(original, copy);
    EXPECT_EQ(original.find("x")->second, 10);
}

TEST(OrderedSet, KeepsInsertionOrder) {
    OrderedSet<std::string> set{"b", "a"};
    EXPECT_FALSE(set.insert("b").second);
    EXPECT_TRUE(set.insert("c").second);
    EXPECT_EQ(Keys(set), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(set.erase("b"), 1u);
    // Erased and inserted again, "b" loses its first place and goes to the end.
    set.insert("b");
    EXPECT_EQ(Keys(set), (std::vector<std::string>{"a", "c", "b"}));

    OrderedSet<std::string> copy = set;
    set.clear();
    EXPECT_TRUE(copy.contains("c"));
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"a", "c", "b"}));
}

}  // namespace
}  // namespace Runtime
