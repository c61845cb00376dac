/*
 * Replaces the engine's generator with a script of known draws, so each result can be worked out
 * by hand. Tests queue floats or integers, call a Random member and compare its result; some also
 * check the recorded bounds of a draw, or that no scripted draw remains, which shows how many the
 * call used.
 */
#include "extensions/core/tarn_random.h"

#include <climits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/runtime/process_resets.h"

namespace Tarn {
namespace {

using Engine::Testing::ScriptedRandom;

class TarnRandomTest : public ::testing::Test {
protected:
    // Declared ahead of _random, so it is constructed before the script is installed and destroyed
    // after _random.
    Runtime::ScopedProcessReset _reset;
    std::shared_ptr<ScriptedRandom> _random = ScriptedRandom::Install();
};

TEST_F(TarnRandomTest, DiceAndCoinsReadOneUnitDraw) {
    struct Case {
        int d;
        float draw;
        int thrown;
    };

    // 0.99999994f is the largest float below 1 and must still give 5 on six sides; only a draw of
    // exactly 1 reaches d itself.
    const Case cases[] = {{6, 0, 0}, {6, 0.5f, 3}, {6, 0.99f, 5}, {6, 0.99999994f, 5},
                          {6, 1, 6}, {1, 1, 1},    {2, 0.5f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " at " << c.draw);
        _random->Floats({c.draw});
        EXPECT_EQ(Random::ThrowDice(c.d), c.thrown);
    }
    _random->Floats({0.49f, 0.5f});
    EXPECT_TRUE(Random::FlipCoin());
    EXPECT_FALSE(Random::FlipCoin());
    EXPECT_EQ(_random->Draws().back(), (ScriptedRandom::Draw{false, 0, 1}));
}

TEST_F(TarnRandomTest, VectorsAndColoursDrawTheirAxesInOrder) {
    // One script feeds all the calls below, so a call that took too many or too few draws would
    // shift the results after it.
    _random->Floats({1, 2, 3, 4, 0.1f, 0.2f, 5, 6, 0.25f, 0.5f, 0.75f}).Ints({10, 20, 30});
    EXPECT_EQ(Random::Vector3(0, 9), (Engine::Vector3{1, 2, 3}));
    // Uses only the 4; the next call must start at 0.1.
    EXPECT_EQ(Random::Vector2(0, 9, true), (Engine::Vector2{4, 4}));
    EXPECT_EQ(Random::Vector2({0, 0}, {1, 1}), (Engine::Vector2{0.1f, 0.2f}));
    EXPECT_EQ(Random::Vector2({5, 6}, {7, 8}), (Engine::Vector2{5, 6}));
    // Draws 0 to 2 went to Vector3, 3 to the shared-axis vector, 4 and 5 to the next one, so 7 is
    // the y axis of the last, drawn between 6 and 8.
    EXPECT_EQ(_random->Draws()[7], (ScriptedRandom::Draw{false, 6, 8}));
    EXPECT_EQ(Random::Color(), (Engine::Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(Random::Color32(), (Engine::Color32{10, 20, 30, 255}));
    EXPECT_EQ(_random->Draws().back(), (ScriptedRandom::Draw{true, 0, 256}));
}

TEST_F(TarnRandomTest, WeightedPicksFindTheFirstRunningSumThatReachesTheDraw) {
    struct Case {
        const char* name;
        std::vector<float> odds;
        std::vector<float> draws;
        int picked;
    };

    // With {1, 2, 3} the sums tested are 1 and 3: 2.5 stops at the second, while 3.5 passes both
    // and falls to the last index. The empty list still uses its draw.
    const Case cases[] = {
        {"on a boundary", {1, 0, 1}, {1}, 0},
        {"past the first", {1, 2, 3}, {3.5f}, 2},
        {"in the second", {1, 2, 3}, {2.5f}, 1},
        {"one weight", {4}, {4}, 0},
        {"empty", {}, {0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (float draw : c.draws) {
            _random->Floats({draw});
        }
        EXPECT_EQ(Random::SelectFrom(c.odds), c.picked);
        EXPECT_EQ(_random->Remaining(), 0u);
    }
}

TEST_F(TarnRandomTest, IndependentChancesAreTriedInOrder) {
    const std::vector<float> none{0, 0};
    const std::vector<float> sure{1, 0.5f};
    // The two zeros miss chances of 0, as 0 is not below 0. Then 0.99 hits the sure chance, and 1
    // misses it, so 0.25 is tried against 0.5.
    _random->Floats({0, 0, 0.99f, 1, 0.25f});
    EXPECT_EQ(Random::TrySelectFrom(none), -1);
    EXPECT_EQ(Random::TrySelectFrom(sure), 0);
    EXPECT_EQ(Random::TrySelectFrom(sure), 1);  // a draw of exactly 1 misses a sure chance
}

TEST_F(TarnRandomTest, IntegerRangesWithGapsPickAmongTheCandidatesLeft) {
    struct Case {
        const char* name;
        int min, max, n, gap;
        bool allowLess;
        SortingOrder order;
        std::vector<int> draws;
        std::optional<std::vector<int>> values;
    };

    // Draws are positions among the candidates left, not values. From 200 to 699, position 300 is
    // 500 and rules out 350 to 650; position 0 is then 200, which rules out the rest up to 349,
    // and position 0 is next 651. In the wide range, 5 rules out everything up to 1005, so 1006
    // follows.
    const Case cases[] = {
        {"gap not below the width", 0, 10, 3, 10, true, SortingOrder::Undefined, {}, std::nullopt},
        {"cannot fit", 0, 10, 5, 3, false, SortingOrder::Undefined, {}, std::nullopt},
        {"fewer allowed", 0, 10, 5, 3, true, SortingOrder::Undefined, {4, 0, 0}, {{4, 0, 8}}},
        // 0..9: 4 goes with 1..7, leaving 0, 8, 9; 9 goes, leaving 0.
        {"descending", 0, 10, 5, 3, true, SortingOrder::Descending, {4, 2, 0}, {{9, 4, 0}}},
        {"one caller's draw",
         200,
         700,
         3,
         150,
         true,
         SortingOrder::Ascending,
         {300, 0, 0},
         {{200, 500, 651}}},
        {"wide range", 0, INT_MAX, 2, 1000, false, SortingOrder::Undefined, {5, 0}, {{5, 1006}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int draw : c.draws) {
            _random->Ints({draw});
        }
        EXPECT_EQ(Random::RangeWithGaps(c.min, c.max, c.n, c.gap, c.allowLess, c.order), c.values);
        // The refused cases queue no draws, so they must return before asking for one.
        EXPECT_EQ(_random->Remaining(), 0u);
    }
}

TEST_F(TarnRandomTest, FloatRangesWithGapsGiveUpAfterTenDrawsPerValue) {
    // Ten attempts for each of 2 values: the first 0.5 is kept and the other 19 are rejected as
    // too close to it.
    for (int i = 0; i < 20; ++i) {
        _random->Floats({0.5f});
    }
    EXPECT_EQ(Random::RangeWithGaps(0.0f, 10.0f, 2, 1.0f, true), (std::vector<float>{0.5f}));
    EXPECT_EQ(_random->Remaining(), 0u);

    // 4.5 lies exactly 3.5 from 1 and is still kept; sorting then puts the three in ascending
    // order.
    _random->Floats({9, 1, 4.5f});
    EXPECT_EQ(Random::RangeWithGaps(0.0f, 10.0f, 3, 3.5f, false, SortingOrder::Ascending),
              (std::vector<float>{1, 4.5f, 9}));
    EXPECT_EQ(Random::RangeWithGaps(0.0f, 10.0f, 3, 5.0f), std::nullopt);  // refused, no draws
    // An empty width is refused even for a single value with no gap.
    EXPECT_EQ(Random::RangeWithGaps(1.0f, 1.0f, 1, 0.0f), std::nullopt);
}

}  // namespace
}  // namespace Tarn
