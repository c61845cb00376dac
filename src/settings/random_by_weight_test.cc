/*
 * Pins the weighted choice down in two ways. Scripted sources fix the exact index or element for a
 * given draw, while a seeded generator checks the resulting frequencies and its own repeatability.
 * The empty sequence is covered through the overload that uses the shared source.
 */
#include "settings/random_by_weight.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "settings/random_source_test_support.h"
#include "settings/seeded_random.h"

namespace Game {
namespace {

using Testing::ScriptedRandom;

struct Entry {
    std::string id;
    int weight;
};

TEST(RandomByWeightTest, TheFirstIndexWhoseRunningSumReachesTheDraw) {
    const std::vector<double> weights{1, 3, 0, 2};  // sum 6

    struct Case {
        double draw;
        int index;
    };

    // Times the sum of 6, the draws become 0, 1, 1.2, 4, 4.2 and about 5.99. Those of 1 and 4 land
    // exactly on a running sum and stay with the lower index; 4.2 passes over the zero weight at
    // index 2.
    for (Case c : {Case{0.0, 0}, Case{1.0 / 6, 0}, Case{0.2, 1}, Case{4.0 / 6, 1}, Case{0.7, 3},
                   Case{0.999, 3}}) {
        ScriptedRandom random({c.draw}, {});
        EXPECT_EQ(Helpers::RandomByWeight(random, weights), c.index) << c.draw;
    }
    // One number is scripted even here, since RandomByWeight draws before it looks at the weights.
    ScriptedRandom random({0.5}, {});
    EXPECT_EQ(Helpers::RandomByWeight(random, std::vector<double>{}), 0);
}

TEST(RandomByWeightTest, ElementsSharingAWeightShareItsChance) {
    const std::vector<Entry> entries{{"a", 1}, {"b", 2}, {"c", 1}, {"d", 5}};

    // Distinct weights in order of first appearance: 1 (a, c), 2 (b), 5 (d); sum 8.
    struct Case {
        double draw;
        int member;
        std::size_t index;
        int groupSize;
    };

    // A draw of 0.1 gives 0.8, within the first group, where member 1 is "c" at index 2. 0.3 gives
    // 2.4, below the running sum 3, so "b"; 0.5 gives 4, so "d".
    for (Case c :
         {Case{0.1, 1, 2, 2}, Case{0.1, 0, 0, 2}, Case{0.3, 0, 1, 1}, Case{0.5, 0, 3, 1}}) {
        ScriptedRandom random({c.draw}, {c.member});
        const Entry& chosen = Helpers::RandomElementByWeight(
            entries, random, [](const Entry& e) { return e.weight; });
        // Comparing addresses shows that the result refers into the sequence and is no copy.
        EXPECT_EQ(&chosen, &entries[c.index]) << c.draw;
        // The member is drawn even when the group holds a single element.
        EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, c.groupSize}}));
    }
}

TEST(RandomByWeightTest, OverManyDrawsTheChancesFollowTheDistinctWeights) {
    const std::vector<Entry> entries{{"a", 1}, {"b", 1}, {"c", 2}};
    SeededRandom random(42);
    std::map<std::string, int> counts;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[Helpers::RandomElementByWeight(entries, random, [](const Entry& e) {
                     return e.weight;
                 }).id];
    }
    // The fixed seed makes the counts repeatable. The tolerance of 0.02 equals 600 of the 30000
    // draws.
    EXPECT_NEAR(counts["c"] / double(kDraws), 2.0 / 3, 0.02);
    EXPECT_NEAR(counts["a"] / double(kDraws), 1.0 / 6, 0.02);
    EXPECT_NEAR(counts["b"] / double(kDraws), 1.0 / 6, 0.02);
}

TEST(RandomByWeightTest, AnEmptySequenceFails) {
    Runtime::ConsoleCapture console;
    const std::vector<Entry> none;
    // The failure comes before any number is drawn, so the shared source does not advance.
    EXPECT_THROW(Helpers::RandomElementByWeight(none, [](const Entry& e) { return e.weight; }),
                 Runtime::InvalidOperationException);
    EXPECT_EQ(console.Messages(), std::vector<std::string>{"Here!"});
}

TEST(SeededRandomTest, EqualSeedsGiveEqualNumbersInRange) {
    SeededRandom first(7);
    SeededRandom second(7);
    for (int i = 0; i < 100; ++i) {
        double value = first.NextDouble();
        EXPECT_EQ(value, second.NextDouble());
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
        // Both generators must receive the same calls in the same order to stay in step.
        int integer = first.Next(-2, 3);
        EXPECT_EQ(integer, second.Next(-2, 3));
        EXPECT_GE(integer, -2);
        EXPECT_LT(integer, 3);
    }
    EXPECT_EQ(first.Next(5, 5), 5);
}

}  // namespace
}  // namespace Game
