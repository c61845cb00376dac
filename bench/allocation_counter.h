#pragma once

// Counts the heap allocations of a benchmark program: replaces the global operator new (so
// include this header from exactly one file of the program) and reports the allocations per
// iteration as the counter "allocations".

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace BenchAllocations {

inline std::atomic<std::size_t> count{0};

// Reports the allocations since `before` (a value of `count`), per iteration.
inline void Report(benchmark::State& state, std::size_t before) {
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(count.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}

}  // namespace BenchAllocations

// Kept out of line: inlined into callers, g++ would pair the malloc and free below with the
// new and delete expressions and report a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    BenchAllocations::count.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
