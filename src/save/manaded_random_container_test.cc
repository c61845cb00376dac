#include "save/manaded_random_container.h"

#include <deque>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/random_source.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using Data = ManadedRandomContainer::Data;

// Hands out the numbers it was given, then 0.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> numbers) : _numbers(std::move(numbers)) {}

    double NextDouble() override {
        if (_numbers.empty()) {
            return 0;
        }
        double next = _numbers.front();
        _numbers.pop_front();
        return next;
    }

    int Next(int minValue, int /*maxValue*/) override { return minValue; }

private:
    std::deque<double> _numbers;
};

std::vector<int> Draw(ManadedRandomContainer& container, const std::vector<Data>& sequence,
                      RandomSource& random, int count) {
    std::vector<int> chosen;
    for (int i = 0; i < count; ++i) {
        chosen.push_back(container.GetNext(sequence, random));
    }
    return chosen;
}

TEST(ManadedRandomContainerTest, AnEntryIsForcedWhenItsPeriodIsOver) {
    // A (weight 1, no period) and B (weight 0, period 3).
    std::vector<Data> sequence{{1, 0, 0}, {0, 3, 0}};
    ManadedRandomContainer container;
    ScriptedRandom random({0.5, 0.9, 0.1, 0.7, 0.3, 0.2});
    EXPECT_THAT(Draw(container, sequence, random, 6), ElementsAre(0, 0, 1, 0, 0, 1));
    EXPECT_EQ(container.GetCounter(0), 1);
    EXPECT_EQ(container.GetCounter(1), 0);
}

TEST(ManadedRandomContainerTest, ADrawnEntryGivesWayToOneBelowItWithinItsRange) {
    // A (period 4, range 0.5) is preferred once its counter passes half its period.
    std::vector<Data> sequence{{0, 4, 0.5f}, {1, 0, 0}};
    ManadedRandomContainer container;
    ScriptedRandom random({0.9, 0.9, 0.9});
    // Counters of A: 1 (1/4 not above 0.5: B), 2 (2/4: B), 3 (3/4: A).
    EXPECT_THAT(Draw(container, sequence, random, 3), ElementsAre(1, 1, 0));
    EXPECT_EQ(container.GetNearestInRange(1, sequence), 1);
    EXPECT_EQ(container.TryGeByCounter(sequence), -1);
}

TEST(ManadedRandomContainerTest, AnEmptySequenceGivesTheFirstIndex) {
    ManadedRandomContainer container;
    ScriptedRandom random({});
    EXPECT_EQ(container.GetNext(std::vector<Data>{}, random), 0);
    EXPECT_EQ(container.GetRandomByWeight(std::vector<Data>{{0, 0, 0}}, random), 0);
}

}  // namespace
}  // namespace Game
