#include "save/manaded_random_container.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using Data = ManadedRandomContainer::Data;

class ManadedRandomContainerTest : public ::testing::Test {
protected:
    ~ManadedRandomContainerTest() override { Engine::Random::SetGenerator(nullptr); }

    std::vector<int> Draw(const std::vector<Data>& sequence, int count) {
        std::vector<int> chosen;
        for (int i = 0; i < count; ++i) {
            chosen.push_back(_container.GetNext(sequence));
        }
        return chosen;
    }

    std::shared_ptr<Engine::Testing::ScriptedRandom> _random =
        Engine::Testing::ScriptedRandom::Install();
    ManadedRandomContainer _container;
};

TEST_F(ManadedRandomContainerTest, AnEntryIsForcedWhenItsPeriodIsOver) {
    // A (weight 1, no period) and B (weight 0, period 3); a forced draw takes no number.
    std::vector<Data> sequence{{1, 0, 0}, {0, 3, 0}};
    _random->Floats({0.5f, 0.9f, 0.1f, 0.7f});
    EXPECT_THAT(Draw(sequence, 6), ElementsAre(0, 0, 1, 0, 0, 1));
    EXPECT_EQ(_random->Remaining(), 0u);
    EXPECT_EQ(_container.GetCounter(0), 1);
    EXPECT_EQ(_container.GetCounter(1), 0);
}

TEST_F(ManadedRandomContainerTest, ADrawnEntryGivesWayToOneBelowItWithinItsRange) {
    // A (period 4, range 0.5) is preferred once its counter passes half its period.
    std::vector<Data> sequence{{0, 4, 0.5f}, {1, 0, 0}};
    _random->Floats({0.9f, 0.9f, 0.9f});
    // Counters of A: 1 (1/4 is not above 0.5: B), 2 (2/4: B), 3 (3/4: A).
    EXPECT_THAT(Draw(sequence, 3), ElementsAre(1, 1, 0));
    EXPECT_EQ(_container.GetNearestInRange(1, sequence), 1);
    EXPECT_EQ(_container.TryGeByCounter(sequence), -1);
}

TEST_F(ManadedRandomContainerTest, AnEmptySequenceGivesTheFirstIndex) {
    _random->Floats({0.3f, 1.0f});
    EXPECT_EQ(_container.GetNext(std::vector<Data>{}), 0);
    EXPECT_EQ(_container.GetRandomByWeight(std::vector<Data>{{0, 0, 0}}), 0);
}

}  // namespace
}  // namespace Game
