/*
 * Checks the small helpers: collection text and searches, weighted random picks, a cache with
 * overrides by key, and the trimming and formatting of short texts. Each test works on fixed
 * literal data, and the weighted picks use a scripted generator so that each draw is known. Edge
 * cases such as null pointers, empty lists, empty callables and duplicate keys stand beside the
 * plain ones.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/helpers/collection_extensions.h"
#include "game/helpers/keyed_items_cache.h"
#include "game/helpers/text_helpers.h"
#include "game/helpers/weight_randomizer.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/exception.h"

namespace Game {
namespace {

TEST(CollectionExtensionsTest, TextFormsSearchesAndClampedReads) {
    // A typed pointer is needed, since a bare nullptr would not let the templates deduce the
    // collection type.
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> list = {4, 5, 6};
    const std::map<int, int> map = {{1, 2}, {3, 4}};
    EXPECT_EQ(EditorExtensions::ToStringSafe(none, ", "), "null");
    EXPECT_EQ(EditorExtensions::ToStringSafe(&empty, ", "), "empty");
    EXPECT_EQ(EditorExtensions::ToStringSafe(&list, "|"), "4|5|6");
    EXPECT_EQ(EditorExtensions::ToStringSafe(&map, ", ", "="), "1=2, 3=4");

    EXPECT_EQ(ListExtensions::GetValueAtClampedIndex(list, -5), 4);
    // The index is clamped to 0 through 2 for three elements, so 100 reads index 2, the value 6.
    EXPECT_EQ(ListExtensions::GetValueAtClampedIndex(list, 100), 6);
    EXPECT_EQ(ListExtensions::GetValueAtClampedIndex(list, 1), 5);
    // An empty list must fail before the clamp, whose upper bound would be -1, below its lower
    // bound.
    EXPECT_THROW(static_cast<void>(ListExtensions::GetValueAtClampedIndex(empty, 0)),
                 Runtime::IndexOutOfRangeException);

    EXPECT_EQ(ListExtensions::IndexOf(list, 6), 2);
    EXPECT_EQ(ListExtensions::IndexOf(list, [](const int& v) { return v > 4; }), 1);
    EXPECT_EQ(ListExtensions::IndexOf(list, [](const int&) { return false; }), -1);
    // A std::function without a target converts to false, which RequireCallable turns into the
    // argument error before the search starts.
    EXPECT_THROW(
        static_cast<void>(ListExtensions::IndexOf(list, std::function<bool(const int&)>())),
        Runtime::ArgumentNullException);
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&list));

    EXPECT_EQ(ReadOnlyListExtensions::Find(list, [](const int& v) { return v > 4; }), 5);
    // No match gives a default-made int, so this 0 looks the same as a found element of 0.
    EXPECT_EQ(ReadOnlyListExtensions::Find(list, [](const int&) { return false; }), 0);
    const auto sameParity = [](const int& a, const int& b) {
        return a % 2 == b % 2;
    };
    // 9 is odd and 4 is even, so the first element of equal parity is 5 at index 1. Without the
    // comparer, == finds no 9.
    EXPECT_EQ(ReadOnlyListExtensions::IndexOf(list, 9, sameParity), 1);
    EXPECT_EQ(ReadOnlyListExtensions::IndexOf(list, 9), -1);
}

// A weighted item for the picks below. Its default name is what identifies the default-made entry
// expected from an empty list.
struct Entry : IRandomWeighted {
    Entry() = default;

    Entry(std::string name, float weight) : name(std::move(name)), weight(weight) {}

    float Weight() const override { return weight; }

    std::string name = "default";
    float weight = 0;
};

TEST(WeightRandomizerTest, TheFirstRunningSumThatReachesTheDrawWins) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        float draw;
        const char* picked;
    };

    // The draw is a share of the total weight. With weights 1 and 3 the running sums are 1 and 4:
    // a draw of 0.25 scales to 1, which the first sum just reaches, while 0.26 scales to 1.04 and
    // needs the second. With all weights 0 the scaled draw is 0, so the first entry already
    // reaches it.
    const Case cases[] = {
        {"a draw of 0 takes the first", {{"a", 1}, {"b", 3}}, 0.0f, "a"},
        {"a draw on the first sum", {{"a", 1}, {"b", 3}}, 0.25f, "a"},
        {"past the first sum", {{"a", 1}, {"b", 3}}, 0.26f, "b"},
        {"a draw of 1 takes the last", {{"a", 1}, {"b", 3}}, 1.0f, "b"},
        {"weights all 0", {{"a", 0}, {"b", 0}, {"c", 0}}, 0.7f, "a"},
        {"a zero weight after a positive one is never taken", {{"a", 2}, {"b", 0}}, 1.0f, "a"},
        {"a zero weight in front only for a draw of 0", {{"a", 0}, {"b", 2}}, 0.0f, "a"},
        {"an empty list", {}, 0.5f, "default"},
    };
    for (const Case& c : cases) {
        // A new script for each case, so its single draw cannot be mixed with one left from the
        // case before.
        auto random = Engine::Testing::ScriptedRandom::Install();
        random->Floats({c.draw});
        EXPECT_EQ(WeightRandomizer::GetRandom(c.entries).name, c.picked) << c.name;
    }
    Engine::Random::SetGenerator(nullptr);
}

TEST(KeyedItemsCacheTest, PositionsReadTheBaseItemsAndKeysTheOverrides) {
    using Item = std::pair<std::string, int>;
    const std::vector<Item> items = {{"a", 1}, {"b", 2}};
    // The key "b" replaces a base item, "c" exists only here, and its repetition shows that the
    // later override wins.
    const std::vector<Item> overrides = {{"b", 20}, {"c", 30}, {"c", 31}};
    KeyedItemsCache<Item> cache(&items, &overrides, [](const Item& item) { return item.first; });
    EXPECT_EQ(cache["b"].second, 20);  // the first access by key builds the cache
    // The count covers the two base items, although three keys can be looked up.
    EXPECT_EQ(cache.Count(), 2U);
    // Position 1 still gives the base value 2, while the key "b" gave 20.
    EXPECT_EQ(cache[1].second, 2);
    EXPECT_TRUE(cache.ContainsKey("c"));
    EXPECT_EQ(cache["c"].second, 31);
    EXPECT_EQ(cache.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    Item found;
    EXPECT_FALSE(cache.TryGetValue("d", found));
    EXPECT_THROW(static_cast<void>(cache["d"]), Runtime::KeyNotFoundException);

    const std::vector<Item> twice = {{"a", 1}, {"a", 2}};
    // Duplicate keys among the base items are an error, unlike among overrides. Construction
    // accepts them; the error comes with the first access by key.
    KeyedItemsCache<Item> broken(&twice, [](const Item& item) { return item.first; });
    EXPECT_THROW(static_cast<void>(broken.ContainsKey("a")), Runtime::ArgumentException);
    // Asked again to show that a failed build is not taken for a finished one.
    EXPECT_THROW(static_cast<void>(broken.ContainsKey("a")), Runtime::ArgumentException);
    // A missing item list and an empty key function are refused by the constructor itself, before
    // any access.
    EXPECT_THROW(KeyedItemsCache<Item>(nullptr, [](const Item& item) { return item.first; }),
                 Runtime::ArgumentNullException);
    EXPECT_THROW(KeyedItemsCache<Item>(&items, {}), Runtime::ArgumentNullException);
}

TEST(TextHelpersTest, MultipliersAndSocialIds) {
    EXPECT_EQ(StringFormats::ToXString(3), "x3");
    EXPECT_EQ(StringFormats::ToXString(-2), "x-2");
    // The prefix goes first and the rest is then cut to ten characters: sixteen letters after
    // "T:_" become ten, exactly ten stay whole, and a shorter id is left as it is.
    const std::pair<const char*, const char*> shortIds[] = {
        {"T:_abcdefghijklmnop", "abcdefghij"}, {"T:_abcdefghij", "abcdefghij"}, {"abc", "abc"},
        {"abcdefghijkl", "abcdefghij"},        {"abcdefghij", "abcdefghij"},
    };
    for (const auto& [id, shown] : shortIds) {
        EXPECT_EQ(SocialUtilities::TrimShortSocialID(id), shown) << id;
    }
    EXPECT_EQ(SocialUtilities::TrimSocialID("T:_abc"), "abc");
    EXPECT_EQ(SocialUtilities::TrimSocialID("abc"), "abc");
}

}  // namespace
}  // namespace Game
