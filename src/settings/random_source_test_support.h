#pragma once

// A random source for tests: it hands out the numbers it was given, in order, and records the
// integer ranges asked for.

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "settings/random_source.h"

namespace Game::Testing {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::deque<double> doubles, std::deque<int> integers);
    ~ScriptedRandom() override;

    double NextDouble() override;

    int Next(int minValue, int maxValue) override;

    // The scripted numbers not handed out yet.
    std::size_t Remaining() const { return _doubles.size() + _integers.size(); }

    std::vector<std::pair<int, int>> ranges;

private:
    template <class T>
    static T Take(std::deque<T>& queue) {
        T value = queue.front();
        queue.pop_front();
        return value;
    }

    std::deque<double> _doubles;
    std::deque<int> _integers;
};

}  // namespace Game::Testing
