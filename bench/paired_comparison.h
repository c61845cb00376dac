#pragma once

// Compares two ways of doing the same work in one benchmark, interleaved: every iteration is one
// round that times a batch of each (which goes first alternates), so that the load of other
// processes on a busy machine falls on both sides of a round alike. Reports the median of the
// rounds' ratios ("ratio" = first / second) and each side's median time per call.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace Bench {

inline double Median(std::vector<double> values) {
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Nanoseconds per call of `work`, over `batch` calls.
template <class Work>
double TimePerCall(Work& work, int batch) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) {
        work();
    }
    std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / batch;
}

template <class First, class Second>
void ComparePaired(benchmark::State& state, First first, Second second, int batch) {
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    std::vector<double> ratios;
    bool firstGoesFirst = true;
    for (auto _ : state) {
        double a = 0;
        double b = 0;
        if (firstGoesFirst) {
            a = TimePerCall(first, batch);
            b = TimePerCall(second, batch);
        } else {
            b = TimePerCall(second, batch);
            a = TimePerCall(first, batch);
        }
        firstGoesFirst = !firstGoesFirst;
        firstTimes.push_back(a);
        secondTimes.push_back(b);
        ratios.push_back(a / b);
    }
    state.counters["ratio"] = Median(ratios);
    state.counters["first_ns"] = Median(firstTimes);
    state.counters["second_ns"] = Median(secondTimes);
}

}  // namespace Bench
