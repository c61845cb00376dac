/*
 * Checks the list, array and sequence helpers with small inputs whose results can be worked out by
 * hand. Random helpers read their draws from a script in call order, so each expected pick follows
 * from the numbers queued just before it. Where a test ends by checking that no draws remain, it
 * also proves that the helpers made as many draws as were queued.
 */
#include "extensions/core/array_extensions.h"

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"

namespace Tarn::Extensions {
namespace {

using Engine::Testing::ScriptedRandom;

class ArrayExtensionsTest : public ::testing::Test {
protected:
    // The generator is set through a static call and is not tied to the fixture's lifetime, so it
    // is replaced here to keep one test's script out of the next.
    ~ArrayExtensionsTest() override { Engine::Random::SetGenerator(nullptr); }

    std::shared_ptr<ScriptedRandom> _random = ScriptedRandom::Install();
};

TEST_F(ArrayExtensionsTest, ExclusiveAddsSkipEqualElementsAndClampTheIndex) {
    std::vector<std::string> list;
    // The second "a" is refused because of the first, which this same call has just added.
    ArrayExtensions::AddRangeExclusive(list, std::vector<std::string>{"a", "b", "a"});
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(ArrayExtensions::AddExclusive(list, "b"));

    // Starting from a, b: index -3 clamps to 0 and puts "first" in front, 99 clamps to the count 3
    // and appends "last", and 1 puts "second" right after "first".
    EXPECT_TRUE(ArrayExtensions::InsertExclusive(list, -3, "first"));
    EXPECT_TRUE(ArrayExtensions::InsertExclusive(list, 99, "last"));
    EXPECT_TRUE(ArrayExtensions::InsertExclusive(list, 1, "second"));
    // Index 0 is valid; the equal element already in the list is what refuses the insert.
    EXPECT_FALSE(ArrayExtensions::InsertExclusive(list, 0, "a"));
    EXPECT_EQ(list, (std::vector<std::string>{"first", "second", "a", "b", "last"}));
}

TEST_F(ArrayExtensionsTest, FillAndInitVisitSlotsInTheirOrder) {
    std::vector<int> array(4, 7);
    EXPECT_EQ(ArrayExtensions::Clear(array), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(ArrayExtensions::FillWith(array, 5), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_EQ(ArrayExtensions::FillWith(array, [](int i) { return i * 10; }),
              (std::vector<int>{0, 10, 20, 30}));
    // The counter shows that a producer without parameters is called exactly once for each slot.
    int calls = 0;
    EXPECT_EQ(ArrayExtensions::FillWith(array, [&calls] { return ++calls; }),
              (std::vector<int>{1, 2, 3, 4}));

    Array2D<int> grid(2, 3);
    std::vector<std::pair<int, int>> visits;
    ArrayExtensions::FillWith(grid, [&visits](int x, int y) {
        visits.emplace_back(x, y);
        return x + 10 * y;
    });
    // With 2 columns and 3 rows, x runs through 0 and 1 before y moves on. The last visit is (1,
    // 2), which stores 1 + 10 * 2 = 21.
    EXPECT_EQ(visits,
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(grid(1, 2), 21);
    ArrayExtensions::FillWith(grid, 4);
    EXPECT_EQ(grid(0, 1), 4);

    std::vector<int> list;
    list.reserve(4);
    // The 9 must be gone afterwards: the list is cleared before the copies are appended, so the
    // result has four elements and not five.
    list.push_back(9);
    ArrayExtensions::InitWith(list, 3);  // the reserved capacity is the count
    EXPECT_EQ(list, (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(ArrayExtensions::InitWith(
                  list, [](int i) { return i; }, 3),
              (std::vector<int>{0, 1, 2}));
    // The list is cleared before the count matters, so a negative count still removes the 0, 1, 2
    // left by the call above.
    EXPECT_TRUE(ArrayExtensions::InitWith(list, 1, -2).empty());
}

TEST_F(ArrayExtensionsTest, IterationStopsAfterTheFirstFalseAndSkipsMissingInputs) {
    std::vector<int> values{1, 2, 3, 4};
    std::vector<int> visited;
    ArrayExtensions::ForEachCancellable(values, [&visited](int value) {
        visited.push_back(value);
        return value != 2;
    });
    // The 2 is recorded because the callback runs before its result can stop the loop.
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));

    const std::vector<int>* missing = nullptr;
    std::function<void(int)> noAction;
    // The callback fails the test if it is ever called, so passing means the null sequence was
    // skipped.
    ArrayExtensions::ForEach(missing, [](int) { FAIL(); });
    ArrayExtensions::ForEach(values, noAction);
    ArrayExtensions::ForEachCancellable(values, std::function<bool(int)>());
    int sum = 0;
    ArrayExtensions::ForEach(values, [&sum](int value) { sum += value; });
    EXPECT_EQ(sum, 10);
}

TEST_F(ArrayExtensionsTest, RandomPicksFollowTheScriptedDraws) {
    std::vector<std::string> list{"a", "b", "c"};
    int index = -1;
    // One draw for each of the two single picks below: index 2 is "c", index 1 is "b".
    _random->Ints({2, 1});
    EXPECT_EQ(ArrayExtensions::GetRandom(list, &index), "c");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(ArrayExtensions::GetRandom(list), "b");

    // Without duplicates: distinct positions from a shrinking pool, at most n of them.
    _random->Ints({1, 1, 0});
    // The count 5 is cut to 3. Draw 1 takes "b" from a, b, c; draw 1 takes "c" from a, c; draw 0
    // takes the "a" that is left.
    EXPECT_EQ(ArrayExtensions::GetRandom(list, 5), (std::vector<std::string>{"b", "c", "a"}));
    // With duplicates: whole copies in source order first, then a pick without repeats.
    _random->Ints({2, 0});
    // Two whole copies bring the count from 8 to 5 to 2. The two draws then take "c" from a, b, c
    // and "a" from a, b.
    EXPECT_EQ(ArrayExtensions::GetRandom(list, 8, true),
              (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "c", "a"}));
    // The upper bound 2 shows that the first pick had left the pool before the last draw.
    EXPECT_EQ(_random->Draws().back(), (ScriptedRandom::Draw{true, 0, 2}));

    _random->Ints({1});
    // Reversed, the sequence is c, b, a, so index 1 is "b".
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(list | std::views::reverse), "b");
    EXPECT_EQ(_random->Remaining(), 0u);
}

TEST_F(ArrayExtensionsTest, EmptyInputsGiveADefinedErrorOrAnEmptyResult) {
    std::vector<int> empty;
    // The two draws belong to the single pick and to RandomOrDefault, which draw even when empty.
    // The selections of 3 return before drawing, and the count of -1 throws before the source is
    // read.
    _random->Ints({0, 0});
    EXPECT_THROW((void)ArrayExtensions::GetRandom(empty), Runtime::IndexOutOfRangeException);
    EXPECT_EQ(ArrayExtensions::RandomOrDefault(empty), 0);
    EXPECT_TRUE(ArrayExtensions::GetRandom(empty, 3, true).empty());
    EXPECT_TRUE(ArrayExtensions::GetRandom(empty, 3).empty());
    EXPECT_THROW((void)ArrayExtensions::GetRandom(std::vector<int>{1}, -1),
                 Runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(_random->Remaining(), 0u);
}

TEST_F(ArrayExtensionsTest, ShuffleSwapsFromTheEnd) {
    std::vector<int> list{1, 2, 3, 4};
    _random->Ints({1, 2, 0});  // k for n = 4, 3, 2
    ArrayExtensions::Shuffle(list);
    // swap(1, 3): 1 4 3 2; swap(2, 2): unchanged; swap(0, 1): 4 1 3 2
    EXPECT_EQ(list, (std::vector<int>{4, 1, 3, 2}));
    std::vector<int> single{7};
    // One element never enters the loop, so no fourth draw is asked for.
    ArrayExtensions::Shuffle(single);
    EXPECT_EQ(_random->Remaining(), 0u);
}

TEST_F(ArrayExtensionsTest, SequenceShapers) {
    std::vector<int> values{1, 2, 3, 4};
    EXPECT_EQ(ArrayExtensions::GetIndexOf(values, 3), 2);
    EXPECT_EQ(ArrayExtensions::GetIndexOf(values, 9), -1);

    EXPECT_FALSE(ArrayExtensions::SelfConcat(values, 0).has_value());
    EXPECT_EQ(ArrayExtensions::SelfConcat(std::vector<int>{1, 2}, 3),
              (std::vector<int>{1, 2, 1, 2, 1, 2}));

    // The view skips 4 - 2 = 2 elements and refers to `values` instead of copying it, so the
    // vector must outlive it.
    auto lastTwo = ArrayExtensions::TakeLast(values, 2);
    EXPECT_EQ(std::vector<int>(lastTwo.begin(), lastTwo.end()), (std::vector<int>{3, 4}));
    EXPECT_TRUE(std::ranges::empty(ArrayExtensions::TakeLast(values, 0)));
    // 4 - 10 is negative and is raised to a skip of 0, which leaves all four elements.
    EXPECT_EQ(std::ranges::distance(ArrayExtensions::TakeLast(values, 10)), 4);
    const std::vector<int>* missing = nullptr;
    EXPECT_THROW((void)ArrayExtensions::TakeLast(missing, 1), Runtime::ArgumentNullException);

    int looked = 0;
    auto isEven = [&looked](int value) {
        ++looked;
        return value % 2 == 0;
    };
    EXPECT_FALSE(ArrayExtensions::Any(values, isEven, 0));
    EXPECT_TRUE(ArrayExtensions::Any(std::vector<int>{2, 4, 6}, isEven, 2));
    // The call with count 0 returns without using the predicate. The other stops at its second
    // match, 4, and never looks at 6.
    EXPECT_EQ(looked, 2);
    EXPECT_THROW((void)ArrayExtensions::Any(missing, isEven, 1), Runtime::ArgumentNullException);
    EXPECT_THROW((void)ArrayExtensions::Any(values, std::function<bool(int)>(), 1),
                 Runtime::ArgumentNullException);

    EXPECT_TRUE(Collection::IsNullOrEmpty(missing));
    EXPECT_TRUE(Collection::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(Collection::IsNullOrEmpty(std::views::iota(0)));  // endless: one element read
}

TEST_F(ArrayExtensionsTest, ConvertKeepsTheSourceOrderAndRefusesDuplicateKeys) {
    std::map<int, std::string> source{{1, "one"}, {2, "two"}};
    // The converter swaps the roles: the text becomes the key and ten times the old key the value,
    // so (1, "one") becomes ("one", 10).
    auto converted = ArrayExtensions::Convert(
        source, [](int key, const std::string& value) { return std::pair(value, key * 10); });
    ASSERT_TRUE(converted.has_value());
    EXPECT_EQ(*converted, (Runtime::OrderedMap<std::string, int>{{"one", 10}, {"two", 20}}));

    // Even an empty function needs its full signature, because the result's map type is derived
    // from what it returns.
    std::function<std::pair<int, int>(int, const std::string&)> missing;
    EXPECT_FALSE(ArrayExtensions::Convert(source, missing).has_value());
    // Both entries convert to key 0; the first is stored and the second makes the call throw.
    EXPECT_THROW((void)ArrayExtensions::Convert(
                     source, [](int, const std::string&) { return std::pair(0, 0); }),
                 Runtime::ArgumentException);
}

}  // namespace
}  // namespace Tarn::Extensions
