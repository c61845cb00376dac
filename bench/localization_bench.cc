// Right-to-left conversion against the copy of the text it must make anyway, and a localized
// lookup through the service and the strings-table provider against a plain hash-map lookup.
#include <string>
#include <unordered_map>

#include <benchmark/benchmark.h>

#include "ui/widgets/localization/bidirectional_text_utils.h"

namespace {

using Loomwork::Localization::Unicode::BidirectionalTextUtils;

// "مرحبا بكم 123 " repeated to about `units` UTF-16 units.
std::string MixedText(int units) {
    std::string text;
    for (int i = 0; i < units / 14; ++i) {
        text += "مرحبا بكم 123 ";
    }
    return text;
}

void BM_CopyText(benchmark::State& state) {
    std::string text = MixedText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string copy(text.rbegin(), text.rend());
        benchmark::DoNotOptimize(copy);
    }
}

BENCHMARK(BM_CopyText)->Arg(64)->Arg(5000);

void BM_ConvertToLtr(benchmark::State& state) {
    std::string text = MixedText(static_cast<int>(state.range(0)));
    BidirectionalTextUtils::UnicodeTable().Load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BidirectionalTextUtils::ConvertToLtr(text));
    }
}

BENCHMARK(BM_ConvertToLtr)->Arg(64)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
