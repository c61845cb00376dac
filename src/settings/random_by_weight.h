#pragma once

// The game's weighted random choice (the Helpers draws that settings and gameplay share).
//
// RandomElementByWeight groups the elements by equal weight value, groups in order of the first
// appearance of their weight and elements in sequence order within a group; it picks a group
// with RandomByWeight over the distinct weight values, then one element of that group uniformly.
// Elements that share a weight therefore share that one weight's chance: with weights 1, 1 and 2
// the element of weight 2 comes out with chance 2/3 and each of the others with 1/6.

#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "settings/random_source.h"

namespace Game::Helpers {

// The one process-wide source of the draws that take none, seeded once on first use.
RandomSource& SharedRandom();

// r = random.NextDouble() times the sum of the weights; the first index whose running sum of
// weights is at least r, or 0 when none is (also for no weights).
int RandomByWeight(RandomSource& random, std::span<const double> weights);

// Fails with an invalid-operation error on an empty sequence, after the log line "Here!".
[[noreturn]] void FailEmptyWeightedSequence();

// One element of `sequence`, chosen as described above with weight(element) as its weight.
template <std::ranges::forward_range Sequence, class WeightOf>
std::ranges::range_reference_t<Sequence>
RandomElementByWeight(Sequence&& sequence, RandomSource& random, WeightOf&& weight) {
    std::vector<double> distinctWeights;
    std::vector<std::size_t> groupSizes;
    std::vector<std::size_t> groupOfElement;
    std::unordered_map<double, std::size_t> groupOfWeight;
    for (auto&& element : sequence) {
        auto value = static_cast<double>(weight(element));
        auto [entry, added] = groupOfWeight.try_emplace(value, distinctWeights.size());
        if (added) {
            distinctWeights.push_back(value);
            groupSizes.push_back(0);
        }
        ++groupSizes[entry->second];
        groupOfElement.push_back(entry->second);
    }
    if (groupOfElement.empty()) {
        FailEmptyWeightedSequence();
    }
    auto group = static_cast<std::size_t>(RandomByWeight(random, distinctWeights));
    int member = random.Next(0, static_cast<int>(groupSizes[group]));
    auto element = std::ranges::begin(sequence);
    for (std::size_t index = 0;; ++index, ++element) {
        if (groupOfElement[index] == group && member-- == 0) {
            return *element;
        }
    }
}

// The same draw from the shared source.
template <std::ranges::forward_range Sequence, class WeightOf>
std::ranges::range_reference_t<Sequence> RandomElementByWeight(Sequence&& sequence,
                                                               WeightOf&& weight) {
    return RandomElementByWeight(std::forward<Sequence>(sequence), SharedRandom(),
                                 std::forward<WeightOf>(weight));
}

}  // namespace Game::Helpers
