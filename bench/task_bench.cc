// Costs of awaiting tasks. Every benchmark reports the heap allocations per iteration
// (bench/allocation_counter.h); awaiting a task that has already completed must stay at zero.

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/task.h"
#include "platform/runtime/task_completion_source.h"

namespace {

// The benchmark loop runs inside one coroutine, so its own frame is allocated once, outside
// the counted span.
Runtime::Task<> AwaitCompletedInLoop(benchmark::State& state, Runtime::Task<int> completed) {
    const std::size_t before = BenchAllocations::count.load();
    for (auto _ : state) {
        int value = co_await completed;
        benchmark::DoNotOptimize(value);
    }
    BenchAllocations::Report(state, before);
}

void BM_AwaitCompletedTask(benchmark::State& state) {
    Runtime::Task<> loop = AwaitCompletedInLoop(state, Runtime::Task<int>::FromResult(7));
    if (!loop.IsCompletedSuccessfully()) {
        state.SkipWithError("the loop suspended");
    }
}

BENCHMARK(BM_AwaitCompletedTask);

Runtime::Task<int> SynchronousChain(int depth) {
    if (depth == 0) {
        co_return 0;
    }
    co_return 1 + co_await SynchronousChain(depth - 1);
}

// Creating and awaiting `depth` coroutines that all complete without suspending.
void BM_AwaitChainCompletingInline(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    const std::size_t before = BenchAllocations::count.load();
    for (auto _ : state) {
        const Runtime::Task<int> chain = SynchronousChain(depth);
        benchmark::DoNotOptimize(chain.Result());
    }
    BenchAllocations::Report(state, before);
}

BENCHMARK(BM_AwaitChainCompletingInline)->Arg(1)->Arg(10)->Arg(100);

Runtime::Task<int> PendingChain(int depth, Runtime::Task<int> leaf) {
    if (depth == 0) {
        co_return co_await leaf;
    }
    co_return 1 + co_await PendingChain(depth - 1, leaf);
}

// A chain of `depth` coroutines suspended on one completion source, resumed by one pump.
void BM_AwaitChainResumedByThePump(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    const std::size_t before = BenchAllocations::count.load();
    for (auto _ : state) {
        Runtime::TaskCompletionSource<int> source;
        Runtime::Task<int> chain = PendingChain(depth, source.Task());
        source.SetResult(1);
        Runtime::MainThreadContext::RunPending();
        benchmark::DoNotOptimize(chain.Result());
    }
    BenchAllocations::Report(state, before);
}

BENCHMARK(BM_AwaitChainResumedByThePump)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
