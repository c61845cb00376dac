/*
 * Replays scripted numbers from two separate queues, so doubles and integers can be listed
 * independently of how their draws interleave.
 */
#include "settings/random_source_test_support.h"

namespace Game::Testing {

ScriptedRandom::ScriptedRandom(std::deque<double> doubles, std::deque<int> integers)
    : _doubles(std::move(doubles))
    , _integers(std::move(integers)) {}

ScriptedRandom::~ScriptedRandom() = default;

double ScriptedRandom::NextDouble() {
    return Take(_doubles);
}

int ScriptedRandom::Next(int minValue, int maxValue) {
    ranges.emplace_back(minValue, maxValue);
    // The range is recorded, not enforced.
    return Take(_integers);
}

}  // namespace Game::Testing
