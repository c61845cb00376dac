// Cost of a frame of the tween engine against a hand-written loop doing the same work: 10,000
// endlessly looping float tweens, their eases spread over the 31 standard curves, each written
// through its own target. Both report heap allocations per frame (bench/allocation_counter.h); a
// running frame of the engine must stay at zero.

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/process_resets.h"

namespace {

constexpr int kTweens = 10'000;
constexpr float kFrameSeconds = 1.0f / 60;

Engine::Ease EaseOf(int index) {
    // Linear (1) to InOutBounce (31).
    return static_cast<Engine::Ease>(1 + index % 31);
}

float DurationOf(int index) {
    return 1.0f + static_cast<float>(index % 7) * 0.25f;
}

void BM_TweenEngineFrame(benchmark::State& state) {
    Runtime::ResetProcessState();
    Engine::Tweens::SetCapacity(kTweens, 1);
    std::vector<float> targets(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* target = &targets[static_cast<std::size_t>(i)];
        Engine::Tweens::To([target] { return *target; }, [target](float v) { *target = v; }, 100.0f,
                           DurationOf(i))
            .SetEase(EaseOf(i))
            .SetLoops(-1);
    }
    Engine::Tweens::Update(kFrameSeconds, kFrameSeconds);  // every tween has started
    const std::size_t before = BenchAllocations::count.load();
    for (auto _ : state) {
        Engine::Tweens::Update(kFrameSeconds, kFrameSeconds);
        benchmark::DoNotOptimize(targets.data());
        benchmark::ClobberMemory();
    }
    BenchAllocations::Report(state, before);
    Runtime::ResetProcessState();
}

BENCHMARK(BM_TweenEngineFrame);

// The same eases, loops and writes by hand.
void BM_HandWrittenTweenFrame(benchmark::State& state) {
    struct Animation {
        float* target;
        float start;
        float end;
        double elapsed;
        float duration;
        Engine::Ease ease;
    };

    std::vector<float> targets(kTweens);
    std::vector<Animation> animations;
    for (int i = 0; i < kTweens; ++i) {
        animations.push_back({&targets[static_cast<std::size_t>(i)], 0, 100, kFrameSeconds,
                              DurationOf(i), EaseOf(i)});
    }
    const std::size_t before = BenchAllocations::count.load();
    for (auto _ : state) {
        for (Animation& animation : animations) {
            animation.elapsed += kFrameSeconds;
            const double loops = std::floor(animation.elapsed / animation.duration);
            const double position = animation.elapsed - loops * animation.duration;
            const float t = static_cast<float>(position / animation.duration);
            *animation.target =
                animation.start
                + (animation.end - animation.start) * Engine::EvaluateEase(animation.ease, t);
        }
        benchmark::DoNotOptimize(targets.data());
        benchmark::ClobberMemory();
    }
    BenchAllocations::Report(state, before);
}

BENCHMARK(BM_HandWrittenTweenFrame);

}  // namespace

BENCHMARK_MAIN();
